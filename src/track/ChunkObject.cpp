/*
 * Switches a road piece between parked and in play through its entry trigger and its colliders.
 * Binding gathers the colliders and turns them off, Spawn turns them on again, and entering the
 * chunk silences the trigger until the next Spawn.
 */
#include "track/ChunkObject.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/BezierCurve.hpp"

namespace pimo {

void ChunkObject::Awake() { pathCurve = gameObject().GetComponent<BezierCurve>(); }

void ChunkObject::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(exitPoint);
    map.RemapInPlace(enterPoint);
    map.RemapInPlace(pathCurve);
}

void ChunkObject::CollectColliders() { m_colls = gameObject().GetComponentsInChildren<platform::Collider>(true); }

void ChunkObject::SetCollidersEnabled(bool enabled) {
    for (platform::Collider* collider : m_colls) collider->SetEnabled(enabled);
}

void ChunkObject::SetTrackManager(ITrackManager* manager) {
    ATrackObject::SetTrackManager(manager);
    // Must precede the switch-off, which works on the gathered list; colliders added to the
    // subtree later are not in it.
    CollectColliders();
    SetCollidersEnabled(false);
}

void ChunkObject::Spawn() {
    ATrackObject::Spawn();
    if (enterPoint) enterPoint->SetActive(true);
    SetCollidersEnabled(true);
}

void ChunkObject::OnPlayerEnter() {
    if (enterPoint) enterPoint->SetActive(false);
}

// A chunk without an exit node reports its own origin.
platform::Vector3 ChunkObject::GetExitPoint() const {
    return exitPoint ? exitPoint->position() : transform().position();
}

platform::Vector3 ChunkObject::GetPosition() const { return transform().position(); }

}  // namespace pimo
