/*
 * Turns an area's obstacle list into pool rows and a chunk definition's obstacles into placed
 * copies taken from those pools. Each placed copy joins the active list, and the cleaning methods
 * walk that list to park copies by chunk index or by distance. Smoke goes through the particle
 * pool fetched when the director is bound; without that pool, copies are parked with no puff.
 */
#include "track/ObstacleManager.hpp"

#include <algorithm>

#include "core/IEffectPoolManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/AreaData.hpp"
#include "track/ITrackObject.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

void ObstacleManager::SetTreadmillManager(ITreadmillManager* tm) {
    ATrackManager::SetTreadmillManager(tm);
    m_particlePool = gameplayManager() ? gameplayManager()->particlePool() : nullptr;
}

const std::vector<PoolData>* ObstacleManager::AreaPoolList(const AreaData& data) const { return &data.o; }

// The path serves as the pool key, so a repeated name keeps its first row only. With res "R",
// entries "Crate" 5 and "Crate" 3 give one row, "Prefab/R/Obstacle/Crate" with 5, and a warning;
// the second total is not added.
ATrackManager::PoolList ObstacleManager::GetObjectsToPool(const AreaData& data) {
    PoolList list;
    for (const PoolData& entry : data.ObstacleList()) {
        std::string path = "Prefab/" + data.res + "/Obstacle/" + entry.Name();
        if (std::any_of(list.begin(), list.end(), [&](const auto& row) { return row.first == path; })) {
            PimoDebugger::PrintWarning("Obstacle " + entry.Name() + " already exist!");
            continue;
        }
        list.emplace_back(std::move(path), entry.Total());
    }
    return list;
}

Routine ObstacleManager::SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                           int currentIndex, Vector3 position, Compass dir) {
    // A restricted index ends the routine at once, while disabled spawning still waits out the one
    // frame below.
    if (IsRestricted(currentIndex)) co_return;
    if (isAllowedSpawn())
        for (const ObstacleData& entry : chunkData.obstacles)
            SpawnObstacle(Key(aData.res, entry.name), position + entry.l.Vector3(), entry.s.Vector3(), currentIndex,
                          dir, position);
    co_await platform::NextFrame();
}

// The copy is set up as if the chunk were unturned, then swung about the chunk origin. For origin
// (0, 0, 100) and offset (2, 0, 8) it first stands at (2, 0, 108), and only then does
// SetObjectRotation apply dir about `axis`; turning it earlier would be undone by the rotation and
// position set here.
void ObstacleManager::SpawnObstacle(std::string_view key, const Vector3& position, const Vector3& scale,
                                    int currentIndex, Compass dir, const Vector3& axis) {
    ITrackObject* obj = FindFree(key, key);
    // With no free copy under the key the obstacle is left out and the rest of the chunk goes on.
    if (!obj) return;
    obj->Spawn();
    obj->SetRotation(Vector3(0.0f));
    obj->SetPosition(position, currentIndex);
    obj->SetScale(scale == Vector3(0.0f) ? Vector3(1.0f) : scale);
    SetObjectRotation(*obj, dir, axis);
    // The cleaning methods see active objects only, so a copy not added here would never be parked
    // by them.
    AddActive(*obj);
}

void ObstacleManager::CleanTrackObject(int currentIndex) {
    for (ITrackObject* obj : activeObjects())
        if (obj->IsInvalid(currentIndex)) DeactivateTrackObject(*obj);
    // Entries are dropped after the walk, because removing them inside the loop would disturb the
    // iteration.
    DropFreeObjects();
}

void ObstacleManager::CleanTrackObjectWithSmokeParticle(int currentIndex) {
    for (ITrackObject* obj : activeObjects()) {
        if (!obj->IsInvalid(currentIndex)) continue;
        // Puffs are placed before the copy is deactivated, while its transform still gives its
        // place on the track. Each offset is raised by one unit, then turned with the obstacle but
        // not scaled: at (0, 0, 50) unturned, offset (1, 0, 0) smokes at (1, 1, 50).
        if (auto* obstacle = dynamic_cast<ObstacleObject*>(obj); obstacle && m_particlePool) {
            const platform::Transform& at = obstacle->transform();
            for (const Vector3& p : obstacle->ExplosionPositions())
                m_particlePool->GetObjectDelayed(Identifiers::PowerUpSmokePoolIdentifierHash,
                                                 at.position() + at.rotation() * (p + Vector3(0.0f, 1.0f, 0.0f)),
                                                 platform::kIdentity, true, SmokeSeconds);
        }
        DeactivateTrackObject(*obj);
    }
    DropFreeObjects();
}

// Goes by straight distance and ignores chunk indices, so obstacles ahead of the hero are parked
// too; one at exactly `dist` stays.
void ObstacleManager::CleanObjectWithinPlayerRange(const Vector3& playerPos, float dist) {
    for (ITrackObject* obj : activeObjects())
        if (platform::Distance(obj->GetWorldPosition(), playerPos) < dist) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

}  // namespace pimo
