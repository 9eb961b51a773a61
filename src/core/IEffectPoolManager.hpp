#pragma once
// The scene's pools of short-lived effects as the run, the track and the
// powers see them: requests by the stable hash of an effect's identifier.
#include <cstdint>

#include "platform/math/MathTypes.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class IEffectPoolManager {
public:
    virtual ~IEffectPoolManager() = default;
    // Starts making every copy, pausing between time slices.
    virtual void StartPoolingObjects(float interPoolDelay) = 0;
    virtual int totalPoolSize() const = 0;
    virtual int totalPooled() const = 0;
    // Queues a copy for `position` and `rotation`, shown when `returnActivated`,
    // back in its pool after `returnAfterSeconds` (never by itself when 0 or less).
    virtual void GetObjectDelayed(std::uint32_t hash, const platform::Vector3& position,
                                  const platform::Quaternion& rotation, bool returnActivated,
                                  float returnAfterSeconds) = 0;
    // The same at once; nullptr when the pool is unknown or empty.
    virtual platform::GameObject* GetObject(std::uint32_t hash, const platform::Vector3& position,
                                            const platform::Quaternion& rotation, bool returnActivated,
                                            float returnAfterSeconds) = 0;
    virtual void StoreObject(platform::GameObject& object, bool storeActivated) = 0;
};

}  // namespace pimo
