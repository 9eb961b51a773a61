/*
 * Keeps pools of track objects and hands out free copies, so that spawning during a run creates
 * nothing. PoolTrackObject fills m_objDict, which maps an area prefix plus prefab name to its
 * copies, in slices spread over frames; CountPools adds up beforehand how many there will be. The
 * spawn methods take the first copy whose Spawned() is false, place it and add it to the active
 * list; hiding and restarting despawn copies and take them off that list. SetTreadmillManager must
 * come before pooling, as the asset manager is reached through it.
 */
#include "track/ATrackManager.hpp"

#include <algorithm>

#include "core/GameConfigs.hpp"
#include "core/IAssetManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/time/Clocks.hpp"
#include "track/AreaData.hpp"
#include "track/ITrackObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

// Room for 512 active objects up front, so the list does not reallocate during a run until it
// passes that number.
ATrackManager::ATrackManager() { m_activeObj.reserve(512); }

bool ATrackManager::IsRestricted(int index) {
    return std::find(RestrictedIndexes.begin(), RestrictedIndexes.end(), index) != RestrictedIndexes.end();
}

// Returns a reference to one shared buffer, which spares an allocation per lookup. The next call
// of Key, FindFree or CheckObject may overwrite it, so use the result at once.
const std::string& ATrackManager::Key(std::string_view res, std::string_view name) {
    m_keyBuffer.assign(res);
    m_keyBuffer.append(name);
    return m_keyBuffer;
}

const std::vector<ITrackObject*>* ATrackManager::Pool(std::string_view key) const {
    // Heterogeneous lookup is not available for this map; keys are short.
    auto it = m_objDict.find(std::string(key));
    // Null means that the key was never pooled; a pool without copies gives a pointer to an empty
    // list.
    return it == m_objDict.end() ? nullptr : &it->second;
}

ITrackObject* ATrackManager::FindFree(std::string_view key, std::string_view shownName) {
    // A key that came from Key() already lies in the buffer, so it is not copied onto itself. Only
    // the start address is compared, so a view into the buffer must cover all of it.
    if (key.data() != m_keyBuffer.data()) m_keyBuffer.assign(key);
    auto it = m_objDict.find(m_keyBuffer);
    // An unknown key and an exhausted pool both return null but log different errors: the first
    // was never pooled, the second has too few copies.
    if (it == m_objDict.end()) {
        PimoDebugger::PrintError(std::string(shownName) + " is not found in dictionary");
        return nullptr;
    }
    for (ITrackObject* obj : it->second)
        if (!obj->Spawned()) return obj;
    PimoDebugger::PrintError("There is no free " + std::string(shownName) + " in pool!");
    return nullptr;
}

const platform::GameObject* ATrackManager::LoadFromResourcesOrAssetBundle(const AreaData& /*data*/,
                                                                           const platform::AssetBundle* /*bundle*/,
                                                                           std::string_view key) {
    // Templates are built in; content bundles carry data, not templates.
    if (!platform::Prefabs::Has(key)) return nullptr;
    return platform::Prefabs::Load(key);
}

// Keeps prefabs of the same name apart when their areas have different res values. Counting,
// pooling and AllPooled build their keys with this same prefix; if one of them differed, its
// lookups would miss.
std::string_view ATrackManager::PoolKeyPrefix(const AreaData& data) const { return data.res; }

// Every link of the chain may be null, and passing null clears all three pointers.
void ATrackManager::SetTreadmillManager(ITreadmillManager* tm) {
    m_treadmillManager = tm;
    m_gameplayManager = tm ? tm->GetGameplayManager() : nullptr;
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    m_assetManager = mgm ? mgm->assetManager() : nullptr;
}

