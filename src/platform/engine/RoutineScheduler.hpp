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
    void EnterPlainWait(std::uint32_t slot, detail::WaitKind kind);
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
        bool counted = false;  // in the host's count of running routines
    };
    // Waits are resumed in the order they began (`sequence`), across kinds.
    struct Wait {
        std::uint32_t slot;
        std::uint32_t generation;
        detail::WaitKind kind;
        std::int64_t enteredFrame;
        std::uint64_t sequence;
        double until;
        bool (*check)(void*);
        void* context;
        RoutineHandle awaited;
    };
    // A next-frame, end-of-frame or physics-step wait: always due at its phase.
    struct PlainWait {
        std::uint32_t slot;
        std::uint32_t generation;
        std::uint64_t sequence;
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
    bool IsStale(std::uint32_t slot, std::uint32_t generation) const;
    void Uncount(Slot& slot);
    bool IsDue(const Wait& wait);
    void Drop(const Wait& wait);
    // Each queue is in sequence order. A pass swaps the waits with the spare
    // buffer, so buffers are reused and waits begun during the pass go to
    // the next one.
    struct PlainQueue {
        std::vector<PlainWait> waits;
        std::vector<PlainWait> spare;
        // Waits from `thisFrameStart` on began in frame `lastFrame`.
        std::int64_t lastFrame = -1;
        std::size_t thisFrameStart = 0;
    };
    // Resumes every wait that was in the queue when the pass began.
    void RunPlainQueue(PlainQueue& queue);
    void RunDelayedCalls();

    std::vector<Slot> m_slots{1};  // slot 0 is never used
    std::vector<std::uint32_t> m_free;
    // Seconds, predicates and awaited routines, checked in the frame phase.
    std::vector<Wait> m_frameWaits;
    std::vector<Wait> m_frameChecked;
    std::vector<Wait> m_frameKept;
    PlainQueue m_nextFrameWaits;
    PlainQueue m_endOfFrameWaits;
    PlainQueue m_fixedWaits;
    std::uint64_t m_sequence = 0;
    std::vector<DelayedCall> m_calls;
    std::size_t m_running = 0;
};

}  // namespace pimo::platform
