/*
 * Drops its object to the ground when a power-up destroys an obstacle nearby. Awake subscribes to
 * the static destruction event; the listener filters by lane and distance in the hero's frame,
 * then starts Lower, which either snaps the object down or accelerates it frame by frame. m_speed
 * carries the fall from frame to frame and goes back to initialSpeed when a fall ends.
 */
#include "track/OnObstacleDestroyedFallBehavior.hpp"

#include <cmath>

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

using platform::Vector3;

OnObstacleDestroyedFallBehavior::OnObstacleDestroyedFallBehavior(const OnObstacleDestroyedFallBehavior& other)
    : Component(other),
      laneHorizontalTolerance(other.laneHorizontalTolerance),
      rearPadding(other.rearPadding),
      frontPadding(other.frontPadding),
      instant(other.instant),
      baseHeight(other.baseHeight),
      initialSpeed(other.initialSpeed),
      gravity(other.gravity),
      groundLayers(other.groundLayers) {}

void OnObstacleDestroyedFallBehavior::Awake() {
    if (platform::GameObject* main = gameObject().scene()->FindWithTag(Identifiers::MainGameManagerTag))
        m_mainGameManager = main->GetComponent<IMainGameManager>();
    // The lambda holds `this`, so OnDestroy must release the subscription before the object is
    // gone.
    m_listening = ObstacleObject::ObstacleDestroyedWithPowerUp.Subscribe(
        [this](ObstacleObject* obstacle) { OnObstacleDestroyed(obstacle); });
}

void OnObstacleDestroyedFallBehavior::OnEnable() { m_speed = initialSpeed; }

void OnObstacleDestroyedFallBehavior::OnDestroy() { m_listening.Release(); }

void OnObstacleDestroyedFallBehavior::OnObstacleDestroyed(ObstacleObject* obstacle) {
    if (!obstacle || !gameObject().activeInHierarchy()) return;
    // The hero is looked up at the first event that needs him and then kept; without one, there is
    // no frame to compare in and the event is ignored.
    if (!m_characterTransform && m_mainGameManager) {
        IGameplayManager* run = m_mainGameManager->gameplayManager();
        if (ICharacterControl* hero = run ? run->characterControl() : nullptr) m_characterTransform = &hero->transform();
    }
    if (!m_characterTransform) return;

    // Compare in the hero's frame: x across the lanes, z along the run.
    const Vector3 own = m_characterTransform->InverseTransformPoint(transform().position());
    // The hero's axes turn with him, so the same test works on stretches that run along world x.
    const Vector3 hit = m_characterTransform->InverseTransformPoint(obstacle->transform().position());
    if (std::abs(own.x - hit.x) > laneHorizontalTolerance) return;
    const float along = own.z - hit.z;
    // With the defaults and an obstacle of length 2, the open window runs from -4 x 8 = -32 to 4 x
    // (2 + 8) = 40 units relative to the obstacle's origin.
    if (along <= -GameConfigs::GridLength * rearPadding) return;
    if (along >= GameConfigs::GridLength * (obstacle->Length() + frontPadding)) return;

    float ground = 0.0f;
    if (GroundBelow(ground)) m_targetHeight = ground + baseHeight;
    // Two running falls would both move the object and both add gravity, so an earlier one is
    // stopped first. Its speed is kept, and the new fall goes on from there.
    StopAllRoutines();
    StartRoutine(Lower());
}

// Leaves `height` untouched and returns false when the ray meets nothing on groundLayers within
// its reach.
bool OnObstacleDestroyedFallBehavior::GroundBelow(float& height) const {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(transform().position(), Vector3(0.0f, -1.0f, 0.0f), GroundRay, groundLayers, hit))
        return false;
    height = hit.point.y;
    return true;
}

platform::Routine OnObstacleDestroyedFallBehavior::Lower() {
    float ground = 0.0f;
    if (!GroundBelow(ground)) {
        m_speed = initialSpeed;
        co_return;
    }
    m_targetHeight = ground + baseHeight;
    if (instant) {
        Vector3 position = transform().position();
        position.y = m_targetHeight;
        transform().SetPosition(position);
        m_speed = initialSpeed;
        co_return;
    }
    while (transform().position().y > m_targetHeight) {
        const float dt = platform::Time::deltaTime();
        // Moves with the old speed before gravity is added: from speed 0 and a 0.02 s frame, the
        // first step is 0 and the next is 1 x 0.02.
        transform().SetPosition(transform().position() - Vector3(0.0f, m_speed * dt, 0.0f));
        m_speed += gravity * dt;
        co_await platform::NextFrame();
    }
    m_speed = initialSpeed;
}

}  // namespace pimo
