/*
 * Plays a tutorial as a routine over a shared dialogue overlay. Enabling the component starts the
 * routine if the completion check allows it, and disabling stops it. Each step first lays out the
 * overlay, then waits for a press or for `stepCompleted`. Awake has to come first, because it
 * finds the manager and builds the key that the completion check compares. Completion is stored
 * only after the last step.
 */
#include "shell/Tutorial.hpp"

#include <algorithm>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/TutorialDialogueScreen.hpp"

namespace pimo {

using platform::RectTransform;
using platform::Routine;

// The key, manager, popup and running state stay at their defaults, so a copy taken in mid-run
// does not hold the source's routine.
Tutorial::Tutorial(const Tutorial& other) : Component(other), tutorialSettings(other.tutorialSettings) {}

void Tutorial::RemapReferences(const platform::CloneMap& map) {
    for (TutorialSetting& step : tutorialSettings) map.RemapInPlace(step.tutorialObject);
}

void Tutorial::Awake() {
    mainGameManager = IMainGameManager::Instance();
    // Renaming a concrete class changes this key, so sessions that list the old name no longer
    // count the tutorial as completed.
    sessionKey = std::string(TypeName());
    InitializeTutorialActions();
}

bool Tutorial::IsCompleted() const {
    if (!mainGameManager) return false;
    const auto& done = mainGameManager->playerSession().CompletedTutorials();
    return std::find(done.begin(), done.end(), sessionKey) != done.end();
}

void Tutorial::OnEnable() {
    ExecutePreChecks();
    if (!mainGameManager || mainGameManager->isInitializing() || IsPerformingTutorial || IsCompleted()) return;
    if (!dialoguePopup) {
        IUIManager* ui = mainGameManager->uiManager();
        // A failed lookup leaves the pointer null, so the next enabling searches again.
        dialoguePopup = ui ? ui->GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN) : nullptr;
        if (!dialoguePopup) {
            PimoDebugger::PrintWarning(sessionKey + ": no tutorial overlay, the tutorial waits for another time");
            return;
        }
    }
    m_routine = StartRoutine(PerformTutorial());
}

void Tutorial::OnDisable() {
    if (dialoguePopup) dialoguePopup->Hide();
    IsPerformingTutorial = false;
    if (m_running) StopRoutine(m_routine);
    m_running = false;
}

// The step index is also the key into `TutorialActions`. With three steps and an action at 1 only,
// steps 0 and 2 wait for a press and step 1 for `stepCompleted`. An empty step list is recorded as
// completed at once.
Routine Tutorial::PerformTutorial() {
    m_running = true;
    dialoguePopup->Show();
    IsPerformingTutorial = true;
    for (int index = 0; index < static_cast<int>(tutorialSettings.size()); ++index) {
        InitializeTutorialUIElements(index);
        const auto action = TutorialActions.find(index);
        if (action != TutorialActions.end()) {
            // Reset before Start, so that a Start which finishes the step immediately is not
            // overwritten and left waiting forever.
            stepCompleted = false;
            if (action->second.Start) action->second.Start(index);
            co_await platform::WaitUntil([this] { return stepCompleted; });
            if (action->second.End) action->second.End(index);
        } else {
            // A press in a later frame: the tap that opened the screen does not count.
            const auto laidOut = platform::Time::frameCount();
            co_await platform::WaitUntil(
                [laidOut] { return platform::Input::anyKeyDown() && platform::Time::frameCount() > laidOut; });
        }
        // Puts the next layout in a later frame than the event that ended this step: after a press
        // in frame 101, the next step is laid out in 102 and accepts presses from 103.
        co_await platform::NextFrame();
    }
    IsPerformingTutorial = false;
    dialoguePopup->Hide();
    m_running = false;
    if (mainGameManager) {
        // Added before saving, so the saved session includes it.
        mainGameManager->playerSession().CompletedTutorials().push_back(sessionKey);
        mainGameManager->SaveSession();
    }
}

void Tutorial::InitializeTutorialUIElements(int index) {
    if (!dialoguePopup || index < 0 || index >= static_cast<int>(tutorialSettings.size())) return;
    const TutorialSetting& step = tutorialSettings[static_cast<std::size_t>(index)];
    const GameLanguage* language = mainGameManager ? &mainGameManager->language() : nullptr;
    // An empty key or a missing language gives an empty string, which clears the previous step's
    // text instead of leaving it up.
    const auto text = [language](const std::string& key) {
        return language && !key.empty() ? language->GetText(key) : std::string();
    };

    if (RectTransform* panel = dialoguePopup->MessageRect()) {
        // Anchors go first because the size calls below work from the current anchors.
        panel->SetAnchorMax(step.dialoguePanelTopRightAnchor);
        panel->SetAnchorMin(step.dialoguePanelBottomLeftAnchor);
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, step.dialoguePanelSize.x);
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, step.dialoguePanelSize.y);
        panel->SetPivot(step.dialoguePanelPivot);
        panel->SetAnchoredPosition(step.dialoguePanelPosition);
    }
    if (RectTransform* dimmer = dialoguePopup->DimmerRect()) {
        dimmer->SetOffsetMax(step.dimmerTopRightOffset);
        dimmer->SetOffsetMin(step.dimmerBottomLeftOffset);
    }
    if (platform::Text* instruction = dialoguePopup->GuideHandInstructionText())
        instruction->SetText(text(step.guideHandInstruction));
    if (RectTransform* hand = dialoguePopup->GuideHandRect()) {
        hand->SetAnchorMax(step.guideHandTopRightAnchor);
        hand->SetAnchorMin(step.guideHandBottomLeftAnchor);
        hand->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, step.guideHandSize.x);
        hand->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, step.guideHandSize.y);
        hand->SetAnchoredPosition(step.guideHandPosition);
    }
    // The instruction text is a child of the hand, so hiding the hand hides both.
    dialoguePopup->SetMessageText(text(step.dialogueText));
    dialoguePopup->SetMessageImage(step.dialogueExpression);
    dialoguePopup->SetGuideHand(step.showGuideHand, step.guideHandDirection);
}

}  // namespace pimo
