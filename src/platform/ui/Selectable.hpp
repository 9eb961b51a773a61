#pragma once
// Base of the controls the player operates (button, toggle, slider, dropdown,
// input field): the interactable switch and the graphic that shows the state.
// A control takes the press of a pointer (even while not interactable), so
// a press on it never reaches the objects above it in the tree.
#include "platform/scene/Component.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace pimo::platform {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other), m_interactable(other.m_interactable), m_targetGraphic(other.m_targetGraphic) {}

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Own switch, every canvas group above, and active and enabled.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return m_targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    // Between a press that it took while interactable and the release.
    bool isPressed() const { return m_pressed; }

    void RemapReferences(const CloneMap& map) override;

private:
    bool m_interactable = true;
    Graphic* m_targetGraphic = nullptr;  // borrowed, usually on the same object
    bool m_pressed = false;
};

}  // namespace pimo::platform
