/*
 * Keeps pools of ready effect copies and lends them out by identifier hash. Pool fills one ring
 * per configured effect across several frames; Serve works through queued requests, while
 * GetObject takes a copy at once, and both go through Hand. Copies with a return time are counted
 * down in Update and come back through StoreObject, which finds their pool by instance id. Handing
 * out before the pool is filled reports an error and yields nothing.
 */
#include "track/EffectPoolManager.hpp"

#include <bit>

#include "core/PimoDebugger.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/StableHash.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::GameObject;
using platform::Routine;

bool EffectPoolManager::Queue::Push(GameObject* object) {
    if (count == ring.size()) return false;
    // The mask wraps the index and works only because the ring size is a power of two: with size
    // 4, head 3 and count 2, the slot is 5 & 3 = 1.
    ring[(head + count) & (ring.size() - 1)] = object;
    ++count;
    return true;
}

GameObject* EffectPoolManager::Queue::Pop() {
    if (count == 0) return nullptr;
    GameObject* object = ring[head];
    head = (head + 1) & (ring.size() - 1);
    --count;
    return object;
}

EffectPoolManager::EffectPoolManager() {
    m_timed.reserve(ListRoom);
    m_timers.reserve(ListRoom);
    m_requests.reserve(ListRoom);
}

// Queues, timers and totals start empty, since the other manager's copies belong to its own pools.
EffectPoolManager::EffectPoolManager(const EffectPoolManager& other)
    : Component(other), objectsToPool(other.objectsToPool), poolAtCreation(other.poolAtCreation) {
    m_timed.reserve(ListRoom);
    m_timers.reserve(ListRoom);
    m_requests.reserve(ListRoom);
}

std::uint32_t EffectPoolManager::Hash(std::string_view identifier) { return platform::StableHash(identifier); }

void EffectPoolManager::Awake() {
    m_totalPoolSize = 0;
    // A negative size counts as zero here and in Pool.
    for (const PooledObject& entry : objectsToPool) m_totalPoolSize += std::max(entry.preferredSize, 0);
    if (poolAtCreation) StartPoolingObjects(0.0f);
}

void EffectPoolManager::Start() { StartRoutine(Serve()); }

void EffectPoolManager::OnDisable() { PimoDebugger::PrintWarning("WARNING : Pool manager deactivated"); }

void EffectPoolManager::StartPoolingObjects(float interPoolDelay) { StartRoutine(Pool(interPoolDelay)); }

Routine EffectPoolManager::Pool(float interPoolDelay) {
    m_isPooling = true;
    std::int64_t sliceStart = platform::Clocks::StopwatchTicks();
    for (const PooledObject& entry : objectsToPool) {
        const std::uint32_t hash = Hash(entry.identifier);
        const std::size_t size = static_cast<std::size_t>(std::max(entry.preferredSize, 0));
        if (m_objectPools.count(hash)) {
            PimoDebugger::PrintWarning("Pool " + entry.identifier + " is listed twice; the first one counts");
            continue;
        }
        Queue& queue = m_objectPools[hash];
        // Rounds up for the index mask: 5 copies get 8 slots, and a size of 0 still gets 1.
        queue.ring.assign(std::bit_ceil(std::max<std::size_t>(size, 1)), nullptr);
        m_poolIdentifierNames[hash] = entry.identifier;
        if (!entry.pooledObject) {
            PimoDebugger::PrintError("Pool " + entry.identifier + " has no template");
            continue;
        }
        for (std::size_t i = 0; i < size; ++i) {
            GameObject& copy = gameObject().scene()->Instantiate(*entry.pooledObject, &transform());
            copy.SetActive(false);
            queue.Push(&copy);
            // StoreObject relies on this id to find the way back, so only copies made here can be
            // stored.
            m_poolObjectIdentifierHashes[copy.GetInstanceID()] = hash;
            ++m_totalPooled;
            // The clock is checked after each copy, so a slice overruns by at most one
            // instantiation and always makes progress.
            if (platform::Clocks::StopwatchTicks() - sliceStart > PoolingSliceTicks) {
                sliceStart = platform::Clocks::StopwatchTicks();
                if (interPoolDelay > 0.0f) co_await platform::WaitForSeconds(interPoolDelay);
                else co_await platform::NextFrame();
            }
        }
    }
    m_isPooling = false;
}

