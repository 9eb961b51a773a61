/*
 * Fills one fixed set of pickup pools, takes copies out of them as chunks are laid, and gives them
 * back once the run has passed them. SpawnTrackObjects walks a chunk's pickup list and hands every
 * entry to SpawnObject, which draws a free copy and registers it as active. The cleaning methods
 * and RestrictM2 work on that same active list; a cleaning pass deactivates first and drops the
 * freed entries after its loop. Smoke needs SetTreadmillManager to have run, because the particle
 * pool is looked up there.
 */
#include "hero/PowerUpManager.hpp"

#include <algorithm>

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IEffectPoolManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/Identifiers.hpp"
#include "hero/FriendshipPowerUpBrumo.hpp"
#include "hero/FriendshipPowerUpZeph.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/AreaData.hpp"
#include "track/ITrackObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

// The counts cap how many copies of a pickup can be out together: with one loot box, a second
// request finds no free copy and SpawnObject places nothing.
PowerUpManager::PowerUpManager()
    : m_pools{{"Prefab/Item/Coin", 400},
              {"Prefab/Item/LootBox", 1},
              {"Prefab/Item/FriendshipPowerUp/Potion", 3},
              {"Prefab/Item/FriendshipPowerUp/Magnet", 3},
              {"Prefab/Item/FriendshipPowerUp/Shoes", 3},
              {"Prefab/Item/FriendshipPowerUp/Gasing", 3},
              {"Prefab/Item/FriendshipPowerUp/Jetpack", 3},
              {"Prefab/Item/FriendshipPowerUp/CoinBlaster", 3},
              {"Prefab/Item/DailyTask/DailyTaskItem", 3},
              {"Prefab/Item/GachaCoin", 3}} {}

ATrackManager::PoolList PowerUpManager::GetObjectsToPool(const AreaData& /*data*/) { return m_pools; }

// The caller's tick limit is dropped in favour of kPoolSliceTicks; the other arguments go through
// unchanged.
Routine PowerUpManager::PoolTrackObject(const AreaData& data, platform::Transform& parent,
                                        std::int64_t /*maxPoolTickCount*/, float interPoolDelay) {
    return ATrackManager::PoolTrackObject(data, parent, kPoolSliceTicks, interPoolDelay);
}

Routine PowerUpManager::AddPoolSize(const AreaData& /*data*/) {
    int total = 0;
    // 400 + 1 + 8 x 3 gives 425, and a repeated call passes the same total again.
    for (const auto& [path, count] : m_pools) total += count;
    SetPoolSize(total);
    co_return;
}

void PowerUpManager::SetTreadmillManager(ITreadmillManager* tm) {
    ATrackManager::SetTreadmillManager(tm);
    // Read once and kept: a particle pool that appears later is not noticed until this is called
    // again.
    m_particlePool = gameplayManager() ? gameplayManager()->particlePool() : nullptr;
}

Routine PowerUpManager::SpawnTrackObjects(const AreaData& /*areaData*/, const GridCourseScriptable& chunkData,
                                          int currentIndex, Vector3 origin, Compass dir) {
    if (IsRestricted(currentIndex)) co_return;
    // With spawning switched off the routine still waits its frame; a restricted index ends it at
    // once.
    if (isAllowedSpawn())
        for (const ItemData& entry : chunkData.pickup)
            SpawnObject(entry.name, origin + entry.l.Vector3(), currentIndex, dir, origin);
    co_await platform::NextFrame();
}

void PowerUpManager::SpawnObject(std::string_view name, const Vector3& position, int currentIndex, Compass dir,
                                 const Vector3& axis) {
    ITrackObject* obj = FindFree(name, name);
    if (!obj) return;
    // Back to north first, so the turn below does not build on one left from the copy's last use.
    obj->SetRotation(NORTH);
    obj->SetPosition(position, currentIndex);
    obj->SetCompass(dir);
    SetObjectRotation(*obj, dir, axis);
    obj->Spawn();
    AddActive(*obj);
}

void PowerUpManager::CleanTrackObject(int currentIndex) {
    for (ITrackObject* obj : activeObjects())
        if (obj->IsInvalid(currentIndex)) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

void PowerUpManager::CleanTrackObjectWithSmokeParticle(int currentIndex) {
    IGameplayManager* gm = gameplayManager();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    for (ITrackObject* obj : activeObjects()) {
        if (!obj->IsInvalid(currentIndex)) continue;
        Vector3 p = obj->GetWorldPosition();
        // A parked object (the main coin stays listed) would puff at the world origin.
        if (p == GameConfigs::HIDDEN) {
            DeactivateTrackObject(*obj);
            continue;
        }
        p.y = std::max(p.y, 1.0f);
        // Squared distance, so 400 means 20 units. A pickup at height 15 puffs when the hero is 12
        // units away but not at 25; it is deactivated either way.
        const bool near = control && platform::SqrDistance(p, control->transform().position()) < 400.0f;
        if (m_particlePool && (p.y <= 10.0f || near))
            m_particlePool->GetObjectDelayed(Identifiers::PowerUpSmokePoolIdentifierHash, p, platform::kIdentity,
                                             true, 5.0f);
        DeactivateTrackObject(*obj);
    }
    DropFreeObjects();
}

void PowerUpManager::CleanObjectWithinPlayerRange(const Vector3& playerPos, float dist) {
    for (ITrackObject* obj : activeObjects())
        if (platform::Distance(obj->GetWorldPosition(), playerPos) < dist) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

bool PowerUpManager::RestrictM2() const {
    if (RestrictM2AndM3()) return true;
    for (ITrackObject* obj : activeObjects())
        if (dynamic_cast<FriendshipPowerUpBrumo*>(obj)) return true;
    for (ITrackObject* obj : activeObjects())
        if (dynamic_cast<FriendshipPowerUpZeph*>(obj)) return true;
    return false;
}

Routine PowerUpManager::RestartGame() {
    // This is no coroutine, so both flags are cleared at the call itself, before the base routine
    // does its work.
    SetRestrictM2AndM3(false);
    SetRestrictM4(false);
    return ATrackManager::RestartGame();
}

}  // namespace pimo
