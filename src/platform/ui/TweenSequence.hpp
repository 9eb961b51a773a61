#pragma once
// Tweens, pauses and callbacks in a timeline: Append puts a step after
// everything so far, Join runs it together with the step added last. The
// sequence starts in the first systems phase after it is made (this frame's,
// when made before it): the start callback runs, then every systems phase
// advances it by the scaled frame time. When its time is up the tweens are
// at their end values and the completion callback runs. Kill stops it
// without further callbacks (or, asked to complete, jumps to the end and
// completes). A sequence whose tween target is destroyed stops silently.
//
// TweenSequence is a handle; copies refer to the same sequence.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Tween.hpp"

namespace pimo::platform {

namespace detail {
struct TweenStep {
    enum class Kind { Tween, Interval, Callback };
    Kind kind = Kind::Tween;
    double start = 0.0;  // seconds from the sequence start
    Tween tween;
    std::function<void()> callback;
    bool begun = false;
    bool done = false;
    Vector2 from{0.0f}, to{0.0f};
};

struct TweenSequenceState {
    std::vector<TweenStep> steps;
    double lastStart = 0.0;  // where the last added step starts (for Join)
    double duration = 0.0;
    double elapsed = 0.0;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    bool started = false;
    bool complete = false;
    bool killed = false;

    // Advances by `seconds`; false once the sequence is over.
    bool Advance(double seconds);
    // Puts every tween at its end value and runs the callbacks not yet run.
    void Finish();
};
}  // namespace detail

class TweenSequence {
public:
    TweenSequence() = default;

    TweenSequence& Append(Tween tween);
    TweenSequence& Join(Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& OnStart(std::function<void()> callback);
    TweenSequence& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    // Made and neither complete nor killed.
    bool IsActive() const;
    bool IsComplete() const { return m_state && m_state->complete; }
    bool IsStarted() const { return m_state && m_state->started; }
    float Duration() const { return m_state ? static_cast<float>(m_state->duration) : 0.0f; }
    float Elapsed() const { return m_state ? static_cast<float>(m_state->elapsed) : 0.0f; }

private:
    friend class Tween;
    explicit TweenSequence(std::shared_ptr<detail::TweenSequenceState> state) : m_state(std::move(state)) {}
    TweenSequence& Add(detail::TweenStep step, double start, double length);

    std::shared_ptr<detail::TweenSequenceState> m_state;
};

}  // namespace pimo::platform
