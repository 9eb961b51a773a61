#pragma once
// One of Zeph's clones: every frame it casts rays ahead and takes the
// obstacles it hits out of play with an explosion.
#include <cstdint>

#include "platform/math/MathTypes.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class IEffectPoolManager;
class IGameplayManager;
class ITrackManager;
class ObstacleObject;

class ZephClone final : public platform::Component {
public:
    PIMO_COMPONENT(ZephClone)

    // Rays of the upper scan cast again on one height at most this often.
    static constexpr int kMaxRepeatsPerRay = 16;

    // One frame's scan; the number of obstacles taken out of play.
    int TryDestroyObstacles();
    void CreateExplosion(ObstacleObject& obstacle, float returnAfterSeconds = 1.0f) const;
    // The appearance puff.
    void PlayOnTouchAnimation() const;
    void Puff(const platform::Vector3& at) const;

    ITrackManager* trackManager = nullptr;
    IGameplayManager* gameplayManager = nullptr;
    IEffectPoolManager* particlePool = nullptr;
    std::uint32_t explosionPoolIdentifierHash = 0;
    float attackRange = 6.0f;
    platform::LayerMask attackTargetLayers;
    platform::Vector3 ClonePosition{0.0f};

private:
    void TakeOut(ObstacleObject& obstacle);
};

}  // namespace pimo