void EffectPoolManager::GetObjectDelayed(std::uint32_t hash, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, bool returnActivated,
                                         float returnAfterSeconds) {
    // The caller gets no result; a request that fails later shows only in the log.
    m_requests.push_back({hash, position, rotation, returnActivated, returnAfterSeconds});
}

GameObject* EffectPoolManager::Hand(const GetObjectDelayedData& request) {
    auto pool = m_objectPools.find(request.hash);
    if (pool == m_objectPools.end()) {
        // No identifier to name: the hash is all the request carries.
        PimoDebugger::PrintError("Pool with hash " + std::to_string(request.hash) + " is not found");
        return nullptr;
    }
    GameObject* copy = pool->second.Pop();
    if (!copy) {
        PimoDebugger::PrintError("Pool " + m_poolIdentifierNames[request.hash] + " is empty");
        return nullptr;
    }
    // Placed while still inactive, so a shown effect never appears at its previous spot.
    copy->transform().SetPositionAndRotation(request.position, request.rotation);
    copy->SetActive(request.returnActivated);
    if (request.returnAfterSeconds > 0.0f) {
        m_timed.push_back(copy);
        m_timers.push_back(request.returnAfterSeconds);
    }
    return copy;
}

GameObject* EffectPoolManager::GetObject(std::uint32_t hash, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, bool returnActivated,
                                         float returnAfterSeconds) {
    // Skips the queue, so it can take a copy ahead of older waiting requests.
    return Hand({hash, position, rotation, returnActivated, returnAfterSeconds});
}

// Serves the oldest requests first. Each frame gets its own budget: the
// clock restarts whenever the routine resumes, so a burst is served many per
// frame, and what is left over waits for the next frame. A request that
// fails (unknown pool, empty pool) is dropped and serving goes on.
Routine EffectPoolManager::Serve() {
    for (;;) {
        if (m_requests.empty()) co_await platform::WaitUntil([this] { return !m_requests.empty(); });
        const std::int64_t sliceStart = platform::Clocks::StopwatchTicks();
        while (!m_requests.empty()) {
            // Copied out, because erasing the front would leave a reference pointing at the wrong
            // entry.
            const GetObjectDelayedData request = m_requests.front();
            m_requests.erase(m_requests.begin());
            Hand(request);
            // Tested after serving, so at least one request is handled per frame even if it alone
            // exceeds the budget.
            if (platform::Clocks::StopwatchTicks() - sliceStart > ServingSliceTicks) break;
        }
        co_await platform::NextFrame();
    }
}

void EffectPoolManager::StoreObject(GameObject& object, bool storeActivated) {
    // The active state changes even when the object turns out to belong to no pool.
    object.SetActive(storeActivated);
    auto id = m_poolObjectIdentifierHashes.find(object.GetInstanceID());
    if (id == m_poolObjectIdentifierHashes.end()) {
        PimoDebugger::PrintError("Object does not belong in any pool");
        return;
    }
    m_objectPools[id->second].Push(&object);
}

void EffectPoolManager::Update() {
    const float dt = platform::Time::deltaTime();
    // Runs backwards so that erasing an entry doesn't shift those still to be visited. Both lists
    // must be erased at the same index to stay paired.
    for (std::size_t i = m_timed.size(); i-- > 0;) {
        m_timers[i] -= dt;
        // With 0.5 s left and frames of 0.2 s, the timer reads 0.3, 0.1, then -0.1, so the copy
        // goes back on the third frame.
        if (m_timers[i] > 0.0f) continue;
        GameObject* copy = m_timed[i];
        m_timed.erase(m_timed.begin() + static_cast<std::ptrdiff_t>(i));
        m_timers.erase(m_timers.begin() + static_cast<std::ptrdiff_t>(i));
        StoreObject(*copy, false);
    }
}

std::size_t EffectPoolManager::readyCount(std::uint32_t hash) const {
    auto it = m_objectPools.find(hash);
    return it == m_objectPools.end() ? 0 : it->second.count;
}

std::size_t EffectPoolManager::queueRoom(std::uint32_t hash) const {
    auto it = m_objectPools.find(hash);
    // This is the rounded ring size, not the configured count: 8 for a preferred size of 5.
    return it == m_objectPools.end() ? 0 : it->second.ring.size();
}

}  // namespace pimo
