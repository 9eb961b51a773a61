#pragma once
// Runs the routines of every component: keeps them in fixed slots, parks
// them in the wait lists of their frame phase and resumes the due ones.
// Slots and frames are reused, so a steady game allocates nothing here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

class Component;

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    // Ends every routine and delayed call (engine shut-down and tests).
    void Reset();
    std::size_t runningCount() const;

    // Frame phases.
    void RunFixedStep();
    void RunFramePhase();
    void RunEndOfFrame();

    // Delayed calls of named methods, in scaled time.
    void Invoke(Component& host, std::string method, double seconds, double repeatSeconds);
    void CancelInvoke(const Component& host, std::string_view method, bool all);
    bool IsInvoking(const Component& host, std::string_view method) const;

    // Used by the awaiters.
    void EnterWait(std::uint32_t slot, detail::WaitKind kind, double seconds, bool (*check)(void*), void* context,
                   RoutineHandle awaited);
    RoutineHandle StartChild(std::uint32_t parentSlot, Routine child);

private:
    struct Slot {
        detail::RoutineCoroutine coroutine;
        Component* host = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t awaiters = 0;  // waits that still need to read the end
        std::int64_t endFrame = 0;
        bool inUse = false;
        bool running = false;  // inside resume()
        bool ended = false;    // body returned or stopped; kept for awaiters
        bool stopRequested = false;
    };
    struct Wait {
        std::uint32_t slot;
        std::uint32_t generation;
        detail::WaitKind kind;
        std::int64_t enteredFrame;
        double until;
        bool (*check)(void*);
        void* context;
        RoutineHandle awaited;
    };
    struct DelayedCall {
        Weak<Component> host;
        std::string method;
        double due;
        double repeat;  // <= 0: once
        bool cancelled;
    };

    RoutineHandle Launch(Component& host, detail::RoutineCoroutine coroutine);
    void Resume(std::uint32_t slot);
    void End(std::uint32_t slot);
    void Free(std::uint32_t slot);
    bool IsStale(const Wait& wait) const;
    bool IsDue(const Wait& wait);
    void Drop(const Wait& wait);
    // Resumes the due entries of `list` that were there when the pass began.
    template <class DuePredicate>
    void RunList(std::vector<Wait>& list, DuePredicate due);
    void RunDelayedCalls();

    std::vector<Slot> m_slots{1};  // slot 0 is never used
    std::vector<std::uint32_t> m_free;
    std::vector<Wait> m_frameWaits;
    std::vector<Wait> m_endOfFrameWaits;
    std::vector<Wait> m_fixedWaits;
    std::vector<Wait> m_scratch;
    std::vector<DelayedCall> m_calls;
    std::size_t m_running = 0;
};

}  // namespace pimo::platform
