#pragma once
// The track manager of every pickup. Its pool list is fixed, whatever the
// area, and its pools are keyed by the template's own name. So far it places
// and recycles pickups and carries the mode restrictions; the powers that
// set them come with the hero.
#include "track/ATrackManager.hpp"

namespace pimo {

class PowerUpManager final : public ATrackManager {
public:
    PowerUpManager();

    PoolList GetObjectsToPool(const AreaData& data) override;
    // The sum of the fixed list, however many areas are counted.
    platform::Routine AddPoolSize(const AreaData& data) override;
    platform::Routine SpawnTrackObjects(const AreaData& areaData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 origin, Compass dir) override;
    void CleanTrackObject(int currentIndex) override;
    void CleanTrackObjectWithSmokeParticle(int currentIndex) override { CleanTrackObject(currentIndex); }
    void CleanObjectWithinPlayerRange(const platform::Vector3& playerPos, float dist) override;
    platform::Routine RestartGame() override;
    // Modes 2 to 4 are held back while the flag is set.
    bool RestrictM2() const override { return RestrictM2AndM3(); }

protected:
    std::string_view PoolKeyPrefix(const AreaData& /*data*/) const override { return {}; }

private:
    PoolList m_pools;  // template path -> copies
};

}  // namespace pimo
