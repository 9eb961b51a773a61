/*
 * Describes animations of a rectangle and supplies their easing curves. The factories only fill in
 * a getter, a setter, a value and a duration; nothing moves while they run. Sequence creates
 * shared state and registers it with the TweenSystem.
 */
#include "platform/ui/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/TweenSequence.hpp"
#include "platform/ui/TweenSystem.hpp"

namespace pimo::platform {

float Tween::Evaluate(Ease ease, float t) {
    // Times outside 0..1 hold the end values instead of running on along the sine.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            // Slow at both ends: t = 0.25 gives about 0.146 and t = 0.5 gives 0.5.
            return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    }
    return t;
}

Tween Tween::SizeDeltaTo(RectTransform& rect, const Vector2& sizeDelta, float seconds, Ease ease) {
    Tween tween;
    tween.m_target = &rect;
    // The lambdas hold a reference, so the rectangle must still exist whenever either is called.
    tween.m_get = [&rect] { return rect.sizeDelta(); };
    tween.m_set = [&rect](const Vector2& v) { rect.SetSizeDelta(v); };
    tween.m_value = sizeDelta;
    tween.m_seconds = std::max(seconds, 0.0f);
    tween.m_ease = ease;
    return tween;
}

Tween Tween::SizeDeltaBy(RectTransform& rect, const Vector2& change, float seconds, Ease ease) {
    Tween tween = SizeDeltaTo(rect, change, seconds, ease);
    // Marks the stored value as a change, not a size to end at.
    tween.m_relative = true;
    return tween;
}

Tween Tween::HeightBy(RectTransform& rect, float change, float seconds, Ease ease) {
    // The zero x change leaves the width out of it.
    return SizeDeltaBy(rect, {0.0f, change}, seconds, ease);
}

Tween Tween::AnchoredPositionTo(RectTransform& rect, const Vector2& position, float seconds, Ease ease) {
    Tween tween;
    tween.m_target = &rect;
    tween.m_get = [&rect] { return rect.anchoredPosition(); };
    tween.m_set = [&rect](const Vector2& v) { rect.SetAnchoredPosition(v); };
    tween.m_value = position;
    tween.m_seconds = std::max(seconds, 0.0f);
    tween.m_ease = ease;
    return tween;
}

TweenSequence Tween::Sequence() {
    auto state = std::make_shared<detail::TweenSequenceState>();
    // The system and the returned handle are given the same state, so steps added through the
    // handle after this call belong to the registered sequence.
    TweenSystem::Instance().Add(state);
    return TweenSequence(state);
}

}  // namespace pimo::platform
