/*
 * Moves a pooled copy in and out of play by switching its component and its spawned flag together,
 * and passes placement on to the transform.
 */
#include "track/ATrackObject.hpp"

#include "platform/scene/GameObject.hpp"

namespace pimo {

void ATrackObject::Spawn() {
    SetEnabled(true);
    m_spawned = true;
}

void ATrackObject::Despawn() {
    SetEnabled(false);
    m_spawned = false;
}

// IsInvalid compares the index stored here: a copy placed for chunk 4 is still valid at current
// index 5 and becomes invalid at 6.
void ATrackObject::SetPosition(const platform::Vector3& position, int currentIndex) {
    m_spawnIndex = currentIndex;
    transform().SetPosition(position);
}

void ATrackObject::SetRotation(const std::optional<platform::Vector3>& eulerDegrees) {
    if (eulerDegrees) transform().SetEulerAngles(*eulerDegrees);
}

void ATrackObject::RotateAround(const platform::Vector3& origin, float angle) {
    transform().RotateAround(origin, platform::Axis::Up, angle);
}

void ATrackObject::SetScale(const std::optional<platform::Vector3>& scale) {
    if (scale) transform().SetLocalScale(*scale);
}

void ATrackObject::SetTrackManager(ITrackManager* manager) { m_trackManager = manager; }

platform::Vector3 ATrackObject::GetWorldPosition() const { return transform().position(); }

}  // namespace pimo
