#pragma once
// An obstacle whose model (a car, a rolling stone) starts ahead of its
// resting place and, once the hero comes within range, drives toward him,
// timed to reach the resting place when he does.
#include <cstdint>

#include "platform/engine/Routine.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

namespace platform {
class Animator;
class Transform;
}

enum class MovingObsSound : std::int32_t { None = 0, Car = 1, RollingStone = 2 };

class ObstacleMovingObject : public ObstacleObject {
public:
    PIMO_COMPONENT(ObstacleMovingObject)

    ObstacleMovingObject() = default;
    ObstacleMovingObject(const ObstacleMovingObject& other);
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Transform* obsModel = nullptr;  // the moving child, in this tree
    float triggerGrid = 2.0f;                 // trigger range, grid units
    float starterDistance = 40.0f;            // model start ahead of rest, world units along local +z
    MovingObsSound movingSound = MovingObsSound::None;

    // Read by tests and the presenter.
    float pimoTriggerDistance() const { return m_pimoTriggerDistance; }
    float speed() const { return m_speed; }
    bool armed() const { return m_startAnimation; }

    void Awake() override;
    void OnStart() override;
    void SetTrackManager(ITrackManager* manager) override;
    void Spawn() override;
    void Despawn() override;
    void Update() override;
    // The engine sound of the model, once the run is running.
    void PlayCarSound();

private:
    platform::Routine Move();

    float m_pimoTriggerDistance = 8.0f;
    float m_speed = 0.0f;  // world units per second, this placement
    bool m_startAnimation = false;
    platform::Transform* m_playerCharacter = nullptr;  // the hero controller's node, borrowed
    platform::Vector3 m_defaultPosition{0.0f};         // the model's local start
    platform::Animator* m_anim = nullptr;
};

}  // namespace pimo
