#pragma once
// A value from 0 to 1 along a bar, left to right. Its change event runs
// whenever the value changes, also when code sets it; SetValueWithoutNotify
// changes it silently. A press or drag on the bar sets the value at the
// pointer (drags start at once, with no threshold).
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo::platform {

class RectTransform;

class Slider final : public Selectable, public IDragHandler {
public:
    PIMO_COMPONENT(Slider)

    Slider() = default;
    Slider(const Slider& other)
        : Selectable(other), m_value(other.m_value), m_fillRect(other.m_fillRect), m_handleRect(other.m_handleRect) {}

    float value() const { return m_value; }
    // Clamped to 0..1.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    UiEvent<float>& onValueChanged() { return m_onValueChanged; }

    // The fill spans the bar up to the value; the handle sits at the value.
    RectTransform* fillRect() const { return m_fillRect; }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect; }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowValue();
    void SetFromPointer(const PointerEventData& event);

    float m_value = 0.0f;
    RectTransform* m_fillRect = nullptr;    // borrowed
    RectTransform* m_handleRect = nullptr;  // borrowed
    UiEvent<float> m_onValueChanged;
};

}  // namespace pimo::platform
