/*
 * Builds a timeline of steps and plays it forward. The builder calls give each step a start time
 * on one shared state, and Advance moves the clock and runs the steps whose start it has reached,
 * in the order they were added. Kill can end the timeline early, going through Finish when it
 * should complete. A default-made handle has no state, and its calls do nothing.
 */
#include "platform/ui/TweenSequence.hpp"

#include <algorithm>

namespace pimo::platform {

namespace detail {

namespace {
// Rounding of summed frame times: a step this close to its end has ended.
constexpr double kEpsilon = 1e-6;
}  // namespace

bool TweenSequenceState::Advance(double seconds) {
    if (killed || complete) return false;
    if (!started) {
        // Set before the call, so a Kill(true) inside the start callback, which enters Advance
        // again, does not run it twice.
        started = true;
        if (onStart) onStart();
        if (killed) return false;
    }
    elapsed += seconds;
    // Index loop: a callback may append to a sequence still being built.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TweenStep& step = steps[i];
        if (step.done || elapsed + kEpsilon < step.start) continue;
        if (step.kind == TweenStep::Kind::Interval) {
            step.done = true;
            continue;
        }
        if (step.kind == TweenStep::Kind::Callback) {
            step.done = true;
            if (step.callback) step.callback();
            if (killed) return false;
            continue;
        }
        if (!step.tween.m_target) {  // the widget is gone: stop quietly
            killed = true;
            return false;
        }
        if (!step.begun) {
            step.begun = true;
            // Read only now, so chained relative tweens build on each other: two appended height
            // changes of 200 on a height of 100 reach 300, then 500.
            step.from = step.tween.m_get();
            step.to = step.tween.m_relative ? step.from + step.tween.m_value : step.tween.m_value;
        }
        const double length = step.tween.m_seconds;
        const double into = elapsed - step.start;
        // A tween of length 0 has ended at once, so the division below never sees a zero length.
        // At the end the target value is set directly, without rounding from the easing.
        const bool ended = into + kEpsilon >= length;
        const float t = ended ? 1.0f : static_cast<float>(into / length);
        const float k = Tween::Evaluate(step.tween.m_ease, t);
        step.tween.m_set(ended ? step.to : step.from + (step.to - step.from) * k);
        step.done = ended;
    }
    // A callback may have lengthened the timeline during the loop, so the end is judged only here.
    if (elapsed + kEpsilon < duration) return true;
    for (const TweenStep& step : steps)
        if (!step.done) return true;
    complete = true;
    if (onComplete) onComplete();
    return false;
}

void TweenSequenceState::Finish() {
    if (killed || complete) return;
    const double remaining = std::max(duration - elapsed, 0.0) + kEpsilon;
    if (!Advance(remaining) && !complete && !killed) complete = true;
}

}  // namespace detail

TweenSequence& TweenSequence::Add(detail::TweenStep step, double start, double length) {
    if (!m_state) return *this;
    step.start = start;
    // Join reads lastStart and Append reads duration: after a step of 0.25 s with one of 0.5 s
    // joined to it, the next Append starts at 0.5.
    m_state->lastStart = start;
    m_state->duration = std::max(m_state->duration, start + length);
    m_state->steps.push_back(std::move(step));
    return *this;
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (!m_state) return *this;
    const double length = tween.duration();
    detail::TweenStep step;
    step.tween = std::move(tween);
    return Add(std::move(step), m_state->duration, length);
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (!m_state) return *this;
    const double length = tween.duration();
    detail::TweenStep step;
    step.tween = std::move(tween);
    return Add(std::move(step), m_state->lastStart, length);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (!m_state) return *this;
    detail::TweenStep step;
    step.kind = detail::TweenStep::Kind::Interval;
    return Add(std::move(step), m_state->duration, std::max(seconds, 0.0f));
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (!m_state) return *this;
    detail::TweenStep step;
    step.kind = detail::TweenStep::Kind::Callback;
    step.callback = std::move(callback);
    return Add(std::move(step), m_state->duration, 0.0);
}

TweenSequence& TweenSequence::OnStart(std::function<void()> callback) {
    if (m_state) m_state->onStart = std::move(callback);
    return *this;
}

TweenSequence& TweenSequence::OnComplete(std::function<void()> callback) {
    if (m_state) m_state->onComplete = std::move(callback);
    return *this;
}

void TweenSequence::Kill(bool complete) {
    if (!m_state) return;
    if (complete) m_state->Finish();
    // After a kill that completed, both flags are set: IsComplete holds while IsActive does not.
    m_state->killed = true;
}

bool TweenSequence::IsActive() const { return m_state && !m_state->complete && !m_state->killed; }

}  // namespace pimo::platform
