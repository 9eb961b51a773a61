#pragma once
// The listener list of a widget event (a click, a value change): listeners
// are added and removed by id, or all at once.
//
// Invoking is safe while listeners are added or removed (also by themselves)
// and while a listener destroys the widget: listeners added during an invoke
// are called from the next one on, removed ones are not called again. A copy
// (a widget cloned from a template) starts with no listeners: wire them on
// the live copy.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace pimo::platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;  // 0 is never used

    UiEvent() : m_core(std::make_shared<Core>()) {}
    UiEvent(const UiEvent&) : UiEvent() {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(Listener listener) {
        m_core->slots.push_back({m_core->nextId, std::move(listener)});
        return m_core->nextId++;
    }
    // False when no listener has this id.
    bool RemoveListener(ListenerId id) {
        if (id == 0) return false;
        for (auto& slot : m_core->slots)
            if (slot.id == id) {
                slot.id = 0;
                m_core->Compact();
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& slot : m_core->slots) slot.id = 0;
        m_core->Compact();
    }
    // Replaces every listener by this one.
    ListenerId SetListener(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }

    void Invoke(Args... args) const {
        std::shared_ptr<Core> core = m_core;  // a listener may destroy the owner
        core->depth++;
        const std::size_t count = core->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (core->slots[i].id == 0) continue;
            core->slots[i].listener(args...);
        }
        core->depth--;
        core->Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : m_core->slots) n += slot.id != 0;
        return n;
    }

private:
    struct Slot {
        ListenerId id;
        Listener listener;
    };
    struct Core {
        std::deque<Slot> slots;  // references stay valid while an invoke adds
        ListenerId nextId = 1;
        int depth = 0;
        void Compact() {
            if (depth == 0) std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
        }
    };
    std::shared_ptr<Core> m_core;
};

}  // namespace pimo::platform
