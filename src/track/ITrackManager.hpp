#pragma once
// A spawner of one kind of pooled track object: keeps the pools, places a
// chunk definition's objects, recycles what lies behind the hero and carries
// the flags with which power-ups hold back next-chunk modes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "track/Compass.hpp"

namespace pimo::platform {
class Transform;
}

namespace pimo {

struct AreaData;
struct GridCourseScriptable;
class ITrackObject;
class ITreadmillManager;

class ITrackManager {
public:
    virtual ~ITrackManager() = default;
    // Creates the copies of the area's templates, parked, in slices of
    // `maxPoolTickCount` stopwatch ticks with a pause between slices.
    virtual platform::Routine PoolTrackObject(const AreaData& data, platform::Transform& parent,
                                              std::int64_t maxPoolTickCount, float interPoolDelay) = 0;
    virtual platform::Routine RestartGame() = 0;
    virtual void ResetPosition(float distance) = 0;
    virtual platform::Routine SpawnTrackObjects(const AreaData& areaData, const GridCourseScriptable& chunkData,
                                                int currentIndex, platform::Vector3 position, Compass dir) = 0;
    virtual void SpawnObjectInstantly(std::string_view name, const platform::Vector3& position, int index) = 0;
    virtual platform::Routine HideTrackObject(int currentIndex) = 0;
    virtual void SetTreadmillManager(ITreadmillManager* tm) = 0;
    virtual bool CheckObject(std::string_view name) = 0;
    virtual ITreadmillManager* GetTreadMillManager() const = 0;
    virtual void CleanTrackObject(int currentIndex) = 0;
    virtual void CleanTrackObjectWithSmokeParticle(int currentIndex) = 0;
    virtual void DeactivateTrackObject(ITrackObject& obj) = 0;
    virtual void DeactivateTrackObjectWithPowerUp(ITrackObject& obj) = 0;
    virtual void CleanObjectWithinPlayerRange(const platform::Vector3& playerPos, float dist) = 0;
    virtual void DisableSpawn() = 0;
    virtual void EnableSpawn() = 0;
    virtual int PoolSize() const = 0;
    virtual int PooledObjectsCount() const = 0;
    // Counts the copies the area needs, once per pool key.
    virtual platform::Routine AddPoolSize(const AreaData& data) = 0;
    virtual void SetRestrictM2AndM3(bool restrict) = 0;
    virtual bool RestrictM4() const = 0;
    virtual void SetRestrictM4(bool restrict) = 0;
    // True while next-chunk modes 2 and 3 (and so 4) must not be chosen.
    virtual bool RestrictM2() const = 0;
    virtual bool IsCountingPool() const = 0;
    virtual bool IsPooling() const = 0;
};

}  // namespace pimo
