#pragma once
// An obstacle that starts its particle effects (water, gas, sewage) once the
// hero comes within range, at most once per placement.
#include <cstdint>
#include <vector>

#include "track/ObstacleObject.hpp"

namespace pimo {

namespace platform {
class ParticleSystem;
class Transform;
}

enum class ParticleObsSound : std::int32_t {
    None = 0, HydrantBurst = 1, WaterFlow = 2, WaterChannel = 3, GroundGas = 4, ToxicSewage = 5, WaterGeneral = 6,
};

class ObstacleParticleObject : public ObstacleObject {
public:
    PIMO_COMPONENT(ObstacleParticleObject)

    ObstacleParticleObject() = default;
    ObstacleParticleObject(const ObstacleParticleObject& other)
        : ObstacleObject(other), sound(other.sound), triggerDistance(other.triggerDistance) {}

    ParticleObsSound sound = ParticleObsSound::None;
    float triggerDistance = 225.0f;  // squared world units (15 units)

    bool armed() const { return m_triggerReady; }
    const std::vector<platform::ParticleSystem*>& particles() const { return m_particles; }

    void SetTrackManager(ITrackManager* manager) override;
    void Spawn() override;
    void Despawn() override;
    void Update() override;

private:
    std::vector<platform::ParticleSystem*> m_particles;  // in the subtree, borrowed
    platform::Transform* m_playerCharacter = nullptr;
    bool m_triggerReady = false;
};

}  // namespace pimo
