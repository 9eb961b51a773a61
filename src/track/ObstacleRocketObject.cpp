/*
 * Moves a pooled rocket from the launching hand to its spot, then along the lane until it parks
 * itself. SetInitialPosition places node and model; SetRocketPosition then starts the Fly routine,
 * which moves the model alone while the node stays put as the direction reference. m_isLaunched
 * links the steps: Fly sets it, IsInvalid refuses recycling while it holds, and Despawn clears it.
 */
#include "track/ObstacleRocketObject.hpp"

#include "core/GameConfigs.hpp"
#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

using platform::Vector3;

void ObstacleRocketObject::RemapReferences(const platform::CloneMap& map) {
    particle = map.Remap(particle);
    rocketModel = map.Remap(rocketModel);
}

void ObstacleRocketObject::SetInitialPosition(const Vector3& position, const Vector3& target, const Vector3& rotation) {
    transform().SetPosition(target + Vector3(0.0f, AimHeight, 0.0f));
    transform().SetEulerAngles(rotation);
    // The model hangs in this node's tree, so it is placed last; moving the node afterwards would
    // drag it off the hand.
    if (rocketModel) rocketModel->transform().SetPosition(position);
}

void ObstacleRocketObject::Spawn() {
    ATrackObject::Spawn();
    if (particle) particle->Stop(false);
}

void ObstacleRocketObject::SetRocketPosition(const Vector3& pos, int currentIndex) {
    SetSpawnIndex(currentIndex);
    StopAllRoutines();
    StartRoutine(Fly(pos));
}

// `pos` is taken by value because the routine lives on across its waits, after the caller's
// reference may be gone.
platform::Routine ObstacleRocketObject::Fly(Vector3 pos) {
    if (m_isLaunched || !rocketModel) co_return;
    m_isLaunched = true;
    if (particle) particle->Play(false);
    platform::Transform& model = rocketModel->transform();
    const Vector3 aim = pos + Vector3(0.0f, AimHeight, 0.0f);
    const Vector3 start = model.position();
    for (float progress = 0.0f; progress < 1.0f;) {
        model.SetPosition(start + (aim - start) * progress);
        progress += platform::Time::deltaTime() / DescentSeconds;
        co_await platform::WaitForEndOfFrame();
    }
    // The loop ends without drawing progress 1, so this puts the model exactly on the aim.
    model.SetPosition(aim);
    for (float flight = FlightSeconds; flight > 0.0f;) {
        // The flight goes against the node's forward: 20 units per second for 2 s covers about 40
        // units.
        model.SetPosition(model.position() - transform().forward() * (rocketSpeed * platform::Time::deltaTime()));
        flight -= platform::Time::deltaTime();
        if (flight > 0.0f) co_await platform::WaitForEndOfFrame();
    }
    m_isLaunched = false;
    Despawn();
}

void ObstacleRocketObject::Despawn() {
    // A rocket taken out of play mid-flight stops flying, so its model never returns to the track.
    StopAllRoutines();
    m_isLaunched = false;
    if (particle) particle->Stop(false);
    SetPosition(GameConfigs::HIDDEN, 0);
    ATrackObject::Despawn();
}

bool ObstacleRocketObject::IsInvalid(int currentIndex) const {
    // With currentIndex 10, spawn index 7 can be recycled and 8 cannot.
    return SpawnIndex() < currentIndex - 2 && !m_isLaunched;
}

}  // namespace pimo
