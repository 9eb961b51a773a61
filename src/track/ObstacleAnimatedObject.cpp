/*
 * Holds a crashed body on the obstacle for the length of the death clip. Spawn and Despawn switch
 * the animator together with the pooled copy. OnCollisionEnter acts only outside a running run: it
 * hangs the body on stickPoint and starts Carry, which waits and then gives the body back to its
 * former parent.
 */
#include "track/ObstacleAnimatedObject.hpp"

#include "core/Identifiers.hpp"
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

void ObstacleAnimatedObject::RemapReferences(const platform::CloneMap& map) {
    animator = map.Remap(animator);
    stickPoint = map.Remap(stickPoint);
}

void ObstacleAnimatedObject::Spawn() {
    ObstacleObject::Spawn();
    if (animator) animator->SetEnabled(true);
}

void ObstacleAnimatedObject::Despawn() {
    ObstacleObject::Despawn();
    if (animator) {
        animator->Play(Identifiers::STOP);
        animator->SetEnabled(false);
    }
}

void ObstacleAnimatedObject::OnCollisionEnter(const platform::Collision& collision) {
    // While the run is running the hero's own collision handling decides the crash.
    if (TrackManager() && isRunning()) return;
    if (!stickPoint) return;
    if (animator) animator->Play(Identifiers::PLAY);
    // The rigidbody's node is preferred, so a hit on a child collider still moves the whole body.
    platform::Transform& body = collision.rigidbody ? collision.rigidbody->transform() : collision.transform();
    platform::Transform* parent = body.parent();
    body.SetParent(stickPoint, false);
    body.SetLocalPosition(platform::Vector3(0.0f));
    m_carried = &body;
    StartRoutine(Carry(body, parent, deathClip ? deathClip->length() : 0.0f));
}

// Both objects can be destroyed during the wait, so weak handles are tested before the references
// are used; without its old parent the body is left with none.
platform::Routine ObstacleAnimatedObject::Carry(platform::Transform& body, platform::Transform* parent, float seconds) {
    const platform::Weak<platform::GameObject> bodyLife(&body.gameObject());
    const platform::Weak<platform::GameObject> parentLife(parent ? &parent->gameObject() : nullptr);
    co_await platform::WaitForSeconds(seconds);
    if (bodyLife) body.SetParent(parent && parentLife ? parent : nullptr, true);
    // A later collision may have put another body in m_carried, which must then stay.
    if (m_carried == &body) m_carried = nullptr;
}

}  // namespace pimo
