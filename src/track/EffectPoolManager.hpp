#pragma once
// The scene's pools of short-lived effects (smoke puffs, explosions, power
// sparks), keyed by the stable hash of each effect's identifier. Copies are
// made once, in time slices; requests are queued and served by one routine
// within a small budget per frame; timed copies go back by themselves.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IEffectPoolManager.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

// One configured effect: its identifier, how many copies, its template.
struct PooledObject {
    std::string identifier;
    int preferredSize = 0;
    const platform::GameObject* pooledObject = nullptr;  // the template, borrowed
};

// One queued request.
struct GetObjectDelayedData {
    std::uint32_t hash = 0;
    platform::Vector3 position{0.0f};
    platform::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool returnActivated = true;     // shown when handed out
    float returnAfterSeconds = 0.0f; // back to its pool after this; 0 or less: never by itself
};

class EffectPoolManager final : public platform::Component, public IEffectPoolManager {
public:
    PIMO_COMPONENT(EffectPoolManager)

    static constexpr std::int64_t PoolingSliceTicks = 1000000;  // 100 ms of work between pauses
    static constexpr std::int64_t ServingSliceTicks = 5000;     // 0.5 ms of serving per frame
    static constexpr std::size_t ListRoom = 512;

    EffectPoolManager();
    // A copy carries the configuration only; its pools are made anew.
    EffectPoolManager(const EffectPoolManager& other);

    // --- configuration (set before the component is created in the scene) ---
    std::vector<PooledObject> objectsToPool;  // in pooling order
    bool poolAtCreation = false;

    static std::uint32_t Hash(std::string_view identifier);

    // Starts making the copies; the run controller waits until totalPooled
    // reaches totalPoolSize.
    void StartPoolingObjects(float interPoolDelay) override;
    int totalPoolSize() const override { return m_totalPoolSize; }
    int totalPooled() const override { return m_totalPooled; }

    // Queues a request; the copy is placed when the serving routine reaches it.
    void GetObjectDelayed(std::uint32_t hash, const platform::Vector3& position, const platform::Quaternion& rotation,
                          bool returnActivated, float returnAfterSeconds) override;
    // The same service at once; nullptr when the pool is unknown or empty.
    platform::GameObject* GetObject(std::uint32_t hash, const platform::Vector3& position,
                                    const platform::Quaternion& rotation, bool returnActivated,
                                    float returnAfterSeconds) override;
    // Sets the object's active state and puts it back in its pool's queue.
    void StoreObject(platform::GameObject& object, bool storeActivated) override;

    // --- read by tests and the loading bar ---
    std::size_t pendingRequests() const { return m_requests.size(); }
    std::size_t timedCount() const { return m_timed.size(); }
    // Ready copies of an effect, and the room its queue was made with.
    std::size_t readyCount(std::uint32_t hash) const;
    std::size_t queueRoom(std::uint32_t hash) const;
    bool isPooling() const { return m_isPooling; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // A fixed ring of ready copies (room: a power of two).
    struct Queue {
        std::vector<platform::GameObject*> ring;
        std::size_t head = 0;
        std::size_t count = 0;
        bool Push(platform::GameObject* object);
        platform::GameObject* Pop();
    };

    platform::Routine Pool(float interPoolDelay);
    platform::Routine Serve();
    // Steps 2-4 of serving one request; nullptr on a reported failure.
    platform::GameObject* Hand(const GetObjectDelayedData& request);

    std::unordered_map<std::uint32_t, Queue> m_objectPools;
    std::unordered_map<std::uint32_t, std::string> m_poolIdentifierNames;
    std::unordered_map<std::int64_t, std::uint32_t> m_poolObjectIdentifierHashes;  // copy id -> pool
    std::vector<platform::GameObject*> m_timed;
    std::vector<float> m_timers;  // seconds left, same index as m_timed
    std::vector<GetObjectDelayedData> m_requests;  // oldest first
    int m_totalPoolSize = 0;
    int m_totalPooled = 0;
    bool m_isPooling = false;
};

}  // namespace pimo
