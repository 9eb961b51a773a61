#pragma once
// A keyframed float curve: cubic Hermite between keys, held flat outside them.
#include <cstddef>
#include <vector>

namespace pimo::platform {

// One key: value at time, with the slopes (value per time unit) arriving at
// and leaving the key. An infinite slope holds the previous value (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);
    // Smooth start and stop (zero tangents) from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Value at time t: the first or last key's value outside the keys, 0 with
    // no keys, the only value with one key.
    float Evaluate(float t) const;

    // Inserts keeping time order (after keys of equal time); returns its index.
    std::size_t AddKey(const Keyframe& key);
    // A key with flat (zero) tangents.
    std::size_t AddKey(float time, float value);
    // Ignores an index out of range.
    void RemoveKey(std::size_t index);

    std::size_t KeyCount() const { return keys_.size(); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Key by index; the index must be below KeyCount().
    const Keyframe& Key(std::size_t index) const { return keys_[index]; }
    // 0 for an empty curve.
    float FirstKeyTime() const;
    float LastKeyTime() const;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace pimo::platform
