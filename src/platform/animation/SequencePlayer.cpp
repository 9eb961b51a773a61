/*
 * Moves a timeline's clock on at each AdvanceFrame call and sends the messages that fall due.
 * Advance cuts the step at the timeline's end and applies the wrap mode, while FireEvents sends
 * the events of each piece. Handlers may call back into the player, so Stop, SetTime and Play from
 * stopped bump m_generation, and a pass that sees the count change gives up without writing its
 * own time. m_fresh tells whether an event exactly at m_time is still due.
 */
#include "platform/animation/SequencePlayer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

namespace {
constexpr double kEpsilon = 1e-6;
// Limits the wraps in one step: a 0.01 second loop given a 1 second step runs 64 passes and drops
// the rest.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

SequencePlayer::SequencePlayer(TimelinePtr timeline) : m_timeline(std::move(timeline)) {}

SequencePlayer::SequencePlayer(const SequencePlayer& other)
    : Component(other),
      m_timeline(other.m_timeline),
      m_playOnAwake(other.m_playOnAwake),
      m_wrapMode(other.m_wrapMode),
      m_timeMode(other.m_timeMode) {}

void SequencePlayer::SetTimeline(TimelinePtr timeline) {
    Stop();
    m_timeline = std::move(timeline);
    m_ready = false;
}

bool SequencePlayer::RebuildGraph() {
    if (!m_timeline) {
        Log::Warning("SequencePlayer on \"" + gameObject().name() + "\": no timeline to build");
        m_ready = false;
        return false;
    }
    m_ready = true;
    return true;
}

void SequencePlayer::Play() {
    if (!m_ready && !RebuildGraph()) return;
    if (m_state == SequencePlayState::Playing) return;
    // A paused player skips this, since setting m_fresh would call the events at m_time a second
    // time.
    if (m_state == SequencePlayState::Stopped) {
        m_fresh = true;
        ++m_generation;
    }
    m_state = SequencePlayState::Playing;
    m_startedFrame = Time::frameCount();
}

void SequencePlayer::Pause() {
    if (m_state == SequencePlayState::Playing) m_state = SequencePlayState::Paused;
}

void SequencePlayer::Resume() {
    if (m_state == SequencePlayState::Paused) m_state = SequencePlayState::Playing;
}

void SequencePlayer::Stop() {
    m_state = SequencePlayState::Stopped;
    m_time = 0.0;
    m_fresh = true;
    ++m_generation;
}

void SequencePlayer::SetTime(double seconds) {
    m_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, duration()) : 0.0;
    m_fresh = true;
    ++m_generation;
}

bool SequencePlayer::FireEvents(double from, double to, bool inclusive) {
    // After a step from 1.0 to 1.1 an event at 1.1 has been called, as it lies below to +
    // kEpsilon; the next step looks only above 1.1 + kEpsilon and skips it. A fresh start puts the
    // bound just below from, so that event counts.
    const double lo = inclusive ? from - kEpsilon : from + kEpsilon;
    const double hi = to + kEpsilon;
    const std::uint64_t generation = m_generation;
    for (const TimelineEvent& e : m_timeline->events()) {
        if (e.time <= lo) continue;
        if (e.time > hi) break;
        GameObject* target = &gameObject();
        if (!e.target.empty()) {
            Transform* found = transform().Find(e.target);
            target = found ? &found->gameObject() : nullptr;
        }
        if (!target) {
            Log::Warning("SequencePlayer on \"" + gameObject().name() + "\": no object \"" + e.target + "\" for \"" +
                         e.method + "\"");
        } else {
            target->SendMessage(e.method, e.argument);
        }
        // The state alone would miss a handler that calls Stop and then Play; the generation shows
        // it. The test comes before the loop moves on because SetTimeline in a handler may free
        // the list being walked.
        if (m_generation != generation || m_state != SequencePlayState::Playing) return false;
    }
    return true;
}

void SequencePlayer::Advance(double step) {
    if (!m_timeline) return;
    const double length = duration();
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        const double from = m_time;
        const double to = from + step;
        const bool fresh = m_fresh;
        const double end = std::min(to, length);
        if (!FireEvents(from, end, fresh)) return;
        m_fresh = false;
        if (to + kEpsilon < length) {
            m_time = to;
            return;
        }
        // The end is reached.
        switch (m_wrapMode) {
            case SequenceWrapMode::Hold:
                m_time = length;
                return;
            case SequenceWrapMode::None:
                Stop();
                return;
            case SequenceWrapMode::Loop:
                // With no length the step would never shrink. m_fresh stays false here, so events
                // at 0 are not called again each frame.
                if (length <= 0.0) {
                    m_time = 0.0;
                    return;
                }
                // With length 2.0, a step of 0.3 from 1.9 calls events up to 2.0, then carries 0.2
                // into a fresh pass from 0.
                step = std::max(0.0, to - length);
                m_time = 0.0;
                m_fresh = true;
                break;
        }
    }
}

void SequencePlayer::AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) {
    if (m_state != SequencePlayState::Playing) return;
    double step = m_timeMode == SequenceTimeMode::Scaled ? scaledDeltaTime : unscaledDeltaTime;
    if (m_startedFrame == Time::frameCount()) step = 0.0;
    Advance(std::max(0.0, step));
}

void SequencePlayer::OnEnable() {
    AnimationSystem::Instance().Register(*this);
    if (m_playOnAwake && m_timeline) {
        // Enabling the object again starts the sequence over from 0, even if it was part way
        // through.
        Stop();
        Play();
    }
}

void SequencePlayer::OnDisable() { AnimationSystem::Instance().Unregister(*this); }

}  // namespace pimo::platform
