#include "hero/PowerUpManager.hpp"

#include "platform/math/VectorMath.hpp"
#include "track/AreaData.hpp"
#include "track/ITrackObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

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

Routine PowerUpManager::AddPoolSize(const AreaData& /*data*/) {
    int total = 0;
    for (const auto& [path, count] : m_pools) total += count;
    SetPoolSize(total);
    co_return;
}

Routine PowerUpManager::SpawnTrackObjects(const AreaData& /*areaData*/, const GridCourseScriptable& chunkData,
                                          int currentIndex, Vector3 origin, Compass dir) {
    if (!IsRestricted(currentIndex) && isAllowedSpawn()) {
        for (const ItemData& entry : chunkData.pickup) {
            ITrackObject* obj = FindFree(entry.name, entry.name);
            if (!obj) continue;
            obj->SetPosition(origin + entry.l.Vector3(), currentIndex);
            obj->SetRotation(NORTH);
            obj->SetCompass(dir);
            SetObjectRotation(*obj, dir, origin);
            obj->Spawn();
            AddActive(*obj);
        }
    }
    co_await platform::NextFrame();
}

void PowerUpManager::CleanTrackObject(int currentIndex) {
    for (ITrackObject* obj : activeObjects())
        if (obj->IsInvalid(currentIndex)) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

void PowerUpManager::CleanObjectWithinPlayerRange(const Vector3& playerPos, float dist) {
    for (ITrackObject* obj : activeObjects())
        if (platform::Distance(obj->GetWorldPosition(), playerPos) < dist) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

Routine PowerUpManager::RestartGame() {
    SetRestrictM2AndM3(false);
    SetRestrictM4(false);
    return ATrackManager::RestartGame();
}

}  // namespace pimo
