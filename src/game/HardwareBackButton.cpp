/*
 * Answers one press of the back key by running down a fixed chain of cases and stopping at the
 * first that applies. Press handles start-up, blockers, the quit question and the quit offer
 * itself, then leaves the open screens to WalkPriorityList, which passes the settings screen on to
 * CloseSettings. No state is kept here between presses: each press looks again at which objects
 * are active, at the tutorial flag and at the State it was given. The order of the tests is
 * therefore the behaviour, and moving one changes which window closes first.
 */
#include "game/HardwareBackButton.hpp"

#include <span>
#include <string_view>

#include "account/PopupSignInLoadData.hpp"
#include "core/Paths.hpp"
#include "gacha/GachaponUI.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/Tutorial.hpp"
#include "run/ReviveUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuUI.hpp"
#include "economy/SelectCarUI.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CoinCollectorUpgradeUI.hpp"
#include "social/FriendshipUI.hpp"
#include "shell/SettingsUI.hpp"
#include "shell/Popup.hpp"

namespace pimo {

using platform::GameObject;

namespace {

// The result goes straight into Active or Child, which both read nullptr as "not there", so
// callers need no test of their own for a screen that was not made.
GameObject* ObjectAt(IUIManager& ui, std::string_view path) { return IChangeUI::ObjectOf(ui.FindUI(path)); }

// Asks for the state in the hierarchy: a window that is itself switched on below a hidden parent
// counts as closed.
bool Active(const GameObject* object) { return object && object->activeInHierarchy(); }

bool Active(IUIManager& ui, std::string_view path) { return Active(ObjectAt(ui, path)); }

// The child at `path` below `parent`, or nullptr.
GameObject* Child(const GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    platform::Transform* found = parent->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Deactivates the first active one of `paths` below `parent`; false when none is.
bool SetFirstActiveOff(const GameObject* parent, std::span<const std::string_view> paths) {
    // The order of `paths` decides. With the name editor and its confirmation both open, the first
    // press closes "NameChangeUI/NameChangeConfirmationUI" and leaves "NameChangeUI"; the next
    // press finds only the editor and closes that.
    for (std::string_view path : paths) {
        if (GameObject* child = Child(parent, path); Active(child)) {
            child->SetActive(false);
            return true;
        }
    }
    return false;
}

// The name and group editors, each confirmation before its editor.
constexpr std::string_view kEditors[] = {
    "NameChangeUI/NameChangeConfirmationUI", "NameChangeUI", "GroupChangeUI/GroupChangeConfirmationUI",
    "GroupChangeUI"};

}  // namespace

void HardwareBackButton::Press(IUIManager& ui, const State& state) {
    if (state.isInitializing) {
        CloseProfileEditors(ui);
        return;
    }
    // Tested before the quit question, so a press under a blocking popup changes nothing, even
    // when the question is open as well.
    if (Blocked(ui)) return;
    // A second press answers the quit question as No does.
    if (Active(ui, Paths::UI_POPUP_QUIT)) {
        if (auto* quit = dynamic_cast<Popup*>(ui.FindUI(Paths::UI_POPUP_QUIT)))
            quit->ClickBtnNegative();
        else
            ui.HideUI(Paths::UI_POPUP_QUIT);
        return;
    }
    // Must follow the test for an open quit question: the menu stays active below it, so the offer
    // would otherwise be made again instead of being answered.
    if (QuitOffered(ui, state)) {
        ui.ShowPopupQuit();
        return;
    }
    WalkPriorityList(ui);
}

void HardwareBackButton::CloseProfileEditors(IUIManager& ui) {
    // Leaves early unless the profile form exists as a screen; the editors are then looked up
    // below its "Container" child, while CloseSettings finds the same paths directly below the
    // settings screen.
    if (!ui.CheckUI<IChangeUI>(Paths::UI_ANALYTICAL)) return;
    SetFirstActiveOff(Child(ObjectAt(ui, Paths::UI_ANALYTICAL), "Container"), kEditors);
}

bool HardwareBackButton::Blocked(IUIManager& ui) {
    return Active(ui, Paths::UI_POPUP_DEVICE_FORCE_LOGOUT) || Active(ui, Paths::UI_POPUP_VERSION_UPDATE) ||
           Active(ui, Paths::UI_BLOCKER_SCREEN) || Active(ui, Paths::UI_POPUP_CHECK_CONNECTION) ||
           Tutorial::IsPerformingTutorial;
}

bool HardwareBackButton::QuitOffered(IUIManager& ui, const State& state) {
    // A run, a load or the result screen rules the offer out, and the press then goes on to the
    // priority list.
    if (state.isInitializingGameComponents || state.runGoingOn || Active(ui, Paths::UI_GAME_OVER)) return false;
    const auto* menu = dynamic_cast<MainMenuUI*>(ui.FindUI(Paths::UI_MAIN_MENU));
    if (!menu || !menu->isActive() || !Active(ui, Paths::UI_MAIN_MENU)) return false;
    for (std::string_view over :
         {Paths::UI_MAILBOX, Paths::UI_LEADERBOARD, Paths::UI_MISSIONS, Paths::UI_SETTINGS, Paths::UI_EULA})
        if (Active(ui, over)) return false;
    return true;
}

void HardwareBackButton::CloseSettings(IUIManager& ui) {
    const GameObject* settings = ObjectAt(ui, Paths::UI_SETTINGS);
    if (SetFirstActiveOff(settings, kEditors)) return;
    constexpr std::string_view kRedeem[] = {"RedeemCodeUI"};
    if (SetFirstActiveOff(settings, kRedeem)) return;
    // The settings screen is told that the sign-in or load failed before the popup goes, so
    // closing the popup by key ends the attempt as a failure.
    if (Active(ui, Paths::UI_POPUP_SIGN_IN_LOAD_DATA)) {
        if (auto* screen = dynamic_cast<SettingsUI*>(ui.FindUI(Paths::UI_SETTINGS)))
            screen->OnGamesServiceSignInOrLoadGameFailed();
        if (auto* popup = dynamic_cast<PopupSignInLoadData*>(ui.FindUI(Paths::UI_POPUP_SIGN_IN_LOAD_DATA)))
            popup->Hide();
        return;
    }
    if (Active(ui, Paths::UI_POPUP_SIGN_IN_CONFIRMATION)) {
        if (auto* popup = dynamic_cast<Popup*>(ui.FindUI(Paths::UI_POPUP_SIGN_IN_CONFIRMATION))) popup->Hide();
        return;
    }
    ui.HideUI(Paths::UI_SETTINGS);
}

void HardwareBackButton::WalkPriorityList(IUIManager& ui) {
    // Popups first: a press closes them (the redeem popup stays).
    for (std::string_view popup :
         {Paths::UI_POPUP_GENERIC_SECOND, Paths::UI_POPUP_GENERIC, Paths::UI_POPUP_REDEEM,
          Paths::UI_POPUP_NEED_MORE_COIN, Paths::UI_POPUP_NEED_MORE_DIAMOND, Paths::UI_POPUP_GACHACOIN_INSUFFICIENT,
          Paths::UI_POPUP_NO_INTERNET_SERVER, Paths::UI_POPUP_SUCCESS, Paths::UI_POPUP_ADS_NOT_AVAILABLE,
          Paths::UI_POPUP_CONFIRM_BUYING}) {
        if (!Active(ui, popup)) continue;
        // An active redeem popup still uses up the press: it is not hidden, and nothing below it
        // is reached.
        if (popup != Paths::UI_POPUP_REDEEM) ui.HideUI(popup);
        return;
    }
    // The privacy reader sits over whatever opened it.
    if (Active(ui, Paths::UI_EULA)) return ui.HideUI(Paths::UI_EULA);
    if (Active(ui, Paths::UI_SETTINGS)) return CloseSettings(ui);
    // The revive offer: back declines it.
    if (Active(ui, Paths::UI_REVIVE)) {
        if (auto* revive = dynamic_cast<ReviveUI*>(ui.FindUI(Paths::UI_REVIVE))) revive->RefuseRevive();
        return;
    }
    // Screens over the menu and the result screen.
    for (std::string_view screen : {Paths::UI_MAILBOX, Paths::UI_LEADERBOARD, Paths::UI_MISSIONS, Paths::UI_GAME_OVER}) {
        if (!Active(ui, screen)) continue;
        ui.HideUI(screen);
        return;
    }
    // Looked up early because two places need it: the zoomed view, which goes before the screens
    // below, and the end of the list.
    auto* gacha = dynamic_cast<GachaponUI*>(ui.FindUI(Paths::UI_GACHAPON));
    const bool gachaActive = Active(ui, Paths::UI_GACHAPON);
    if (gacha && gachaActive && gacha->BackButtonZoomShown()) return gacha->BackButtonZoomFunction();
    if (Active(ui, Paths::UI_SUPER_CAR)) {
        if (auto* car = dynamic_cast<SelectCarUI*>(ui.FindUI(Paths::UI_SUPER_CAR)))
            car->OnBackButtonPress();
        else
            ui.HideUI(Paths::UI_SUPER_CAR);
        return;
    }
    if (Active(ui, Paths::UI_INVENTORY)) return ui.HideUI(Paths::UI_INVENTORY);

    // The friendship, costume and shop screens may go on to the gacha screen below them.
    if (Active(ui, Paths::UI_FRIENDSHIP)) {
        auto* friendship = dynamic_cast<FriendshipUI*>(ui.FindUI(Paths::UI_FRIENDSHIP));
        if (friendship && friendship->IsCraftConfirmPopUpActive()) return friendship->CloseCraftConfirmationPopUp();
        if (friendship && Active(friendship->PopUpNotEnoughParts)) return friendship->ClosePopupNeedMoreParts();
        // No return here, so one press can close two levels. With friendship over the gacha screen
        // and nothing else open, it hides friendship, reaches the end of the list, hides the gacha
        // screen and shows the main menu.
        ui.HideUI(Paths::UI_FRIENDSHIP);
    }
    if (Active(ui, Paths::UI_CHARACTER_SELECT)) {
        auto* costume = dynamic_cast<CharacterSelectUI*>(ui.FindUI(Paths::UI_CHARACTER_SELECT));
        if (costume && Active(costume->_showpopupnotenoughlevel)) return costume->ClosePopupNotEnoughLevel();
        // With the shop open too, the shop closes first and the costume screen stays for the next
        // press.
        if (Active(ui, Paths::UI_SHOP)) return ui.HideUI(Paths::UI_SHOP);
        ui.HideUI(Paths::UI_CHARACTER_SELECT);
    }
    if (Active(ui, Paths::UI_SHOP)) {
        if (Active(ui, Paths::UI_POPUP_SHOP))
            ui.HideUI(Paths::UI_POPUP_SHOP);
        else if (Active(ui, Paths::UI_SHOP_POPUP_ADS))
            ui.HideUI(Paths::UI_SHOP_POPUP_ADS);
        else
            return ui.HideUI(Paths::UI_SHOP);
    }

    // Last, the gacha screen and its coin jar upgrade.
    if (!Active(ui, Paths::UI_GACHAPON)) return;
    if (Active(ui, Paths::UI_COINCOLLECTOR)) {
        auto* upgrade = dynamic_cast<CoinCollectorUpgradeUI*>(ui.FindUI(Paths::UI_COINCOLLECTOR));
        if (upgrade && upgrade->needMorePartsShown())
            upgrade->ClosePopupNeedMoreParts();
        else
            ui.HideUI(Paths::UI_COINCOLLECTOR);
        return;
    }
    // A true result ends the press with the gacha screen still up; otherwise the screen gives way
    // to the main menu.
    if (gacha && gacha->disableGachaUI()) return;
    ui.HideUI(Paths::UI_GACHAPON);
    ui.ShowUI(Paths::UI_MAIN_MENU);
}

}  // namespace pimo
