/*
 * Keeps each started coroutine in a numbered slot and resumes it when its wait is due. Launch
 * fills a slot and resumes it at once; the body then runs until an awaiter parks it through
 * EnterWait or EnterPlainWait, and the phase functions later swap that list out, skip stale
 * entries and resume the rest. A wait or handle stores slot and generation, and freeing a slot
 * changes its generation, so old ones stop matching. Resumed code and frame destructors can call
 * back in and grow the slot list, so slot references must be fetched again afterwards. Nothing
 * locks, so it must all stay on one thread.
 */
#include "platform/engine/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

namespace {
// Timed waits compare accumulated frame times; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-6;

// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap.
class FramePool {
public:
    static constexpr std::size_t kClass = 64;
    static constexpr std::size_t kClasses = 64;

    void* Take(std::size_t size) {
        // Rounds up to whole 64-byte units: 100 bytes gives index 2, a 128-byte block. The largest
        // pooled index is 63, or 4032 bytes.
        const std::size_t index = (size + kClass - 1) / kClass;
        if (index >= kClasses) return ::operator new(size);
        auto& list = m_free[index];
        if (list.empty()) return ::operator new(index * kClass);
        void* block = list.back();
        list.pop_back();
        return block;
    }
    void Give(void* block, std::size_t size) {
        // Must round exactly as Take does, or a block would land in a list whose users expect a
        // larger one.
        const std::size_t index = (size + kClass - 1) / kClass;
        if (index >= kClasses) {
            ::operator delete(block);
            return;
        }
        // Pooled blocks are kept for reuse and not returned to the heap.
        m_free[index].push_back(block);
    }

private:
    std::vector<void*> m_free[kClasses];
};

FramePool& Pool() {
    // Never destroyed: frames may be released during static destruction.
    static FramePool* pool = new FramePool();
    return *pool;
}
}  // namespace

void* detail::RoutinePromise::operator new(std::size_t size) { return Pool().Take(size); }
void detail::RoutinePromise::operator delete(void* frame, std::size_t size) noexcept { Pool().Give(frame, size); }

void detail::RoutinePromise::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight just to learn its type. Once this handler returns, the
        // coroutine goes to its final suspend point, so Resume sees it as done and ends it
        // normally.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

void Routine::Reset() {
    // The handle is still set only if Release was not called, so a frame the scheduler has taken
    // over is not destroyed twice.
    if (m_handle) m_handle.destroy();
    m_handle = {};
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Instance().IsRunning(*this); }

void detail::EnterWait(RoutineCoroutine h, WaitKind kind, double seconds, bool (*check)(void*), void* context,
                       RoutineHandle awaited) {
    RoutineScheduler::Instance().EnterWait(h.promise().slot, kind, seconds, check, context, awaited);
}

void detail::EnterPlainWait(RoutineCoroutine h, WaitKind kind) {
    RoutineScheduler::Instance().EnterPlainWait(h.promise().slot, kind);
}

RoutineHandle detail::StartChild(RoutineCoroutine parent, Routine child) {
    return RoutineScheduler::Instance().StartChild(parent.promise().slot, std::move(child));
}

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler* scheduler = new RoutineScheduler();
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    // From here on this function owns the frame, so each path that refuses to start it must
    // destroy it.
    detail::RoutineCoroutine coroutine = routine.Release();
    if (!coroutine) return {};
    if (!host.gameObject().activeInHierarchy() || host.IsDestroyed()) {
        Log::Warning("Routine not started: \"" + host.gameObject().name() + "\" is inactive");
        coroutine.destroy();
        return {};
    }
    return Launch(host, coroutine);
}

RoutineHandle RoutineScheduler::StartChild(std::uint32_t parentSlot, Routine child) {
    detail::RoutineCoroutine coroutine = child.Release();
    if (!coroutine) return {};
    Component* host = m_slots[parentSlot].host;
    // A parent can be stopped while its body is still running. The flag is tested first so that
    // the host is not touched after such a stop. The empty handle returned here makes the parent's
    // wait count the child as already ended.
    if (m_slots[parentSlot].stopRequested || !host->gameObject().activeInHierarchy()) {
        coroutine.destroy();
        return {};
    }
    return Launch(*host, coroutine);
}

