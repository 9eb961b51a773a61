#pragma once
// The track manager of decoration props: placed on every chunk (restricted
// indexes and the spawn switch do not apply), recycled only by the sweep.
#include <string_view>

#include "track/ATrackManager.hpp"

namespace pimo {

struct PropsData;

class PropsManager final : public ATrackManager {
public:
    PoolList GetObjectsToPool(const AreaData& data) override;
    const std::vector<PoolData>* AreaPoolList(const AreaData& data) const override;
    platform::Routine AddPoolSize(const AreaData& data) override { return CountPools(data); }
    platform::Routine SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 pos, Compass dir) override;
    // Places one prop: offset, scale as given, absolute Euler angles, then
    // the chunk's turn about its origin.
    void SpawnProps(std::string_view areaName, const PropsData& data, const platform::Vector3& position, int current,
                    Compass dir);
};

}  // namespace pimo