Routine ATrackManager::CountPools(const AreaData& data) {
    m_isCountingPool = true;
    const PoolList objects = GetObjectsToPool(data);
    AssetRequest request(data.res);
    if (m_assetManager) co_await m_assetManager->GetObjectAsset(request);
    const platform::AssetBundle* bundle = request.GetResult();
    for (const auto& [path, count] : objects) {
        const platform::GameObject* prefab = LoadFromResourcesOrAssetBundle(data, bundle, path);
        if (!prefab) continue;
        std::string key = std::string(PoolKeyPrefix(data)) + prefab->name();
        // The list outlives the call, so a pool counts once however many areas or calls name it:
        // counts of 10 and 5 add 15 the first time and 0 when the same area is counted again.
        if (std::find(m_countedObjs.begin(), m_countedObjs.end(), key) != m_countedObjs.end()) continue;
        // PoolTrackObject keeps no copies without an ITrackObject, so they must not be in the
        // total either.
        if (!prefab->GetComponent<ITrackObject>()) continue;
        m_poolSize += count;
        m_countedObjs.push_back(std::move(key));
    }
    m_isCountingPool = false;
}

// Works from the names in the area's list and loads no prefab. Without a list, or while nothing is
// pooled yet, it answers false and the full walk takes place.
bool ATrackManager::AllPooled(const AreaData& data) {
    const std::vector<PoolData>* list = AreaPoolList(data);
    if (!list || !m_objDict.size()) return false;
    for (const PoolData& entry : *list)
        if (!m_objDict.count(Key(PoolKeyPrefix(data), entry.Name()))) return false;
    return true;
}

Routine ATrackManager::PoolTrackObject(const AreaData& data, platform::Transform& parent,
                                       std::int64_t maxPoolTickCount, float interPoolDelay) {
    // A stage change into an area pooled at set-up: nothing to make, nothing to walk.
    if (AllPooled(data)) co_return;
    m_isPooling = true;
    // The parent can be destroyed while the routine waits, so this is checked before each copy is
    // made.
    const platform::Weak<platform::GameObject> parentLife(&parent.gameObject());
    const PoolList objects = GetObjectsToPool(data);
    AssetRequest request(data.res);
    if (m_assetManager) co_await m_assetManager->GetObjectAsset(request);
    const platform::AssetBundle* bundle = request.GetResult();

    std::int64_t sliceStart = platform::Clocks::StopwatchTicks();
    for (const auto& [path, count] : objects) {
        const platform::GameObject* prefab = LoadFromResourcesOrAssetBundle(data, bundle, path);
        if (!prefab) {
            PimoDebugger::PrintWarning(path + " not found in " + data.res);
            continue;
        }
        const std::string key = std::string(PoolKeyPrefix(data)) + prefab->name();
        // A pool that exists is left as it is, even if this area asks for a larger count.
        if (m_objDict.count(key)) continue;
        co_await platform::NextFrame();

        std::vector<ITrackObject*> copies;
        copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            if (!parentLife) break;
            platform::GameObject& copy = parent.gameObject().scene()->Instantiate(*prefab, &parent);
            ITrackObject* obj = copy.GetComponent<ITrackObject>();
            if (!obj) {
                PimoDebugger::PrintError(path + " NOT IMPLEMENT ITRACKOBJECT");
                continue;
            }
            obj->SetTrackManager(this);
            // A new copy is put straight into the free state, despawned and out of sight, which is
            // what FindFree looks for.
            obj->Despawn();
            obj->SetPosition(GameConfigs::HIDDEN, 0);
            copies.push_back(obj);
            ++m_pooledObjectsCount;
            // Tested after a copy is made, so even a budget of 0 ticks makes progress, one copy
            // per wait.
            if (platform::Clocks::StopwatchTicks() - sliceStart > maxPoolTickCount) {
                sliceStart = platform::Clocks::StopwatchTicks();
                if (interPoolDelay > 0.0f) co_await platform::WaitForSeconds(interPoolDelay);
                else co_await platform::NextFrame();
            }
        }
        // The pool is stored only when its loop is over; until then FindFree reports the key as
        // not found.
        m_objDict.try_emplace(key, std::move(copies));
    }
    m_isPooling = false;
}

