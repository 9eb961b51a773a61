#pragma once
// Zeph's power: three clones run ahead of the hero, one in each lane, and
// smash every obstacle their rays meet. The clones are made once per item
// at its first warm-up and kept under it between uses; the special
// next-chunk modes wait while they run.
#include <cstdint>
#include <string>
#include <vector>

#include "hero/FriendshipPowerUp.hpp"
#include "platform/physics/LayerMask.hpp"

namespace pimo {

class IEffectPoolManager;
class ZephClone;

class FriendshipPowerUpZeph final : public FriendshipPowerUp {
public:
    PIMO_COMPONENT(FriendshipPowerUpZeph)

    FriendshipPowerUpZeph() { powerUpType = PowerUpType::Zeph; }
    FriendshipPowerUpZeph(const FriendshipPowerUpZeph& other)
        : FriendshipPowerUp(other),
          explosionPoolIdentifier(other.explosionPoolIdentifier),
          attackRange(other.attackRange),
          attackTargetLayers(other.attackTargetLayers),
          cloneTemplate(other.cloneTemplate) {}

    void SetTrackManager(ITrackManager* manager) override;
    void CharacterStoppedListener() override;
    platform::Routine OnPowerWarmup() override;
    platform::Routine OnPowerBegin() override;
    void OnUpdateWhileActivated() override;
    platform::Routine OnPowerEnded() override;

    // A new clone from the template, placed (x, z + 8) from the hero.
    ZephClone* CloneZeph(float positionX, float positionZ);
    // A puff at each clone, then back under the item, hidden.
    void DeactivateClones();

    std::vector<ZephClone*> clones;
    std::string explosionPoolIdentifier = "Explosion";
    float attackRange = 6.0f;
    platform::LayerMask attackTargetLayers;
    const platform::GameObject* cloneTemplate = nullptr;  // a template carrying a ZephClone

private:
    IEffectPoolManager* m_particlePool = nullptr;
    std::uint32_t m_explosionPoolIdentifierHash = 0;
};

}  // namespace pimo