RoutineHandle RoutineScheduler::Launch(Component& host, detail::RoutineCoroutine coroutine) {
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        // The list starts with one entry, so the first index handed out is 1.
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    slot.coroutine = coroutine;
    slot.host = &host;
    slot.awaiters = 0;
    slot.inUse = true;
    slot.ended = false;
    slot.stopRequested = false;
    slot.counted = true;
    ++host.m_routines;
    // Must be set before the first resume, because the awaiters find their slot through the
    // promise.
    coroutine.promise().slot = index;
    ++m_running;
    // Built before the resume: the body may finish at once and free the slot, which changes its
    // generation, or start others and move the slot list. In the first case the returned handle
    // simply reads as not running.
    const RoutineHandle handle{index, slot.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    {
        Slot& slot = m_slots[index];
        // Resuming a coroutine that is already executing is undefined behaviour, so a nested call
        // for the same slot is ignored.
        if (slot.ended || slot.running) return;
        slot.running = true;
        slot.coroutine.resume();
    }
    // The slot list may have grown during the resume.
    Slot& slot = m_slots[index];
    // Cleared before End, which would otherwise only note another stop request and leave the frame
    // alive.
    slot.running = false;
    if (slot.coroutine.done() || slot.stopRequested) End(index);
}

void RoutineScheduler::End(std::uint32_t index) {
    Slot& slot = m_slots[index];
    if (slot.ended) return;
    if (slot.running) {
        // Cannot free a frame that is executing; Resume ends it on return.
        slot.stopRequested = true;
        // The host may be gone by the time the body returns, so its count is lowered now; the
        // later Uncount then does nothing.
        Uncount(slot);
        return;
    }
    Uncount(slot);
    // The slot is fully marked as ended before the frame is destroyed, so a destructor that stops
    // this routine again returns early.
    slot.ended = true;
    slot.endFrame = Time::frameCount();
    detail::RoutineCoroutine coroutine = slot.coroutine;
    slot.coroutine = {};
    slot.host = nullptr;
    --m_running;
    coroutine.destroy();  // may run destructors that touch the scheduler
    // With awaiters left, the slot stays as a record of endFrame, and the last Drop frees it.
    if (m_slots[index].awaiters == 0) Free(index);
}

void RoutineScheduler::Uncount(Slot& slot) {
    if (!slot.counted) return;
    slot.counted = false;
    --slot.host->m_routines;
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = m_slots[index];
    slot.inUse = false;
    // Generation 0 means an empty handle, so the counter skips it when it wraps.
    if (++slot.generation == 0) slot.generation = 1;
    m_free.push_back(index);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    End(handle.slot);
}

void RoutineScheduler::StopAll(const Component& host) {
    if (host.m_routines == 0) return;
    // Walks by index and reads the size anew each time, since End can run destructors that start
    // routines and grow the list.
    for (std::uint32_t i = 1; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        if (slot.inUse && !slot.ended && slot.host == &host) End(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.empty() || handle.slot >= m_slots.size()) return false;
    const Slot& slot = m_slots[handle.slot];
    return slot.inUse && slot.generation == handle.generation && !slot.ended && !slot.stopRequested;
}

std::size_t RoutineScheduler::runningCount() const { return m_running; }

void RoutineScheduler::Reset() {
    for (std::uint32_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i].inUse && !m_slots[i].ended) {
            // Makes End destroy the frame now instead of deferring to Resume, so Reset must be
            // called from outside any routine.
            m_slots[i].running = false;
            End(i);
        }
    m_frameWaits.clear();
    m_nextFrameWaits.waits.clear();
    m_nextFrameWaits.lastFrame = -1;
    m_nextFrameWaits.thisFrameStart = 0;
    m_endOfFrameWaits.waits.clear();
    m_fixedWaits.waits.clear();
    m_calls.clear();
    // The wait lists were cleared without Drop, so ended slots still held for awaiters would stay
    // taken; this pass frees them.
    for (std::uint32_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i].inUse) {
            m_slots[i].awaiters = 0;
            Free(i);
        }
}

