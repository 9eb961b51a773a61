#pragma once
// Lulo's power: a launcher rides on the run camera; every frame the power
// scans ahead of the hero with rays and shoots the first obstacle found,
// which 0.2 s later explodes, leaves the track and leaves coins in its place.
#include <cstdint>
#include <string>
#include <vector>

#include "hero/FriendshipPowerUp.hpp"
#include "platform/physics/LayerMask.hpp"

namespace pimo {

class EffectCannon;
class IEffectPoolManager;
class ObstacleObject;

class FriendshipPowerUpLulo final : public FriendshipPowerUp {
public:
    PIMO_COMPONENT(FriendshipPowerUpLulo)

    static constexpr float kCoinSpawnDelay = 0.2f;  // seconds from the shot to the coins

    FriendshipPowerUpLulo() { powerUpType = PowerUpType::Lulo; }
    FriendshipPowerUpLulo(const FriendshipPowerUpLulo& other)
        : FriendshipPowerUp(other),
          explosionPoolIdentifier(other.explosionPoolIdentifier),
          attackRange(other.attackRange),
          attackTargetLayers(other.attackTargetLayers),
          launcher(other.launcher),
          particlesEffect(other.particlesEffect) {}

    // Binds, then wakes the idle launcher and its projectiles once, so that
    // the first shot of a run brings no new component to life.
    void SetTrackManager(ITrackManager* manager) override;
    void CharacterStoppedListener() override;
    platform::Routine OnPowerWarmup() override;
    platform::Routine OnPowerBegin() override;
    void OnUpdateWhileActivated() override;
    platform::Routine OnPowerEnded() override;

    void ActivateLauncher();
    void DeactivateLauncher();
    platform::Routine SlideLauncher(platform::Vector3 target);
    platform::Routine TryShootAt(ObstacleObject* obstacle);
    void ReplaceWithExplosion(ObstacleObject& obstacle);
    void ReplaceWithCoin(ObstacleObject& obstacle);

    std::string explosionPoolIdentifier = "Explosion";
    float attackRange = 30.0f;
    platform::LayerMask attackTargetLayers;
    platform::GameObject* launcher = nullptr;  // a child of the item while idle
    EffectCannon* particlesEffect = nullptr;
    std::vector<ObstacleObject*> targetedObstacles;

protected:
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // Casts one scanning ray; starts a shot at what it hits. True on a hit.
    bool Scan(const platform::Vector3& from, const platform::Vector3& direction);

    IEffectPoolManager* m_particlePool = nullptr;
    std::uint32_t m_explosionPoolIdentifierHash = 0;
    platform::Transform* m_heroBody = nullptr;
};

}  // namespace pimo
