#pragma once
// An on/off switch. Its change event runs whenever the value changes,
// also when code sets it; SetIsOnWithoutNotify changes it silently.
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo::platform {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    PIMO_COMPONENT(Toggle)

    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), m_isOn(other.m_isOn), m_graphic(other.m_graphic) {}

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }

    // The check mark: enabled exactly while the toggle is on.
    Graphic* graphic() const { return m_graphic; }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowState();

    bool m_isOn = false;
    Graphic* m_graphic = nullptr;  // borrowed
    UiEvent<bool> m_onValueChanged;
};

}  // namespace pimo::platform
