/*
 * Leads the player through four steps on the friendship screen by attaching a listener to the
 * control each step needs and setting stepCompleted when it has been used.
 * InitializeTutorialActions fills the step table; each Start prepares the controls and each End
 * takes its listener off again. The list is restricted in step 0 and freed by the pick in step 1,
 * so that state outlives a single step. OnDisable undoes whatever an interrupted run left behind:
 * lifted buttons, listeners, the locked scroll and the restricted list.
 */
#include "social/FriendshipTutorial.hpp"

#include <algorithm>

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "shell/TutorialDialogueScreen.hpp"
#include "social/FriendshipUI.hpp"

namespace pimo {

using platform::Button;
using platform::Routine;

// Copies the widget references but not the remembered parents, listener ids or flags. Those
// describe a run of the source object, so the copy starts with their defaults.
FriendshipTutorial::FriendshipTutorial(const FriendshipTutorial& other)
    : Tutorial(other),
      friendshipScrollRect(other.friendshipScrollRect),
      friendshipCraftButton(other.friendshipCraftButton),
      friendshipConfirmCraftButton(other.friendshipConfirmCraftButton),
      friendshipLuloButton(other.friendshipLuloButton) {}

// The copy constructor leaves these four pointing at the source's widgets; the map exchanges them
// for the clone's own.
void FriendshipTutorial::RemapReferences(const platform::CloneMap& map) {
    Tutorial::RemapReferences(map);
    map.RemapInPlace(friendshipScrollRect);
    map.RemapInPlace(friendshipCraftButton);
    map.RemapInPlace(friendshipConfirmCraftButton);
    map.RemapInPlace(friendshipLuloButton);
}

// A multiplier of 2 or more marks the tutorial as done. Without a running game manager nothing is
// marked.
void FriendshipTutorial::ExecutePreChecks() {
    IGameplayManager* run = mainGameManager ? mainGameManager->gameplayManager() : nullptr;
    if (!run || run->Multiplier() <= 1) return;
    // In memory only: the mark is stored with the next save of the session.
    auto& done = mainGameManager->playerSession().CompletedTutorials();
    // The search keeps the key from being listed twice when the check runs again.
    if (std::find(done.begin(), done.end(), sessionKey) == done.end()) done.push_back(sessionKey);
}

// Notes where both buttons live even before their steps start, so that PutBack in OnDisable has a
// parent to compare with.
void FriendshipTutorial::OnEnable() {
    Tutorial::OnEnable();
    if (friendshipCraftButton) {
        m_craftParent = friendshipCraftButton->transform().parent();
        m_craftSibling = friendshipCraftButton->transform().GetSiblingIndex();
    }
    if (friendshipConfirmCraftButton) {
        m_confirmParent = friendshipConfirmCraftButton->transform().parent();
        m_confirmSibling = friendshipConfirmCraftButton->transform().GetSiblingIndex();
    }
}

void FriendshipTutorial::OnDisable() {
    Tutorial::OnDisable();
    PutBack(friendshipCraftButton, m_craftParent, m_craftSibling);
    PutBack(friendshipConfirmCraftButton, m_confirmParent, m_confirmSibling);
    DetachAll();
    if (friendshipCraftButton) friendshipCraftButton->SetInteractable(true);
    // An interrupted scroll step leaves the list as it found it.
    if (friendshipScrollRect) friendshipScrollRect->SetHorizontal(true);
    // Freeing the list switches on all of its buttons, so it is done just when this tutorial
    // restricted them.
    if (m_listRestricted) SetListInteractable(false);
    // ScrollToEnd clears the flag when it reaches the end. A glide cut short would leave it set
    // and block the next one.
    m_scrolling = false;
}

// Ids go back to 0, the value that stands for no listener here.
void FriendshipTutorial::DetachAll() {
    if (friendshipScrollRect) friendshipScrollRect->onValueChanged().RemoveListener(m_scrollListener);
    if (friendshipLuloButton) friendshipLuloButton->onClick().RemoveListener(m_luloListener);
    if (friendshipCraftButton) friendshipCraftButton->onClick().RemoveListener(m_craftListener);
    if (friendshipConfirmCraftButton) friendshipConfirmCraftButton->onClick().RemoveListener(m_confirmListener);
    m_scrollListener = m_luloListener = m_craftListener = m_confirmListener = 0;
}

// False does not restore earlier states: it makes every button in the list pressable. The flag is
// set before the null test so that it records the request either way.
void FriendshipTutorial::SetListInteractable(bool onlyLulo) {
    m_listRestricted = onlyLulo;
    if (!friendshipScrollRect) return;
    for (Button* button : friendshipScrollRect->gameObject().GetComponentsInChildren<Button>(true))
        button->SetInteractable(!onlyLulo || button == friendshipLuloButton);
}

void FriendshipTutorial::KeepListClear() {
    // Nothing may cover the list while a step asks for it: its popups close and the
    // level-up button that opens them waits for its own step.
    if (FriendshipUI* screen = gameObject().GetComponent<FriendshipUI>()) {
        // The popups are tested first because both close calls play the closing sound, even when
        // nothing is open.
        if (screen->PopUpNotEnoughParts && screen->PopUpNotEnoughParts->activeSelf()) screen->ClosePopupNeedMoreParts();
        if (screen->IsCraftConfirmPopUpActive()) screen->CloseCraftConfirmationPopUp();
    }
    if (friendshipCraftButton) friendshipCraftButton->SetInteractable(false);
}

// The slot number is the step number. The lambdas hold `this`, and each Start keeps its listener
// id in a member for the matching End.
void FriendshipTutorial::InitializeTutorialActions() {
    TutorialAction scroll;
    scroll.Start = [this](int) {
        KeepListClear();
        // The End of this step leaves the restriction on; LuloButtonListener lifts it in the next
        // step, or OnDisable does if the run breaks off.
        SetListInteractable(true);
        if (friendshipScrollRect)
            m_scrollListener = friendshipScrollRect->onValueChanged().AddListener(
                [this](platform::Vector2) { FriendshipScrollRectListener(); });
    };
    scroll.End = [this](int) {
        if (friendshipScrollRect) friendshipScrollRect->onValueChanged().RemoveListener(m_scrollListener);
        m_scrollListener = 0;
    };
    TutorialActions[0] = std::move(scroll);

    TutorialAction pick;
    pick.Start = [this](int) {
        KeepListClear();
        if (friendshipLuloButton) m_luloListener = friendshipLuloButton->onClick().AddListener([this] { LuloButtonListener(); });
    };
    pick.End = [this](int) {
        if (friendshipLuloButton) friendshipLuloButton->onClick().RemoveListener(m_luloListener);
        m_luloListener = 0;
    };
    TutorialActions[1] = std::move(pick);

    TutorialAction craft;
    craft.Start = [this](int) {
        if (!friendshipCraftButton) return;
        // Taken again just before lifting, so the button returns to the place it had at this
        // moment and not the one seen in OnEnable.
        m_craftParent = friendshipCraftButton->transform().parent();
        m_craftSibling = friendshipCraftButton->transform().GetSiblingIndex();
        Lift(friendshipCraftButton);
        // KeepListClear switched this button off in the earlier steps.
        friendshipCraftButton->SetInteractable(true);
        m_craftListener = friendshipCraftButton->onClick().AddListener([this] { CraftButtonListener(); });
    };
    craft.End = [this](int) {
        PutBack(friendshipCraftButton, m_craftParent, m_craftSibling);
        if (friendshipCraftButton) friendshipCraftButton->onClick().RemoveListener(m_craftListener);
        m_craftListener = 0;
    };
    TutorialActions[2] = std::move(craft);

    TutorialAction confirm;
    // Unlike the craft step, the press does not finish this one: it starts a wait for the stored
    // level to rise.
    confirm.Start = [this](int) {
        if (!friendshipConfirmCraftButton) return;
        m_confirmParent = friendshipConfirmCraftButton->transform().parent();
        m_confirmSibling = friendshipConfirmCraftButton->transform().GetSiblingIndex();
        Lift(friendshipConfirmCraftButton);
        m_confirmListener =
            friendshipConfirmCraftButton->onClick().AddListener([this] { CraftConfirmButtonListener(); });
    };
    confirm.End = [this](int) {
        PutBack(friendshipConfirmCraftButton, m_confirmParent, m_confirmSibling);
        if (friendshipConfirmCraftButton) friendshipConfirmCraftButton->onClick().RemoveListener(m_confirmListener);
        m_confirmListener = 0;
    };
    TutorialActions[3] = std::move(confirm);
}

// m_scrolling admits one glide at a time, however often the scroll event fires.
void FriendshipTutorial::FriendshipScrollRectListener() {
    // The content moving toward the end of the list starts the glide there.
    if (m_scrolling || !friendshipScrollRect || friendshipScrollRect->velocity().x >= 0.0f) return;
    m_scrolling = true;
    StartRoutine(ScrollToEnd());
}

Routine FriendshipTutorial::ScrollToEnd() {
    // Horizontal dragging is off during the glide so the player cannot pull against it. It stays
    // off at the end until Lulo is picked or the tutorial is disabled.
    friendshipScrollRect->SetHorizontal(false);
    // At 0.3 per second a glide from 0.4 to 1 takes two seconds. A list already at its end skips
    // the loop and completes the step at once.
    while (friendshipScrollRect->horizontalNormalizedPosition() < 1.0f) {
        friendshipScrollRect->SetHorizontalNormalizedPosition(
            friendshipScrollRect->horizontalNormalizedPosition() + platform::Time::deltaTime() * kScrollRate);
        co_await platform::NextFrame();
    }
    m_scrolling = false;
    stepCompleted = true;
}

void FriendshipTutorial::LuloButtonListener() {
    stepCompleted = true;
    if (friendshipScrollRect) friendshipScrollRect->SetHorizontal(true);
    SetListInteractable(false);
}

void FriendshipTutorial::CraftConfirmButtonListener() { StartRoutine(WaitForLuloLevelUp()); }

// Polls the session, so a press whose level-up fails leaves the step open. Lulo's level 1 keeps
// waiting and 2 finishes it; a missing manager or record also keeps waiting.
Routine FriendshipTutorial::WaitForLuloLevelUp() {
    co_await platform::WaitUntil([this] {
        if (!mainGameManager) return false;
        for (const auto& entry : mainGameManager->playerSession().FriendshipLevelList())
            if (entry.index == kLuloIndex) return entry.level > 1;
        return false;
    });
    stepCompleted = true;
}

// Without a dialogue or a dimmer the button stays where it is, and PutBack then finds nothing to
// undo.
void FriendshipTutorial::Lift(Button* button) {
    platform::RectTransform* dimmer = dialoguePopup ? dialoguePopup->DimmerRect() : nullptr;
    if (button && dimmer) button->transform().SetParent(&dimmer->transform(), true);
}

// Does nothing when the button is already home, so a step's End and OnDisable may both call it.
void FriendshipTutorial::PutBack(Button* button, platform::Transform* parent, int sibling) {
    if (!button || !parent || button->transform().parent() == parent) return;
    button->transform().SetParent(parent, true);
    // The sibling position counts among the children of the new parent, so it is set after the
    // move.
    button->transform().SetSiblingIndex(sibling);
}

}  // namespace pimo