void RoutineScheduler::EnterWait(std::uint32_t index, detail::WaitKind kind, double seconds, bool (*check)(void*),
                                 void* context, RoutineHandle awaited) {
    Slot& slot = m_slots[index];
    Wait wait{index, slot.generation, kind, Time::frameCount(), ++m_sequence, 0.0, check, context, awaited};
    switch (kind) {
        case detail::WaitKind::ScaledSeconds: wait.until = Time::time() + seconds; break;
        case detail::WaitKind::RealSeconds: wait.until = Time::realtimeSinceStartup() + seconds; break;
        case detail::WaitKind::Routine:
            // The raised count keeps the awaited slot from being reused until this wait has read
            // its end. A child that finished without waiting was freed already, so its generation
            // no longer matches.
            if (!awaited.empty() && awaited.slot < m_slots.size() && m_slots[awaited.slot].inUse &&
                m_slots[awaited.slot].generation == awaited.generation)
                m_slots[awaited.slot].awaiters++;
            else
                wait.awaited = {};  // long gone: counts as ended before this frame
            break;
        default: break;
    }
    switch (kind) {
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::EndOfFrame:
        case detail::WaitKind::FixedStep: EnterPlainWait(index, kind); break;
        default: m_frameWaits.push_back(wait); break;
    }
}

void RoutineScheduler::EnterPlainWait(std::uint32_t index, detail::WaitKind kind) {
    const PlainWait wait{index, m_slots[index].generation, ++m_sequence};
    switch (kind) {
        case detail::WaitKind::EndOfFrame: m_endOfFrameWaits.waits.push_back(wait); break;
        case detail::WaitKind::FixedStep: m_fixedWaits.waits.push_back(wait); break;
        default: {
            PlainQueue& queue = m_nextFrameWaits;
            // The first next-frame wait of a frame marks where that frame's waits begin. With 3
            // older waits queued, thisFrameStart becomes 3: entries 0 to 2 are due in this frame's
            // phase, the rest in the next.
            if (queue.lastFrame != Time::frameCount()) {
                queue.lastFrame = Time::frameCount();
                queue.thisFrameStart = queue.waits.size();
            }
            queue.waits.push_back(wait);
            break;
        }
    }
}

bool RoutineScheduler::IsStale(std::uint32_t index, std::uint32_t generation) const {
    const Slot& slot = m_slots[index];
    // The index needs no range check because the slot list never shrinks.
    return !slot.inUse || slot.generation != generation || slot.ended || slot.stopRequested;
}

void RoutineScheduler::Drop(const Wait& wait) {
    // Gives back the hold that EnterWait took on the awaited slot. It must run once for each wait
    // that leaves the list, whether due or stale.
    if (wait.kind != detail::WaitKind::Routine || wait.awaited.empty()) return;
    Slot& awaited = m_slots[wait.awaited.slot];
    if (awaited.inUse && awaited.generation == wait.awaited.generation && awaited.awaiters > 0 &&
        --awaited.awaiters == 0 && awaited.ended)
        Free(wait.awaited.slot);
}

bool RoutineScheduler::IsDue(const Wait& wait) {
    const std::int64_t frame = Time::frameCount();
    if (wait.enteredFrame >= frame) return false;  // never in the frame the wait began
    switch (wait.kind) {
        case detail::WaitKind::NextFrame: return true;
        // With until at 1.0, a clock at 0.9999995 already counts as due.
        case detail::WaitKind::ScaledSeconds: return Time::time() + kTimeEpsilon >= wait.until;
        case detail::WaitKind::RealSeconds: return Time::realtimeSinceStartup() + kTimeEpsilon >= wait.until;
        // The context points into the suspended coroutine's frame, so the caller must rule out a
        // stale wait before asking.
        case detail::WaitKind::Predicate: return wait.check(wait.context);
        case detail::WaitKind::Routine: {
            if (wait.awaited.empty()) return true;
            const Slot& awaited = m_slots[wait.awaited.slot];
            // A child that ends in frame 20 lets its parent go on in frame 21, whatever their
            // order in the list.
            return awaited.ended && awaited.endFrame < frame;
        }
        default: return true;
    }
}

void RoutineScheduler::RunPlainQueue(PlainQueue& queue) {
    std::vector<PlainWait>& pass = queue.spare;
    pass.clear();
    pass.swap(queue.waits);
    for (std::size_t i = 0; i < pass.size(); ++i)
        if (!IsStale(pass[i].slot, pass[i].generation)) Resume(pass[i].slot);
    pass.clear();
}

