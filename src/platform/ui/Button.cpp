/*
 * Runs the click listeners only while interactable, and finds the picture by a checked cast of the
 * target graphic.
 */
#include "platform/ui/Button.hpp"

#include "platform/ui/Image.hpp"

namespace pimo::platform {

Image* Button::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    m_onClick.Invoke();
}

}  // namespace pimo::platform
