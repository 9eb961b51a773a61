/*
 * Names the prop pools of an area and places a chunk's props from them. A chunk's props are all
 * placed in one go, before the routine waits for the next frame.
 */
#include "track/PropsManager.hpp"

#include "track/AreaData.hpp"
#include "track/ITrackObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

const std::vector<PoolData>* PropsManager::AreaPoolList(const AreaData& data) const { return &data.p; }

ATrackManager::PoolList PropsManager::GetObjectsToPool(const AreaData& data) {
    PoolList list;
    list.reserve(data.PropList().size());
    // The path must match the one the prop was registered under, such as
    // "Prefab/Sewer/Props/Barrel".
    for (const PoolData& entry : data.PropList())
        list.emplace_back("Prefab/" + data.res + "/Props/" + entry.Name(), entry.Total());
    return list;
}

Routine PropsManager::SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                        int currentIndex, Vector3 pos, Compass dir) {
    for (const PropsData& entry : chunkData.props) SpawnProps(aData.res, entry, pos, currentIndex, dir);
    co_await platform::NextFrame();
}

void PropsManager::SpawnProps(std::string_view areaName, const PropsData& data, const Vector3& position, int current,
                              Compass dir) {
    ITrackObject* obj = FindFree(Key(areaName, data.name), data.name);
    // With no free copy in the pool, this prop is left out and the rest are still placed.
    if (!obj) return;
    obj->Spawn();
    obj->SetPosition(position + data.l.Vector3(), current);
    obj->SetScale(data.s.Vector3());
    obj->SetRotation(data.r.Vector3());
    // Comes after position and rotation, since it turns the placed object about the chunk's
    // origin.
    SetObjectRotation(*obj, dir, position);
    AddActive(*obj);
}

}  // namespace pimo
