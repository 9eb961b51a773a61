#pragma once
// Multicast events with self-releasing subscriptions.
//
// Raising is safe while a listener subscribes or unsubscribes (itself or any
// other): listeners added during a raise are called from the next raise on,
// listeners removed during a raise are not called again. Raising with no
// listeners does nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace pimo::platform {

namespace detail {
// The part of an event a subscription may outlive the event with.
class EventCoreBase {
public:
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// A listener's hold on an event. Releasing (or destroying) it unsubscribes.
// Copying gives an empty subscription, so components holding one can be
// cloned from a template without sharing its listeners.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : m_core(std::move(core)), m_id(id) {}
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other) Release();
        return *this;
    }
    Subscription(Subscription&& other) noexcept : m_core(std::move(other.m_core)), m_id(other.m_id) {
        other.m_id = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            m_core = std::move(other.m_core);
            m_id = other.m_id;
            other.m_id = 0;
        }
        return *this;
    }
    ~Subscription() { Release(); }

    // Unsubscribes; safe to call twice, and after the event is gone.
    void Release() {
        if (m_id == 0) return;
        if (auto core = m_core.lock()) core->Remove(m_id);
        m_core.reset();
        m_id = 0;
    }
    bool Active() const { return m_id != 0 && !m_core.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> m_core;
    std::uint64_t m_id = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : m_core(std::make_shared<Core>()) {}
    // A copied event starts with no listeners.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    // Adds a listener for as long as the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const std::uint64_t id = m_core->Add(std::move(listener));
        return Subscription(m_core, id);
    }

    // Adds a listener for the life of the event (static hubs that never unsubscribe).
    void AddPermanent(Listener listener) { m_core->Add(std::move(listener)); }

    void Raise(Args... args) const {
        // Hold the core so a listener that destroys the event's owner cannot
        // pull the list out from under this loop.
        std::shared_ptr<Core> core = m_core;
        core->depth++;
        const std::size_t count = core->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (core->slots[i].id == 0) continue;
            Listener& listener = core->slots[i].listener;
            listener(args...);
        }
        if (--core->depth == 0 && core->removed) core->Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : m_core->slots) n += slot.id != 0;
        return n;
    }
    // Drops every listener (static events are reset on a restart).
    void Clear() {
        for (auto& slot : m_core->slots) slot.id = 0;
        m_core->removed = true;
        if (m_core->depth == 0) m_core->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        Listener listener;
    };
    struct Core final : detail::EventCoreBase {
        std::deque<Slot> slots;  // references stay valid while a raise adds
        std::uint64_t nextId = 1;
        int depth = 0;
        bool removed = false;

        std::uint64_t Add(Listener listener) {
            slots.push_back({nextId, std::move(listener)});
            return nextId++;
        }
        void Remove(std::uint64_t id) override {
            for (auto& slot : slots)
                if (slot.id == id) {
                    slot.id = 0;
                    removed = true;
                }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
            removed = false;
        }
    };
    std::shared_ptr<Core> m_core;
};

}  // namespace pimo::platform
