/*
 * Runs a fork in the road as one track object by passing spawning and parking on to its two paths.
 * SetTrackManager has to come before Spawn, because it gathers the colliders that Spawn switches
 * on. A path or entry point that is not set is skipped.
 */
#include "track/ChunkLeftRightObject.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkObject.hpp"

namespace pimo {

void ChunkLeftRightObject::Awake() { pathCurve = gameObject().GetComponent<BezierCurve>(); }

void ChunkLeftRightObject::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(normalPath);
    map.RemapInPlace(alternatePath);
    map.RemapInPlace(exitPoint);
    map.RemapInPlace(entryPoint);
    map.RemapInPlace(pathCurve);
}

void ChunkLeftRightObject::SetCollidersEnabled(bool enabled) {
    for (platform::Collider* collider : m_colls) collider->SetEnabled(enabled);
}

void ChunkLeftRightObject::SetTrackManager(ITrackManager* manager) {
    ATrackObject::SetTrackManager(manager);
    if (alternatePath) alternatePath->SetTrackManager(manager);
    // The search covers the whole subtree, so the colliders of the normal path are in this list
    // too, although only the alternate path is bound above.
    m_colls = gameObject().GetComponentsInChildren<platform::Collider>(true);
    SetCollidersEnabled(false);
}

void ChunkLeftRightObject::Spawn() {
    ATrackObject::Spawn();
    if (normalPath) normalPath->Spawn();
    if (alternatePath) alternatePath->Spawn();
    if (entryPoint) entryPoint->SetActive(true);
    SetCollidersEnabled(true);
}

void ChunkLeftRightObject::Despawn() {
    ATrackObject::Despawn();
    if (normalPath) normalPath->Despawn();
    if (alternatePath) alternatePath->Despawn();
    if (entryPoint) entryPoint->SetActive(false);
}

// The entry trigger stays inactive until the next Spawn, so one pass through the junction is
// reported once.
void ChunkLeftRightObject::OnPlayerEnter() {
    if (entryPoint) entryPoint->SetActive(false);
}

// Without a normal path the junction's own origin stands in.
platform::Vector3 ChunkLeftRightObject::GetExitPoint() const {
    return normalPath ? normalPath->GetExitPoint() : transform().position();
}

platform::Vector3 ChunkLeftRightObject::GetPosition() const { return transform().position(); }

IChunkObject* ChunkLeftRightObject::GetAlternatePath() const { return alternatePath; }

}  // namespace pimo
