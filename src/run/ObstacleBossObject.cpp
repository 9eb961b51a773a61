/*
 * Lets a boss obstacle fly in from where the boss stood to its own place. SetTrackManager has to
 * come first, because it collects the colliders and marks the object as bound, and the boss
 * position must be set before Spawn starts the flight. Only the mesh transform is animated; the
 * obstacle itself stays put. Despawn returns the mesh to its resting pose, ready for another
 * spawn.
 */
#include "run/ObstacleBossObject.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ObstacleUtilities.hpp"

namespace pimo {

using platform::Vector3;

void ObstacleBossObject::RemapReferences(const platform::CloneMap& map) {
    meshTransform = map.Remap(meshTransform);
    ps = map.Remap(ps);
}

void ObstacleBossObject::SetTrackManager(ITrackManager* manager) {
    ATrackObject::SetTrackManager(manager);
    // Collected once, so a collider added later is not switched by Spawn and Despawn.
    m_colls = gameObject().GetComponentsInChildren<platform::Collider>(true);
    SetCollidersEnabled(false);
    m_explosionPositions = ObstacleUtilities::GetExplosionPositions(type);
    m_bound = true;
}

void ObstacleBossObject::SetCollidersEnabled(bool enabled) {
    for (platform::Collider* c : m_colls) c->SetEnabled(enabled);
}

void ObstacleBossObject::SetBossPosition(const Vector3& position) { m_bossPosition = position + Vector3(0.0f, kBossLift, 0.0f); }

void ObstacleBossObject::Spawn() {
    ATrackObject::Spawn();
    // The base class has already spawned the object here; an unbound one just gets no colliders
    // and no flight.
    if (!m_bound) {
        PimoDebugger::PrintError(gameObject().name() + " does not have collider");
        return;
    }
    SetCollidersEnabled(true);
    StartSpawnAnimation();
}

void ObstacleBossObject::Despawn() {
    // Stopped before the reset below, or a flight still running could move the mesh again.
    StopAllRoutines();
    ATrackObject::Despawn();
    SetCollidersEnabled(false);
    if (meshTransform) {
        meshTransform->SetLocalPosition(Vector3(0.0f));
        meshTransform->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
        meshTransform->SetLocalScale(Vector3(1.0f));
    }
}

void ObstacleBossObject::StartSpawnAnimation() {
    if (gameObject().activeInHierarchy()) StartRoutine(SpawnAnimation());
}

platform::Routine ObstacleBossObject::SpawnAnimation() {
    // The boss's place relative to the obstacle, in the obstacle's own frame.
    const Vector3 d = m_bossPosition - transform().position();
    const Vector3 f = transform().forward();
    // Projects the offset onto the obstacle's right and forward directions, assuming it stands
    // upright. If it faces +x and the boss is 10 units further along x, x is 0 and z is 10.
    const float x = d.x * f.z - d.z * f.x;
    const float z = d.x * f.x + d.z * f.z;
    if (ps) ps->Play();
    if (meshTransform) {
        for (float progress = 0.0f; progress < 1.0f;) {
            progress += kFlyInSpeed * platform::Time::deltaTime();
            // Clamped so that a long frame cannot carry the mesh past its place. At 0.5 it is
            // half-way in, at half the starting height and tilted by -45 degrees.
            const float p = progress < 1.0f ? progress : 1.0f;
            meshTransform->SetLocalPosition(Vector3(x * (1.0f - p), kFlyInHeight - kFlyInHeight * p, z * (1.0f - p)));
            meshTransform->SetLocalEulerAngles(Vector3(-90.0f * p, 0.0f, 0.0f));
            // Without a curve the mesh simply grows from 0 to 1 along with the flight.
            const float scale = aniCurve.KeyCount() > 0 ? aniCurve.Evaluate(p) : p;
            meshTransform->SetLocalScale(Vector3(scale));
            co_await platform::WaitForEndOfFrame();
        }
        // Sets the exact resting pose, which matters for the scale when the curve does not end at
        // 1.
        meshTransform->SetLocalPosition(Vector3(0.0f));
        meshTransform->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
        meshTransform->SetLocalScale(Vector3(1.0f));
    }
}

}  // namespace pimo
