#pragma once
// The track manager of every pickup: fixed pools of the ten pickup
// templates (425 copies, whatever the area), keyed by the template's own
// name, filled once in 0.1 s slices. It places a chunk's pickup list at
// once, recycles what the hero left behind (with smoke on request), and
// holds the special next-chunk modes back while a flight or clone item lies
// on the track or such a power runs.
#include "track/ATrackManager.hpp"

namespace pimo {

class IEffectPoolManager;

class PowerUpManager final : public ATrackManager {
public:
    static constexpr std::int64_t kPoolSliceTicks = 1000000;  // 0.1 s of 100 ns ticks

    PowerUpManager();

    PoolList GetObjectsToPool(const AreaData& data) override;
    // Pools are made once: a later area's variant of a template is ignored.
    platform::Routine PoolTrackObject(const AreaData& data, platform::Transform& parent,
                                      std::int64_t maxPoolTickCount, float interPoolDelay) override;
    // The sum of the fixed list, however many areas are counted.
    platform::Routine AddPoolSize(const AreaData& data) override;
    platform::Routine SpawnTrackObjects(const AreaData& areaData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 origin, Compass dir) override;
    void CleanTrackObject(int currentIndex) override;
    // As CleanTrackObject, with a puff of smoke where each pickup was (near the hero when high up).
    void CleanTrackObjectWithSmokeParticle(int currentIndex) override;
    void CleanObjectWithinPlayerRange(const platform::Vector3& playerPos, float dist) override;
    platform::Routine RestartGame() override;
    void SetTreadmillManager(ITreadmillManager* tm) override;
    // Modes 2 to 4 wait while the flag is set or a flight or clone item is in play.
    bool RestrictM2() const override;

    // Places one pickup at once, unturned, then turned about `axis` by the chunk's direction.
    void SpawnObject(std::string_view name, const platform::Vector3& position, int currentIndex, Compass dir,
                     const platform::Vector3& axis);

protected:
    std::string_view PoolKeyPrefix(const AreaData& /*data*/) const override { return {}; }

private:
    PoolList m_pools;  // template path -> copies
    IEffectPoolManager* m_particlePool = nullptr;
};

}  // namespace pimo
