/*
 * Sets up step 0 of the tutorial: its Start hooks taps on the overlay's dimmer and message panel
 * to RectButtonListener, and both its End and OnDisable unhook them through DetachListeners.
 */
#include "shell/OneTapTutorial.hpp"

#include "platform/ui/Button.hpp"
#include "shell/TutorialDialogueScreen.hpp"

namespace pimo {

void OneTapTutorial::InitializeTutorialActions() {
    TutorialAction tap;
    tap.Start = [this](int) {
        if (!dialoguePopup) return;
        if (platform::Button* dimmer = dialoguePopup->DimmerRectButton())
            m_dimmerListener = dimmer->onClick().AddListener([this] { RectButtonListener(); });
        if (platform::Button* message = dialoguePopup->MessageRectButton())
            m_messageListener = message->onClick().AddListener([this] { RectButtonListener(); });
    };
    tap.End = [this](int) { DetachListeners(); };
    TutorialActions[0] = std::move(tap);
}

void OneTapTutorial::OnDisable() {
    Tutorial::OnDisable();
    DetachListeners();
}

void OneTapTutorial::DetachListeners() {
    if (dialoguePopup) {
        if (platform::Button* dimmer = dialoguePopup->DimmerRectButton()) dimmer->onClick().RemoveListener(m_dimmerListener);
        if (platform::Button* message = dialoguePopup->MessageRectButton())
            message->onClick().RemoveListener(m_messageListener);
    }
    // End and OnDisable can both get here for one step; clearing the ids keeps a later call from
    // passing on an id already given up.
    m_dimmerListener = m_messageListener = 0;
}

}  // namespace pimo
