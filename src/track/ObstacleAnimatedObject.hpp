#pragma once
// An obstacle that, when the crashed hero's body runs into it, carries the
// body on its stick point while its death animation plays.
#include "platform/engine/Routine.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

namespace platform {
class AnimationClip;
class Animator;
class Transform;
}

class ObstacleAnimatedObject : public ObstacleObject {
public:
    PIMO_COMPONENT(ObstacleAnimatedObject)

    ObstacleAnimatedObject() = default;
    ObstacleAnimatedObject(const ObstacleAnimatedObject& other)
        : ObstacleObject(other), animator(other.animator), stickPoint(other.stickPoint), deathClip(other.deathClip) {}
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Animator* animator = nullptr;           // in this tree
    platform::Transform* stickPoint = nullptr;        // where a crashed body is carried
    const platform::AnimationClip* deathClip = nullptr;  // its length: how long the body stays

    // The body being carried, or nullptr.
    platform::Transform* carried() const { return m_carried; }

    void Spawn() override;
    void Despawn() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    platform::Routine Carry(platform::Transform& body, platform::Transform* parent, float seconds);

    platform::Transform* m_carried = nullptr;
};

}  // namespace pimo
