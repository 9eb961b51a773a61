#pragma once
// For an object placed over an obstacle (a sign, a plank, a crate): when a
// power-up destroys an obstacle in its lane and close enough along the run,
// it drops to the ground below it.
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class IMainGameManager;
class ObstacleObject;

namespace platform {
class Transform;
}

class OnObstacleDestroyedFallBehavior final : public platform::Component {
public:
    PIMO_COMPONENT(OnObstacleDestroyedFallBehavior)

    static constexpr float GroundRay = 100.0f;  // world units straight down

    OnObstacleDestroyedFallBehavior() = default;
    // A copy takes the settings; it finds its game manager and listens anew.
    OnObstacleDestroyedFallBehavior(const OnObstacleDestroyedFallBehavior& other);

    float laneHorizontalTolerance = 2.0f;  // world units across the lanes
    float rearPadding = 8.0f;              // grid units behind the obstacle
    float frontPadding = 8.0f;             // grid units beyond its far end
    bool instant = false;                  // drop at once instead of falling
    float baseHeight = 0.5f;               // kept above the ground hit
    float initialSpeed = 0.0f;             // world units per second
    float gravity = 50.0f;                 // world units per second squared
    platform::LayerMask groundLayers = platform::LayerMask::Everything();

    float speed() const { return m_speed; }
    float targetHeight() const { return m_targetHeight; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The listener of ObstacleObject::ObstacleDestroyedWithPowerUp.
    void OnObstacleDestroyed(ObstacleObject* obstacle);

private:
    bool GroundBelow(float& height) const;
    platform::Routine Lower();

    IMainGameManager* m_mainGameManager = nullptr;       // borrowed
    platform::Transform* m_characterTransform = nullptr;  // the hero controller's node, borrowed
    float m_speed = 0.0f;
    float m_targetHeight = 0.0f;
    platform::Subscription m_listening;
};

}  // namespace pimo
