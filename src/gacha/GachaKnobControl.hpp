#pragma once
// The zoomed machine's touch area (the gacha screen's `swipePanel`): a drag
// that starts on the knob turns it, following the finger round the knob's
// centre, and a turn of kSpinDegrees either way spins the machine; a knob let
// go before that springs back. A press held still elsewhere on the machine
// for kHoldSeconds shakes it until the finger lifts. A tap does neither.
#include <functional>
#include <optional>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace pimo {

class GachaKnobControl final : public platform::Component,
                               public platform::IPointerDownHandler,
                               public platform::IDragHandler,
                               public platform::IPointerUpHandler {
public:
    PIMO_COMPONENT(GachaKnobControl)

    static constexpr float kSpinDegrees = 80.0f;
    static constexpr float kHoldSeconds = 0.35f;
    // A press this far from where it began is a drag, not a hold.
    static constexpr float kHoldSlopPixels = 24.0f;
    // Presses within this share of the screen's height of the knob's centre take the knob.
    static constexpr float kKnobReach = 0.2f;
    // Degrees a second of the spring back.
    static constexpr float kSpringBack = 540.0f;

    // Set by the gacha screen. The knob's centre on the screen (pixels, origin bottom-left), when a machine shows.
    std::function<std::optional<platform::Vector2>()> knobPoint;
    // The knob's turn in degrees, clockwise as the player sees it: while dragged and as it springs back.
    std::function<void(float)> onAngle;
    // The drag turned the knob far enough: the spin.
    std::function<void()> onTurned;
    // A hold on the machine begins (true) or ends (false).
    std::function<void(bool)> onHold;

    float angle() const { return m_angle; }
    bool turning() const { return m_mode == Mode::Knob; }
    bool holding() const { return m_holding; }

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerUp(platform::PointerEventData& event) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Mode { None, Knob, Hold, Done };

    void SetAngle(float degrees);
    void EndHold();

    Mode m_mode = Mode::None;
    int m_pointer = 0;
    platform::Vector2 m_centre{0.0f};
    platform::Vector2 m_last{0.0f};
    platform::Vector2 m_pressPosition{0.0f};
    double m_pressTime = 0.0;
    float m_angle = 0.0f;
    bool m_holding = false;
};

}  // namespace pimo
