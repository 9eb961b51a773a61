#pragma once
// Routines: C++20 coroutines that the frame loop resumes.
//
//   Routine Countdown::Run() {
//       for (int n = 3; n > 0; --n) { Show(n); co_await WaitForSeconds(1); }
//       co_await Fade();                 // runs Fade on the same component, then goes on
//   }
//   StartRoutine(Run());
//
// A routine runs at once up to its first wait. It belongs to the component
// it was started on: it ends when its body returns, on StopRoutine /
// StopAllRoutines, when that component's object becomes inactive in the
// hierarchy, or when the component is destroyed. Disabling the component
// does not end it. Routines waiting in the same phase resume in the order in
// which they began to wait.
#include <coroutine>
#include <cstddef>
#include <utility>

#include "platform/engine/RoutineHandle.hpp"

namespace pimo::platform {

class Routine;
class RoutineScheduler;

namespace detail {
struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;
// Parks the routine `slot` in a wait; the check (if any) decides when it is due.
enum class WaitKind : unsigned char { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Predicate, Routine };
void EnterWait(RoutineCoroutine h, WaitKind kind, double seconds = 0.0, bool (*check)(void*) = nullptr,
               void* context = nullptr, RoutineHandle awaited = {});
// The waits that need no record: next frame, end of frame, physics step.
void EnterPlainWait(RoutineCoroutine h, WaitKind kind);
RoutineHandle StartChild(RoutineCoroutine parent, Routine child);
}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(detail::RoutineCoroutine h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine to the scheduler.
    detail::RoutineCoroutine Release() { return std::exchange(m_handle, {}); }

    // `co_await Child()` starts the child on the same component and goes on
    // in the frame after it has ended (at least one frame).
    auto operator co_await() && {
        struct Awaiter {
            Routine child;
            bool await_ready() const noexcept { return false; }
            void await_suspend(detail::RoutineCoroutine parent) {
                RoutineHandle started = detail::StartChild(parent, std::move(child));
                detail::EnterWait(parent, detail::WaitKind::Routine, 0.0, nullptr, nullptr, started);
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{std::move(*this)};
    }

private:
    void Reset();
    detail::RoutineCoroutine m_handle;
};

namespace detail {
struct RoutinePromise {
    std::uint32_t slot = 0;  // set by the scheduler when started

    Routine get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // The scheduler destroys the frame once it has ended.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Frames come from a pool, so a running game allocates none.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
};

template <WaitKind Kind>
struct SimpleWait {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine h) const {
        if constexpr (Kind == WaitKind::NextFrame || Kind == WaitKind::EndOfFrame || Kind == WaitKind::FixedStep)
            EnterPlainWait(h, Kind);
        else
            EnterWait(h, Kind, seconds);
    }
    void await_resume() const noexcept {}
};

template <class Predicate, bool WhileTrue>
struct PredicateWait {
    Predicate predicate;
    static bool Check(void* self) {
        bool value = static_cast<bool>(static_cast<PredicateWait*>(self)->predicate());
        return WhileTrue ? !value : value;
    }
    // Already satisfied: goes on in the same frame.
    bool await_ready() { return Check(this); }
    void await_suspend(RoutineCoroutine h) { EnterWait(h, WaitKind::Predicate, 0.0, &Check, this); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the routine phase of the next frame.
inline detail::SimpleWait<detail::WaitKind::NextFrame> NextFrame() { return {}; }
// Resumes at the end of this frame (of the next one when asked at the end of a frame).
inline detail::SimpleWait<detail::WaitKind::EndOfFrame> WaitForEndOfFrame() { return {}; }
// Resumes at the next physics step; never while the time scale is 0.
inline detail::SimpleWait<detail::WaitKind::FixedStep> WaitForFixedUpdate() { return {}; }
// Resumes in the first frame whose scaled time reaches now + seconds (never
// this frame); frozen while the time scale is 0.
inline detail::SimpleWait<detail::WaitKind::ScaledSeconds> WaitForSeconds(double seconds) { return {seconds}; }
// The same on real time.
inline detail::SimpleWait<detail::WaitKind::RealSeconds> WaitForSecondsRealtime(double seconds) { return {seconds}; }
// Goes on once the predicate holds: at once if it already does, otherwise
// checked once a frame.
template <class F>
detail::PredicateWait<F, false> WaitUntil(F predicate) { return {std::move(predicate)}; }
template <class F>
detail::PredicateWait<F, true> WaitWhile(F predicate) { return {std::move(predicate)}; }

// `co_await handle` waits for a routine started elsewhere; it goes on in the
// frame after that routine ended or was stopped.
inline auto operator co_await(RoutineHandle handle) {
    struct Awaiter {
        RoutineHandle handle;
        bool await_ready() const noexcept { return false; }
        void await_suspend(detail::RoutineCoroutine h) const {
            detail::EnterWait(h, detail::WaitKind::Routine, 0.0, nullptr, nullptr, handle);
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{handle};
}

}  // namespace pimo::platform
