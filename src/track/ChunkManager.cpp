/*
 * Builds the template paths of an area's chunks and lays pooled copies on the track.
 * SpawnTrackObjects awaits SpawnChunk, which reports success through a shared flag, and then
 * attaches the chunk definition to the copy just added to the active list. GetNextChunk later
 * finds neighbours by spawn index.
 */
#include "track/ChunkManager.hpp"

#include "platform/log/Log.hpp"
#include "track/AreaData.hpp"
#include "track/IChunkObject.hpp"
#include "track/ITrackObject.hpp"

namespace pimo {

using platform::Routine;

const std::vector<PoolData>* ChunkManager::AreaPoolList(const AreaData& data) const { return &data.c; }

ATrackManager::PoolList ChunkManager::GetObjectsToPool(const AreaData& data) {
    PoolList list;
    list.reserve(data.ChunkList().size());
    for (const PoolData& entry : data.ChunkList())
        list.emplace_back("Prefab/" + data.res + "/Chunks/" + entry.Name(), entry.Total());
    return list;
}

void ChunkManager::SetChunkRotation(ITrackObject& obj, Compass dir) {
    switch (dir) {
        case Compass::North: obj.SetRotation(NORTH); break;
        case Compass::East: obj.SetRotation(EAST); break;
        case Compass::South: obj.SetRotation(SOUTH); break;
        case Compass::West: obj.SetRotation(WEST); break;
    }
}

Routine ChunkManager::SpawnChunk(std::string_view key, platform::Vector3 position, int currentIndex, Compass dir) {
    // Cleared first, so a failed search is not mistaken for the success of an earlier call.
    m_lastPlaced = false;
    if (ITrackObject* copy = FindFree(key, key)) {
        copy->Spawn();
        copy->SetPosition(position, currentIndex);
        SetChunkRotation(*copy, dir);
        AddActive(*copy);
        m_lastPlaced = true;
    }
    co_return;
}

Routine ChunkManager::SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 position, Compass dir) {
    // A temporary behind the key lives until this whole expression ends, so the view stays valid
    // across the wait.
    co_await SpawnChunk(Key(aData.res, chunkData.chunkName), position, currentIndex, dir);
    if (!m_lastPlaced) co_return;
    // Relies on the new copy being last in the active list; the result is null if that copy is not
    // a chunk.
    m_lastSpawned = dynamic_cast<IChunkObject*>(activeObjects().back());
    // Only the address is kept, so the definition must outlive its use by the copy.
    if (m_lastSpawned) m_lastSpawned->SetChunkInformation(&chunkData);
}

IChunkObject* ChunkManager::GetNextChunk(const IChunkObject* currentChunk) const {
    if (!currentChunk) return nullptr;
    std::string trace = "GetNextChunk: " + std::to_string(activeObjects().size()) + " chunks in play, from index " +
                        std::to_string(currentChunk->SpawnIndex()) + "; in play:";
    for (const ITrackObject* obj : activeObjects()) trace += " " + std::to_string(obj->SpawnIndex());
    platform::Log::Info(trace);
    // From a chunk with index 7 this looks for 8; objects that are not spawned or not chunks are
    // passed over, and nullptr means none is laid yet.
    const int wanted = currentChunk->SpawnIndex() + 1;
    for (ITrackObject* obj : activeObjects())
        if (obj->Spawned() && obj->SpawnIndex() == wanted)
            if (auto* chunk = dynamic_cast<IChunkObject*>(obj)) return chunk;
    return nullptr;
}

}  // namespace pimo
