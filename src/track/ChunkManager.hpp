#pragma once
// The track manager of the chunks: pools the area's chunk templates and lays
// one chunk copy at a time, turned to an absolute yaw about its own origin.
#include <string>

#include "track/ATrackManager.hpp"

namespace pimo {

class IChunkObject;

class ChunkManager final : public ATrackManager {
public:
    PoolList GetObjectsToPool(const AreaData& data) override;
    const std::vector<PoolData>* AreaPoolList(const AreaData& data) const override;
    platform::Routine AddPoolSize(const AreaData& data) override { return CountPools(data); }
    // Lays the chunk of `chunkData` and records the definition on it. When
    // no copy could be placed the last chunk and its definition stay as they
    // were, and lastSpawnPlaced() reads false.
    platform::Routine SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 position, Compass dir) override;
    // Places one copy by pool key; `key` is read before the first pause.
    platform::Routine SpawnChunk(std::string_view key, platform::Vector3 position, int currentIndex, Compass dir);
    // Absolute yaw of 0, 90, 180 or 270 degrees; the compass is not recorded.
    static void SetChunkRotation(ITrackObject& obj, Compass dir);

    IChunkObject* GetLastChunk() const { return m_lastSpawned; }
    // Whether the latest SpawnTrackObjects placed a copy.
    bool lastSpawnPlaced() const { return m_lastPlaced; }
    // The chunk in play whose index follows `currentChunk`'s, or nullptr.
    IChunkObject* GetNextChunk(const IChunkObject* currentChunk) const;

private:
    IChunkObject* m_lastSpawned = nullptr;  // newest chunk laid (a copy in a pool)
    bool m_lastPlaced = false;
};

}  // namespace pimo
