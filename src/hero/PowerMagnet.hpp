#pragma once
// Tansy's power: the item rides two units above the hero, the hero shows an
// electric effect, and the run's magnet flag pulls every coin within the
// magnet distance to him.
#include <vector>

#include "hero/FriendshipPowerUp.hpp"

namespace pimo::platform {
class ParticleSystem;
}

namespace pimo {

class PowerMagnet final : public FriendshipPowerUp {
public:
    PIMO_COMPONENT(PowerMagnet)

    PowerMagnet() { powerUpType = PowerUpType::Magnet; }
    PowerMagnet(const PowerMagnet& other) : FriendshipPowerUp(other), powerUpParticle(other.powerUpParticle) {}

    void Spawn() override;
    void CharacterStoppedListener() override;
    platform::Routine OnPowerWarmup() override;
    platform::Routine OnPowerBegin() override;
    platform::Routine OnPowerEnded() override;

    std::vector<platform::GameObject*> powerUpParticle;  // effects shown while the item lies on the track
    platform::Transform* oriParent = nullptr;

protected:
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowEffects(bool shown);
    void SetElectrified(bool on);
};

}  // namespace pimo
