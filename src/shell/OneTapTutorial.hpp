#pragma once
// A screen tutorial whose first step ends on a tap on the overlay's dimmer or
// message panel; its other steps go on with a tap anywhere.
#include "platform/ui/UiEvent.hpp"
#include "shell/Tutorial.hpp"

namespace pimo {

class OneTapTutorial : public Tutorial {
public:
    void InitializeTutorialActions() override;
    // An interrupted tutorial leaves no listener on the shared overlay.
    void OnDisable() override;

protected:
    // A tap on the dimmer or the message: the first step is done.
    virtual void RectButtonListener() { stepCompleted = true; }

private:
    void DetachListeners();

    platform::UiEvent<>::ListenerId m_dimmerListener = 0;
    platform::UiEvent<>::ListenerId m_messageListener = 0;
};

}  // namespace pimo
