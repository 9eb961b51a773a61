/*
 * Keeps a value in 0..1, shows it through the anchors of a fill and a handle, and sets it from the
 * pointer. Presses and drags go through SetFromPointer into SetValue, which stores and shows the
 * value before listeners run.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>

#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

void Slider::SetValue(float value) {
    // Clamped before the comparison, so asking for 1.5 while at 1 raises no event.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_value) return;
    SetValueWithoutNotify(value);
    m_onValueChanged.Invoke(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    ShowValue();
}

void Slider::ShowValue() {
    // Only the x anchors follow the value; the y anchors are read back and kept as laid out.
    if (m_fillRect) m_fillRect->SetAnchors({0.0f, m_fillRect->anchorMin().y}, {m_value, m_fillRect->anchorMax().y});
    if (m_handleRect)
        m_handleRect->SetAnchors({m_value, m_handleRect->anchorMin().y}, {m_value, m_handleRect->anchorMax().y});
}

void Slider::SetFromPointer(const PointerEventData& event) {
    // The bar is the handle's (or the fill's) parent rectangle, else the slider's own.
    RectTransform* bar = nullptr;
    if (m_handleRect) bar = m_handleRect->parentRect();
    if (!bar && m_fillRect) bar = m_fillRect->parentRect();
    if (!bar) bar = gameObject().GetComponent<RectTransform>();
    if (!bar) return;
    Vector2 local;
    if (!bar->ScreenPointToLocal(event.position, local)) return;
    const UiRect r = bar->rect();
    // An unsized bar would make the division below meaningless.
    if (r.width <= 0.0f) return;
    // With a left edge of -100 and a width of 200, a pointer at 50 gives 150 / 200 = 0.75.
    // Pointers past either end are clamped by SetValue.
    SetValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.RemapInPlace(m_fillRect);
    map.RemapInPlace(m_handleRect);
}

}  // namespace pimo::platform
