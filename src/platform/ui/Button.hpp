#pragma once
// A control that runs its click listeners when it is clicked: by the UI
// dispatch (touch or mouse) while it is interactable, or by code through
// onClick().Invoke().
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo::platform {

class Image;

class Button final : public Selectable, public IPointerClickHandler {
public:
    PIMO_COMPONENT(Button)

    UiEvent<>& onClick() { return m_onClick; }
    // The target graphic as an image (the button's picture), if it is one.
    Image* image() const;

    void OnPointerClick(PointerEventData& event) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace pimo::platform
