#pragma once
// The track manager of obstacles: places a chunk definition's obstacles at
// the chunk origin plus their offset, unturned and scaled, then turns them
// about the origin with the chunk; clears them early at a revive.
#include <optional>
#include <string_view>

#include "track/ATrackManager.hpp"

namespace pimo {

class IEffectPoolManager;

class ObstacleManager : public ATrackManager {
public:
    static constexpr float SmokeSeconds = 2.0f;  // a smoke puff's life

    // The base binding, then the run controller's effect pools.
    void SetTreadmillManager(ITreadmillManager* tm) override;
    IEffectPoolManager* particlePool() const { return m_particlePool; }

    PoolList GetObjectsToPool(const AreaData& data) override;
    const std::vector<PoolData>* AreaPoolList(const AreaData& data) const override;
    platform::Routine AddPoolSize(const AreaData& data) override { return CountPools(data); }
    platform::Routine SpawnTrackObjects(const AreaData& aData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 position, Compass dir) override;
    // Places one obstacle copy; a zero scale means one.
    void SpawnObstacle(std::string_view key, const platform::Vector3& position, const platform::Vector3& scale,
                       int currentIndex, Compass dir, const platform::Vector3& axis);
    // Parks at once every obstacle behind `currentIndex`.
    void CleanTrackObject(int currentIndex) override;
    // The same, with a smoke puff at each explosion offset of each obstacle.
    void CleanTrackObjectWithSmokeParticle(int currentIndex) override;
    void CleanObjectWithinPlayerRange(const platform::Vector3& playerPos, float dist) override;

private:
    IEffectPoolManager* m_particlePool = nullptr;  // borrowed from the run controller
};

}  // namespace pimo
