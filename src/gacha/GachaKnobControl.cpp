#include "gacha/GachaKnobControl.hpp"

#include <cmath>

#include "platform/engine/Time.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// Fingers closer than this to the knob's centre turn nothing: the angle there jumps.
constexpr float kDeadPixels = 12.0f;

float Degrees(const Vector2& v) { return glm::degrees(std::atan2(v.y, v.x)); }

}  // namespace

void GachaKnobControl::OnEnable() {
    m_mode = Mode::None;
    m_holding = false;
    SetAngle(0.0f);
}

void GachaKnobControl::OnDisable() {
    EndHold();
    m_mode = Mode::None;
}

void GachaKnobControl::OnPointerDown(platform::PointerEventData& event) {
    if (m_mode != Mode::None) return;  // one finger at a time
    m_pointer = event.pointerId;
    m_pressPosition = event.position;
    m_last = event.position;
    m_pressTime = platform::Time::time();
    const std::optional<Vector2> knob = knobPoint ? knobPoint() : std::nullopt;
    const float reach = kKnobReach * static_cast<float>(platform::Screen::height());
    if (knob && glm::length(event.position - *knob) <= reach) {
        m_centre = *knob;
        m_mode = Mode::Knob;
    } else {
        m_mode = Mode::Hold;
    }
}

void GachaKnobControl::OnDrag(platform::PointerEventData& event) {
    if (event.pointerId != m_pointer) return;
    if (m_mode == Mode::Hold && !m_holding && glm::length(event.position - m_pressPosition) > kHoldSlopPixels) {
        m_mode = Mode::Done;  // a drag off the knob: neither a turn nor a hold
        return;
    }
    if (m_mode != Mode::Knob) return;
    const Vector2 from = m_last - m_centre;
    const Vector2 to = event.position - m_centre;
    m_last = event.position;
    if (glm::length(from) < kDeadPixels || glm::length(to) < kDeadPixels) return;
    float step = Degrees(from) - Degrees(to);  // clockwise on a y-up screen
    if (step > 180.0f) step -= 360.0f;
    if (step < -180.0f) step += 360.0f;
    SetAngle(m_angle + step);
    if (std::abs(m_angle) >= kSpinDegrees) {
        m_mode = Mode::Done;
        if (onTurned) onTurned();
    }
}

void GachaKnobControl::OnPointerUp(platform::PointerEventData& event) {
    if (event.pointerId != m_pointer) return;
    EndHold();
    m_mode = Mode::None;
}

void GachaKnobControl::Update() {
    if (m_mode == Mode::Hold && !m_holding && platform::Time::time() - m_pressTime >= kHoldSeconds) {
        m_holding = true;
        if (onHold) onHold(true);
    }
    // A knob let go short of a spin turns back.
    if (m_mode == Mode::None && m_angle != 0.0f) {
        const float back = kSpringBack * platform::Time::deltaTime();
        SetAngle(std::abs(m_angle) <= back ? 0.0f : m_angle - std::copysign(back, m_angle));
    }
}

void GachaKnobControl::SetAngle(float degrees) {
    m_angle = degrees;
    if (onAngle) onAngle(degrees);
}

void GachaKnobControl::EndHold() {
    if (!m_holding) return;
    m_holding = false;
    if (onHold) onHold(false);
}

}  // namespace pimo
