#pragma once
// Plays a Timeline on its object: the animation system moves the time on in
// the systems phase and calls each event once as the time passes it. Time
// runs on scaled time unless set to unscaled. Started before the systems
// phase of a frame, a sequence gains no time in that frame (events at 0 are
// called then).
#include <cstdint>

#include "platform/animation/Timeline.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

enum class SequencePlayState { Stopped, Playing, Paused };
// At the end: None stops and rewinds, Hold stays on the last moment (still
// playing), Loop starts again.
enum class SequenceWrapMode { None, Hold, Loop };
enum class SequenceTimeMode { Scaled, Unscaled };

class SequencePlayer : public Component {
public:
    PIMO_COMPONENT(SequencePlayer)

    SequencePlayer() = default;
    explicit SequencePlayer(TimelinePtr timeline);
    // A copy keeps the timeline and settings and starts stopped.
    SequencePlayer(const SequencePlayer& other);

    const TimelinePtr& timeline() const { return m_timeline; }
    // A new timeline stops the player; rebuild (or Play) before use.
    void SetTimeline(TimelinePtr timeline);

    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    SequenceWrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(SequenceWrapMode mode) { m_wrapMode = mode; }
    SequenceTimeMode timeMode() const { return m_timeMode; }
    void SetTimeMode(SequenceTimeMode mode) { m_timeMode = mode; }

    // Makes the player ready to play its timeline at once; false (and a
    // warning) without one.
    bool RebuildGraph();
    bool graphReady() const { return m_ready; }

    // Plays from the current time (the start when stopped); rebuilds if needed.
    void Play();
    void Pause();
    void Resume();
    // Stops and rewinds to 0; no events are called.
    void Stop();

    SequencePlayState state() const { return m_state; }
    bool isPlaying() const { return m_state == SequencePlayState::Playing; }
    double time() const { return m_time; }
    // Jumps without calling the events passed over.
    void SetTime(double seconds);
    double duration() const { return m_timeline ? m_timeline->duration() : 0.0; }

    // The animation system's step.
    void AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(double step);
    // Calls the events in the window; false when a handler stopped or restarted the player.
    bool FireEvents(double from, double to, bool inclusive);

    TimelinePtr m_timeline;
    bool m_playOnAwake = false;
    SequenceWrapMode m_wrapMode = SequenceWrapMode::None;
    SequenceTimeMode m_timeMode = SequenceTimeMode::Scaled;

    bool m_ready = false;
    SequencePlayState m_state = SequencePlayState::Stopped;
    double m_time = 0.0;
    bool m_fresh = true;  // events at the current time still due
    std::int64_t m_startedFrame = -1;
    std::uint64_t m_generation = 0;  // bumped on Play, Stop and SetTime
};

}  // namespace pimo::platform
