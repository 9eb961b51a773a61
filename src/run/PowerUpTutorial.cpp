#include "run/PowerUpTutorial.hpp"

#include "core/GameLanguage.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PowerUpType.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/PowerHelmet.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "run/TutorialController.hpp"
#include "shell/TutorialDialogueScreen.hpp"

namespace pimo {

using platform::Routine;

namespace {

// The pickup behind a FriendshipPowerUsed report was a friend's power, not the bike or the helmet.
bool FriendshipPowerPickedUp() {
    if (PowerHelmet::ReportingPickup) return false;
    switch (FriendshipPowerUp::ActivatedPowerUpType) {
        case PowerUpType::Magnet:
        case PowerUpType::Nessa:
        case PowerUpType::Brumo:
        case PowerUpType::Zeph:
        case PowerUpType::Lulo: return true;
        default: return false;
    }
}

}  // namespace

PowerUpTutorial::PowerUpTutorial(const PowerUpTutorial& other)
    : Tutorial(other), magnetPickUI(other.magnetPickUI), magnetPickText(other.magnetPickText) {}

void PowerUpTutorial::RemapReferences(const platform::CloneMap& map) {
    Tutorial::RemapReferences(map);
    map.RemapInPlace(magnetPickUI);
    map.RemapInPlace(magnetPickText);
}

void PowerUpTutorial::SetDimmerActive(bool active) {
    if (platform::RectTransform* dimmer = dialoguePopup ? dialoguePopup->DimmerRect() : nullptr)
        dimmer->gameObject().SetActive(active);
}

void PowerUpTutorial::InitializeTutorialActions() {
    TutorialAction pick;
    pick.Start = [this](int) {
        if (dialoguePopup) dialoguePopup->Hide();
        StartRoutine(WaitForSwipeTutorial());
        SetDimmerActive(false);  // no dimmer over a run
        m_listener = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
            [this](DailyTaskType type, float value, bool singleRun, bool save) {
                DailyTaskMissionEventListener(type, value, singleRun, save);
            });
    };
    pick.End = [this](int) {
        if (dialoguePopup) dialoguePopup->Hide();
        SetDimmerActive(true);
        m_listener.Release();
    };
    TutorialActions[0] = std::move(pick);
}

void PowerUpTutorial::OnDisable() {
    Tutorial::OnDisable();
    // A run that ends before the pickup puts the overlay back as it was.
    if (m_listener.Active()) SetDimmerActive(true);
    m_listener.Release();
    if (magnetPickUI) magnetPickUI->SetActive(false);
}

Routine PowerUpTutorial::WaitForSwipeTutorial() {
    IGameplayManager* run = mainGameManager ? mainGameManager->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    TutorialController* controller =
        hero ? hero->transform().gameObject().GetComponent<TutorialController>() : nullptr;
    if (!controller) {
        stepCompleted = true;
        co_return;
    }
    if (magnetPickUI) {
        // Not while the HUD is being activated: its children are being walked.
        if (magnetPickUI->transform().parent()) {
            co_await platform::NextFrame();
            magnetPickUI->transform().SetParent(nullptr, true);
        }
        magnetPickUI->transform().SetLocalScale(platform::Vector3(1.0f));
        magnetPickUI->transform().SetPosition(kLabelPosition);
        magnetPickUI->SetActive(true);
    }
    if (magnetPickText && mainGameManager) magnetPickText->SetText(mainGameManager->language().GetText(LangID::LABEL_GENERAL_PICK));
    // The controller removes itself after the last trigger: gone counts as past.
    // (The predicate captures only plain pointers.)
    co_await platform::WaitUntil([hero] {
        const auto* c = hero->transform().gameObject().GetComponent<TutorialController>();
        return !c || c->tutorialStep() > kShowAfterStep;
    });
    if (dialoguePopup && !stepCompleted) dialoguePopup->Show();
}

void PowerUpTutorial::DailyTaskMissionEventListener(DailyTaskType type, float, bool, bool) {
    // Only a friend's power: the bike and the helmet report the same kind.
    if (type != DailyTaskType::FriendshipPowerUsed || !FriendshipPowerPickedUp()) return;
    if (magnetPickUI) magnetPickUI->SetActive(false);
    stepCompleted = true;
}

}  // namespace pimo
