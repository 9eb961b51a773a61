/*
 * Ties an obstacle's colliders to its time in play and serves the offsets that belong to its type.
 * SetTrackManager must come before the first Spawn, since it gathers the colliders and offsets and
 * lets derived kinds set themselves up through OnStart. Derived kinds reach the run controller and
 * the hero through the manager and its director, and get nullptr when a link is absent.
 */
#include "track/ObstacleObject.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ObstacleUtilities.hpp"

namespace pimo {

using platform::Vector3;

void ObstacleObject::SetTrackManager(ITrackManager* manager) {
    ATrackObject::SetTrackManager(manager);
    m_colls = gameObject().GetComponentsInChildren<platform::Collider>(true);
    // Records that the search was made, not that it found something; Spawn reports an error only
    // for a copy that was never bound.
    m_hasColls = true;
    for (platform::Collider* collider : m_colls) collider->SetEnabled(false);
    m_coinPositions = ObstacleUtilities::GetCoinPositions(type);
    m_explosionPositions = ObstacleUtilities::GetExplosionPositions(type);
    // Room is taken at binding so that scaled reads need not allocate during a run.
    m_scaledCoins.reserve(m_coinPositions.size());
    // Comes last, so an override finds colliders and offsets in place.
    OnStart();
}

void ObstacleObject::Spawn() {
    ATrackObject::Spawn();
    if (!m_hasColls) {
        PimoDebugger::PrintError(gameObject().name() + " does not have collider");
        return;
    }
    for (platform::Collider* collider : m_colls) collider->SetEnabled(true);
}

void ObstacleObject::Despawn() {
    ATrackObject::Despawn();
    for (platform::Collider* collider : m_colls) collider->SetEnabled(false);
}

void ObstacleObject::DespawnWithPowerUp() {
    // The virtual call lets a derived kind finish its own despawn before listeners hear of it.
    Despawn();
    ObstacleDestroyedWithPowerUp.Raise(this);
}

// With an x scale of 2, an offset (1.5, 0, 3) is returned as (3, 0, 3); y and z stay as they are.
// The scaled result lives in one reused vector, so the next scaled call on this obstacle
// overwrites what an earlier reference shows.
const std::vector<Vector3>& ObstacleObject::CoinPositions() {
    if (m_coinPositions.empty()) m_coinPositions = ObstacleUtilities::GetCoinPositions(type);
    const Vector3 scale = transform().localScale();
    if (scale == Vector3(1.0f)) return m_coinPositions;
    m_scaledCoins.assign(m_coinPositions.begin(), m_coinPositions.end());
    for (Vector3& p : m_scaledCoins) p.x *= scale.x;
    return m_scaledCoins;
}

const std::vector<Vector3>& ObstacleObject::ExplosionPositions() {
    if (m_explosionPositions.empty()) m_explosionPositions = ObstacleUtilities::GetExplosionPositions(type);
    return m_explosionPositions;
}

IGameplayManager* ObstacleObject::gameplay() const {
    ITrackManager* manager = TrackManager();
    ITreadmillManager* director = manager ? manager->GetTreadMillManager() : nullptr;
    return director ? director->GetGameplayManager() : nullptr;
}

ICharacterControl* ObstacleObject::characterControl() const {
    IGameplayManager* run = gameplay();
    return run ? run->characterControl() : nullptr;
}

// Also false when no run controller can be reached, so an unbound obstacle counts as not running.
bool ObstacleObject::isRunning() const {
    IGameplayManager* run = gameplay();
    return run && run->isRunning;
}

void ObstacleObject::PlaySound(const char* name) const {
    if (IGameplayManager* run = gameplay()) run->PlayGameplaySound(name);
}

}  // namespace pimo
