/*
 * Samples a curve by finding the two keys around a time and blending them with a cubic. The search
 * needs keys_ sorted by time, so the constructor sorts and AddKey inserts in place, while the
 * factories build two keys and go through the constructor. Evaluate settles times outside the keys
 * itself and leaves Hermite a segment that contains t.
 */
#include "platform/math/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    // s runs from 0 to 1 across the segment. Tangents are slopes per time unit, so the sum below
    // scales them by span to match.
    const float s = (t - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys of equal time keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0. Linear(0, 0, 2, 10) has
    // slope 5, and at t = 1 the tangent terms cancel (1.25 - 1.25), leaving 5.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(t)) return keys_.front().value;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Keyframe& key) { return time < key.time; });
    // The early returns put t strictly between the first and last key times, so next is neither
    // begin() nor end(). Among keys of equal time the last one starts the segment, which makes a
    // jump.
    return Hermite(*(next - 1), *next, t);
}

std::size_t AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    const auto inserted = keys_.insert(at, key);  // may reallocate: take begin() after
    return static_cast<std::size_t>(inserted - keys_.begin());
}

std::size_t AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

float AnimationCurve::FirstKeyTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
float AnimationCurve::LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

}  // namespace pimo::platform