void RoutineScheduler::RunFixedStep() { RunPlainQueue(m_fixedWaits); }

void RoutineScheduler::RunFramePhase() {
    const std::int64_t frame = Time::frameCount();
    // Next-frame waits begun in this frame (before this phase) end their
    // list; they stay, ahead of the waits begun during the pass.
    PlainQueue& queue = m_nextFrameWaits;
    std::vector<PlainWait>& plain = queue.spare;
    plain.clear();
    plain.swap(queue.waits);
    // Without a wait begun in this frame, the whole list is due.
    const std::size_t plainDue = queue.lastFrame == frame ? queue.thisFrameStart : plain.size();
    queue.waits.insert(queue.waits.end(), plain.begin() + static_cast<std::ptrdiff_t>(plainDue), plain.end());
    queue.thisFrameStart = 0;  // what stays began this frame
    std::vector<Wait>& checked = m_frameChecked;
    checked.clear();
    checked.swap(m_frameWaits);
    m_frameKept.clear();

    // Both lists in one walk, in the order the waits began.
    std::size_t p = 0;
    std::size_t c = 0;
    while (p < plainDue || c < checked.size()) {
        // Merges two lists that are each sorted by sequence: plain waits 4 and 9 with checked wait
        // 6 resume as 4, 6, 9.
        if (p < plainDue && (c == checked.size() || plain[p].sequence < checked[c].sequence)) {
            const PlainWait wait = plain[p++];
            if (!IsStale(wait.slot, wait.generation)) Resume(wait.slot);
            continue;
        }
        const Wait wait = checked[c++];
        if (IsStale(wait.slot, wait.generation)) {
            Drop(wait);
        } else if (!IsDue(wait)) {
            m_frameKept.push_back(wait);
        } else {
            Drop(wait);
            Resume(wait.slot);
        }
    }
    // The kept waits began before those begun during the pass.
    m_frameKept.insert(m_frameKept.end(), m_frameWaits.begin(), m_frameWaits.end());
    m_frameWaits.swap(m_frameKept);
    m_frameKept.clear();
    plain.clear();
    checked.clear();
    RunDelayedCalls();
}

void RoutineScheduler::RunEndOfFrame() { RunPlainQueue(m_endOfFrameWaits); }

void RoutineScheduler::Invoke(Component& host, std::string method, double seconds, double repeatSeconds) {
    // A negative delay counts as 0. Calls run after the routines of the frame phase, so a zero
    // delay asked for by a routine there runs in the same frame.
    m_calls.push_back({Weak<Component>(&host), std::move(method), Time::time() + std::max(0.0, seconds),
                       repeatSeconds, false});
}

void RoutineScheduler::CancelInvoke(const Component& host, std::string_view method, bool all) {
    // Only marks the calls, as RunDelayedCalls may be walking the list by index; it erases them at
    // its end.
    for (DelayedCall& call : m_calls)
        if (call.host.get() == &host && (all || call.method == method)) call.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& host, std::string_view method) const {
    for (const DelayedCall& call : m_calls)
        if (!call.cancelled && call.host.get() == &host && call.method == method) return true;
    return false;
}

void RoutineScheduler::RunDelayedCalls() {
    // Calls added during this pass lie beyond the count and wait for the next one.
    const std::size_t count = m_calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_calls[i].cancelled || !m_calls[i].host) {
            m_calls[i].cancelled = true;
            continue;
        }
        if (Time::time() + kTimeEpsilon < m_calls[i].due) continue;
        Component* host = m_calls[i].host.get();
        std::string method;
        if (m_calls[i].repeat > 0.0) {
            method = m_calls[i].method;  // a copy: the call may add others
            // Counts from the previous due time, so late frames cause no drift. Each pass makes at
            // most one call per entry: due at 1.0 with a repeat of 0.1 and the clock at 1.35, it
            // runs once, becomes due at 1.1 and runs again next frame.
            m_calls[i].due += m_calls[i].repeat;
        } else {
            method = std::move(m_calls[i].method);
            // Marked before the call, so the method sees itself as no longer pending and can
            // schedule itself anew.
            m_calls[i].cancelled = true;
        }
        host->CallMethod(method);  // may add or cancel calls
    }
    std::erase_if(m_calls, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace pimo::platform
