#include "platform/animation/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : m_name(std::move(name)), m_length(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      m_loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::isfinite(event.time) ? std::clamp(event.time, 0.0f, m_length) : 0.0f;
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AddEvent(AnimationEvent{time, std::move(functionName), std::move(stringParameter)});
}

}  // namespace pimo::platform