// Leaves the object in m_activeObj, because callers loop over that list while calling this. They
// remove it afterwards.
void ATrackManager::DeactivateTrackObject(ITrackObject& obj) {
    obj.Despawn();
    obj.SetPosition(GameConfigs::HIDDEN, 0);
}

void ATrackManager::DeactivateTrackObjectWithPowerUp(ITrackObject& obj) {
    obj.DespawnWithPowerUp();
    obj.SetPosition(GameConfigs::HIDDEN, 0);
}

void ATrackManager::DropFreeObjects() {
    std::erase_if(m_activeObj, [](const ITrackObject* obj) { return !obj->Spawned(); });
}

Routine ATrackManager::HideTrackObject(int currentIndex) {
    for (ITrackObject* obj : m_activeObj)
        if (obj->IsInvalid(currentIndex)) DeactivateTrackObject(*obj);
    // Erasing inside the loop above would invalidate its iterators. This pass also drops objects
    // that were despawned elsewhere.
    DropFreeObjects();
    co_return;
}

Routine ATrackManager::RestartGame() {
    m_isAllowedSpawn = true;
    for (ITrackObject* obj : m_activeObj) DeactivateTrackObject(*obj);
    m_activeObj.clear();
    co_return;
}

// Leaves the free copy in m_tempObj but does not reserve it: until it is spawned, another call can
// find the same one. Only an unknown name logs an error; a full pool just returns false.
bool ATrackManager::CheckObject(std::string_view name) {
    m_keyBuffer.assign(name);
    auto it = m_objDict.find(m_keyBuffer);
    if (it == m_objDict.end()) {
        PimoDebugger::PrintError(std::string(name) + " is not found in dictionary");
        return false;
    }
    m_tempObj = nullptr;
    for (ITrackObject* obj : it->second)
        if (!obj->Spawned()) {
            m_tempObj = obj;
            break;
        }
    return m_tempObj != nullptr;
}

void ATrackManager::SpawnObjectInstantly(std::string_view name, const Vector3& position, int index) {
    ITrackObject* obj = FindFree(name, name);
    if (!obj) return;
    m_tempObj = obj;
    obj->SetPosition(position, index);
    // Position and rotation are set before Spawn, so the object is in place when it comes to life.
    // Without a treadmill manager it faces North.
    SetObjectRotationInstantly(*obj, m_treadmillManager ? m_treadmillManager->GetCurrentDirection() : Compass::North);
    obj->Spawn();
    AddActive(*obj);
}

// The vectors are taken by value, so the routine owns its copies. The name is only a view, so its
// text must live until the routine has run.
Routine ATrackManager::SpawnObject(std::string_view name, Vector3 position, int currentIndex, Compass dir,
                                   Vector3 axis) {
    if (ITrackObject* obj = FindFree(name, name)) {
        obj->SetPosition(position, currentIndex);
        obj->SetCompass(dir);
        SetObjectRotation(*obj, dir, axis);
        obj->Spawn();
        AddActive(*obj);
    }
    co_return;
}

// Turns the object about the axis from where SetPosition put it, so it has to come after that
// call. North is the unturned layout and needs no step.
void ATrackManager::SetObjectRotation(ITrackObject& obj, Compass dir, const Vector3& axis) {
    switch (dir) {
        case Compass::East: obj.RotateAround(axis, ANGLE_EAST); break;
        case Compass::South: obj.RotateAround(axis, ANGLE_SOUTH); break;
        case Compass::West: obj.RotateAround(axis, ANGLE_WEST); break;
        default: break;
    }
}

void ATrackManager::SetObjectRotationInstantly(ITrackObject& obj, Compass dir) {
    obj.SetCompass(dir);
    // Each direction sets its rotation outright, North included, so a reused copy does not keep
    // the one from its last spawn.
    switch (dir) {
        case Compass::North: obj.SetRotation(NORTH); break;
        case Compass::East: obj.SetRotation(EAST); break;
        case Compass::South: obj.SetRotation(SOUTH); break;
        case Compass::West: obj.SetRotation(WEST); break;
    }
}

}  // namespace pimo
