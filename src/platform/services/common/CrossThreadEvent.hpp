#pragma once
// An event that may be raised on any thread, for SDK callbacks that arrive
// off the main thread. Listeners run on the raising thread, so they should
// only set flags (atomics) or post to the main thread.
//
// Subscribing, releasing and raising may happen on different threads at once.
// Once Release() returns, the listener is not running and is never called
// again (Release waits for a call in flight on another thread; a listener may
// release itself). Listeners must therefore not wait for the thread that
// releases them.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/events/Event.hpp"

namespace pimo::platform {

template <class... Args>
class CrossThreadEvent {
public:
    using Listener = std::function<void(Args...)>;

    CrossThreadEvent() : m_core(std::make_shared<Core>()) {}
    CrossThreadEvent(const CrossThreadEvent&) = delete;
    CrossThreadEvent& operator=(const CrossThreadEvent&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        std::lock_guard lock(m_core->mutex);
        slot->id = m_core->nextId++;
        m_core->slots.push_back(slot);
        return Subscription(m_core, slot->id);
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Slot>> slots;
        {
            std::lock_guard lock(m_core->mutex);
            slots = m_core->slots;
        }
        for (const auto& slot : slots) {
            std::lock_guard call(slot->callMutex);
            if (slot->active) slot->listener(args...);
        }
    }

    std::size_t ListenerCount() const {
        std::lock_guard lock(m_core->mutex);
        return m_core->slots.size();
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        std::recursive_mutex callMutex;  // held while the listener runs
        bool active = true;              // guarded by callMutex
        Listener listener;
    };
    struct Core final : detail::EventCoreBase {
        std::mutex mutex;  // guards slots and nextId
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;

        void Remove(std::uint64_t id) override {
            std::shared_ptr<Slot> removed;
            {
                std::lock_guard lock(mutex);
                for (auto it = slots.begin(); it != slots.end(); ++it)
                    if ((*it)->id == id) {
                        removed = *it;
                        slots.erase(it);
                        break;
                    }
            }
            if (!removed) return;
            std::lock_guard call(removed->callMutex);
            removed->active = false;
        }
    };
    std::shared_ptr<Core> m_core;
};

}  // namespace pimo::platform
