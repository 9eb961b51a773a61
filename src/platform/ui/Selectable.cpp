/*
 * Decides whether a control may be operated and remembers whether it is being pressed.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/scene/CloneMap.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"

namespace pimo::platform {

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// Interactability is sampled at the press, so a control enabled while the pointer is already down
// does not count as pressed.
void Selectable::OnPointerDown(PointerEventData&) { m_pressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { m_pressed = false; }

void Selectable::RemapReferences(const CloneMap& map) { map.RemapInPlace(m_targetGraphic); }

}  // namespace pimo::platform
