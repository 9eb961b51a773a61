/*
 * Scans ahead of a clone with rays and removes the obstacles they hit. TryDestroyObstacles first
 * looks for one obstacle low in front; a hit with a positive length opens a second, longer scan
 * higher up. Every obstacle found goes through TakeOut, which sets off the explosions and then
 * asks the track manager to deactivate it.
 */
#include "hero/ZephClone.hpp"

#include "core/IEffectPoolManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

using platform::Vector3;

namespace {
// The obstacle of a hit collider, on itself or its nearest ancestor; nullptr (logged) when none.
ObstacleObject* ObstacleOf(const platform::RaycastHit& hit) {
    platform::GameObject* object = hit.gameObject();
    ObstacleObject* obstacle = object ? object->GetComponentInParent<ObstacleObject>() : nullptr;
    if (!obstacle) PimoDebugger::PrintWarning("A clone hit a collider that belongs to no obstacle");
    return obstacle;
}
}  // namespace

void ZephClone::Puff(const Vector3& at) const {
    // The last argument returns the effect to its pool after one second.
    if (particlePool) particlePool->GetObjectDelayed(explosionPoolIdentifierHash, at, platform::kIdentity, true, 1.0f);
}

void ZephClone::PlayOnTouchAnimation() const {
    // The offsets follow the world axes, not the clone's facing: a clone at (0, 0, 10) puffs at
    // (0, 1, 12).
    Puff(transform().position() + Vector3(0.0f, 1.0f, 0.0f) + Vector3(0.0f, 0.0f, 2.0f));
}

void ZephClone::CreateExplosion(ObstacleObject& obstacle, float returnAfterSeconds) const {
    if (!particlePool) return;
    const platform::Transform& t = obstacle.transform();
    // The points are local to the obstacle: (0, 0, 2) is raised to (0, 1, 2), turned with the
    // obstacle and then moved to its position. Scale is not applied.
    for (const Vector3& p : obstacle.ExplosionPositions())
        particlePool->GetObjectDelayed(explosionPoolIdentifierHash,
                                       t.position() + t.rotation() * (p + Vector3(0.0f, 1.0f, 0.0f)),
                                       platform::kIdentity, true, returnAfterSeconds);
}

void ZephClone::TakeOut(ObstacleObject& obstacle) {
    // The explosion reads the obstacle's transform, so it comes before the deactivation, which may
    // move the object.
    CreateExplosion(obstacle);
    if (trackManager) trackManager->DeactivateTrackObjectWithPowerUp(obstacle);
}

int ZephClone::TryDestroyObstacles() {
    const platform::Transform& t = transform();
    const Vector3 up = t.up();
    const Vector3 forward = t.forward();
    platform::RaycastHit hit;
    bool found = false;
    // Ten heights from 0 to 1.8 above the clone; the first hit ends the scan.
    for (int k = 0; k < 10 && !found; ++k)
        found = platform::Physics::Raycast(t.position() + up * (0.2f * k), forward, attackRange, attackTargetLayers, hit);
    if (!found) return 0;
    if (gameplayManager) gameplayManager->PlayGameplaySound("powerup_zeph2");
    ObstacleObject* obstacle = ObstacleOf(hit);
    if (!obstacle) return 0;
    // Read before TakeOut, while the obstacle is still in play.
    const float length = obstacle->Length();
    TakeOut(*obstacle);
    int destroyed = 1;
    if (length <= 0.0f) return destroyed;

    const Vector3 base = t.position() + up * 4.0f;
    // With a length of 3 and an attack range of 6 the upper rays reach 18 units, from heights 4.0
    // to 5.8.
    const float range = length * 4.0f + attackRange;
    for (int l = 0; l < 10; ++l) {
        const Vector3 from = base + up * (0.2f * l);
        // An obstacle taken out of play leaves the ray queries at once; the cap
        // keeps a collider that stays in them from holding the frame.
        for (int repeat = 0; repeat < kMaxRepeatsPerRay; ++repeat) {
            if (!platform::Physics::Raycast(from, forward, range, attackTargetLayers, hit)) break;
            ObstacleObject* next = ObstacleOf(hit);
            if (!next) break;
            TakeOut(*next);
            ++destroyed;
        }
    }
    return destroyed;
}

}  // namespace pimo
