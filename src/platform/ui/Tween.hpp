#pragma once
// One animated change of a widget value over time (a size change), for use
// in a TweenSequence:
//   Tween::Sequence()
//       .OnStart([&] { header.SetInteractable(false); })
//       .Append(Tween::HeightBy(row, 200, 0.25f, Ease::OutSine))
//       .Join(Tween::HeightBy(container, 200, 0.25f, Ease::OutSine))
//       .OnComplete([&] { header.SetInteractable(true); });
// A relative tween ("By") reads its start value when its step begins.
#include <functional>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

class Component;
class RectTransform;
class TweenSequence;
namespace detail {
struct TweenSequenceState;
}

enum class Ease { Linear, InSine, OutSine, InOutSine };

class Tween {
public:
    // Eased progress for linear progress t in 0..1.
    static float Evaluate(Ease ease, float t);

    static Tween SizeDeltaTo(RectTransform& rect, const Vector2& sizeDelta, float seconds, Ease ease = Ease::Linear);
    static Tween SizeDeltaBy(RectTransform& rect, const Vector2& change, float seconds, Ease ease = Ease::Linear);
    // The height (size delta y) by `change`.
    static Tween HeightBy(RectTransform& rect, float change, float seconds, Ease ease = Ease::Linear);
    static Tween AnchoredPositionTo(RectTransform& rect, const Vector2& position, float seconds,
                                    Ease ease = Ease::Linear);

    // A new sequence; it starts playing in the next systems phase of the frame loop.
    static TweenSequence Sequence();

    float duration() const { return m_seconds; }

private:
    friend class TweenSequence;
    friend struct detail::TweenSequenceState;

    Weak<Component> m_target;  // the tween stops its sequence when the target is gone
    std::function<Vector2()> m_get;
    std::function<void(const Vector2&)> m_set;
    Vector2 m_value{0.0f};
    bool m_relative = false;
    float m_seconds = 0.0f;
    Ease m_ease = Ease::Linear;
};

}  // namespace pimo::platform
