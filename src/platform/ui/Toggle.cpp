/*
 * Holds an on/off value, mirrors it in the enabled state of a graphic, and flips it on a click
 * while interactable.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Graphic.hpp"

namespace pimo::platform {

void Toggle::SetIsOn(bool on) {
    // No event for an unchanged value, which also ends loops between toggles that set each other
    // to the same state.
    if (on == m_isOn) return;
    SetIsOnWithoutNotify(on);
    m_onValueChanged.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (m_graphic) m_graphic->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.RemapInPlace(m_graphic);
}

}  // namespace pimo::platform
