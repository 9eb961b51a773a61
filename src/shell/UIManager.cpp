/*
 * Owns the table of 2D screens and routes show, hide and destroy requests to them by path.
 * SetMainGameManager must come first: it stores the game manager and creates the start-up screens,
 * and InitializeAllUI refuses to run without it. The order in which screens are created is also
 * their drawing order, because each new one becomes the root's last child, and BringToFront
 * corrects it for screens made early. The manager also sets the opacity and touch handling of the
 * whole 2D root through its canvas group.
 */
#include "shell/UIManager.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/AsyncOperation.hpp"
#include "platform/app/GC.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/IMainMenu.hpp"
#include "shell/ScreenInstantiation.hpp"
#include "shell/UIParticleSystem.hpp"
#include "core/IGameOver.hpp"
#include "shell/TutorialUITitle.hpp"

namespace pimo {

using platform::GameObject;
using platform::Routine;

namespace {

// The local static is built on first use and lives until the program ends, so GetLanguage can hand
// out a reference to it.
const GameLanguage& EmptyLanguage() {
    static const GameLanguage empty = GameLanguage::CreateDebug("EN");
    return empty;
}

}  // namespace

void UIManager::SetMainGameManager(IMainGameManager& gm) {
    // Stored before any screen is created, so that a screen asking this manager for the game
    // manager or the language while it is being set up gets the real one.
    m_mainGameManager = &gm;
    m_canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();

    InitiateUI<IChangeUI>(Paths::UI_TOS_SCREEN);
    InitiateUI<IChangeUI>(Paths::UI_ANALYTICAL);
    InitiateUI<IChangeUI>(Paths::UI_PROLOGUE_ANIMATION);
    InitiateUI<IChangeUI>(Paths::UI_LOADING_SCREEN);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_VERSION_UPDATE);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_VERSION_UPDATE_SECOND);
    InitiateUI<IChangeUI>(Paths::UI_CONNECTION_TIMEOUT);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_CHECK_CONNECTION);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_GENERIC);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_SOCIAL_WARNING);
    // Screens are created inactive; this one and the debug screen are switched on at once.
    Activate(InitiateUI<FadeScreenUI>(Paths::UI_FADE_SCREEN));
    if constexpr (platform::Application::isDevelopmentBuild) Activate(InitiateUI<IChangeUI>(Paths::UI_DEBUG));
}

// The body has no co_await, so once started it creates every screen in one go, without a frame in
// between. The sequence of calls sets what covers what; a new screen should be inserted at the
// depth where it has to be drawn.
Routine UIManager::InitializeAllUI() {
    if (!m_mainGameManager) {
        PimoDebugger::PrintError("InitializeAllUI: no game manager bound");
        co_return;
    }
    InitiateUI<IMainMenu>(Paths::UI_MAIN_MENU);
    InitializeGameOver();
    InitiateUI<IChangeUI>(Paths::UI_GACHAPON);
    InitiateUI<IChangeUI>(Paths::UI_GAMEPLAY);
    InitiateUI<IChangeUI>(Paths::UI_COUNTDOWN);
    // With the tutorial finished these two screens are not created, so FindUI has nothing to
    // return for their paths and ShowUI only logs.
    if (!m_mainGameManager->playerSession().TutorialFinished()) {
        InitiateUI<IChangeUI>(Paths::UI_TUTORIAL);
        // The banner starts switched off; the title's own Update turns it on when a run is in
        // play.
        if (auto* title = InitiateUI<TutorialUITitle>(Paths::UI_TUTORIAL_TITLE); title && title->group)
            title->group->SetActive(false);
    }
    InitiateUI<IChangeUI>(Paths::UI_CHARACTER_SELECT_3D);
    InitiateUI<IChangeUI>(Paths::UI_FRIENDSHIP_3D);
    InitiateUI<IChangeUI>(Paths::UI_SHOP_3D);
    InitiateUI<IChangeUI>(Paths::UI_GAME_OVER_3D);
    InitiateUI<IChangeUI>(Paths::UI_GAME_BOSS);
    InitiateUI<IChangeUI>(Paths::UI_PAUSE);
    InitiateUI<IChangeUI>(Paths::UI_REVIVE);
    InitiateUI<IChangeUI>(Paths::UI_FRIENDSHIP);
    InitiateUI<IChangeUI>(Paths::UI_CHARACTER_SELECT);
    InitiateUI<IChangeUI>(Paths::UI_SHOP);
    InitiateUI<IChangeUI>(Paths::UI_INVENTORY);
    InitiateUI<IChangeUI>(Paths::UI_SUPER_CAR);
    InitiateUI<IChangeUI>(Paths::UI_CURRENCY);
    InitiateUI<IChangeUI>(Paths::UI_SETTINGS);
    InitiateUI<IChangeUI>(Paths::UI_MAILBOX);
    InitiateUI<IChangeUI>(Paths::UI_LEADERBOARD);
    InitiateUI<IChangeUI>(Paths::UI_LEADERBOARD_REWARD);
    InitiateUI<IChangeUI>(Paths::UI_MISSIONS);
    InitiateUI<IChangeUI>(Paths::UI_COINCOLLECTOR);
    InitiateUI<IChangeUI>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
    InitiateUI<IChangeUI>(Paths::UI_QUEUED_NOTIFICATIONS);
    InitiateUI<IChangeUI>(Paths::UI_SHOP_POPUP_ADS);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_NO_INTERNET_SERVER);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_CHECK_VERSION);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_CONFIRM_BUYING);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_MAINTENANCE);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_NEED_MORE_DIAMOND);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_NEED_MORE_COIN);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_QUIT);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_REPORT_BUG);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_STORAGE_FULL);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_SUCCESS);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_SHOP);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_GACHACOIN_INSUFFICIENT);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_ADS_NOT_AVAILABLE);
    // This popup dates from binding and so lies beneath all the screens created above. It is
    // raised here, before the second generic popup is created, which therefore still covers it.
    BringToFront(Paths::UI_POPUP_GENERIC);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_GENERIC_SECOND);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_REDEEM);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_SIGN_IN_LOAD_DATA);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_SIGN_IN_CONFIRMATION);
    InitiateUI<IChangeUI>(Paths::UI_POPUP_DEVICE_FORCE_LOGOUT);
    // From here on the calls build the top of the stack. From lower to higher it ends as fade
    // screen, debug screen in development builds, particles, blocker, connection check, connection
    // timeout. The last two come after the blocker so that it cannot cover them.
    BringToFront(Paths::UI_FADE_SCREEN);
    if constexpr (platform::Application::isDevelopmentBuild) BringToFront(Paths::UI_DEBUG);
    Activate(InitiateUI<UIParticleSystem>(Paths::UI_PARTICLE));
    InitiateUI<IChangeUI>(Paths::UI_BLOCKER_SCREEN);
    BringToFront(Paths::UI_POPUP_CHECK_CONNECTION);
    BringToFront(Paths::UI_CONNECTION_TIMEOUT);
    co_return;
}

// Needs its own step because the result screen takes the run controller in addition to the usual
// binding.
void UIManager::InitializeGameOver() {
    IGameOver* screen = InitiateUI<IGameOver>(Paths::UI_GAME_OVER);
    if (screen && m_mainGameManager) screen->SetGameplayManager(m_mainGameManager->gameplayManager());
}

void UIManager::InitializeLoading() { InitiateUI<IChangeUI>(Paths::UI_LOADING); }

IChangeUI* UIManager::CreateUI(std::string_view path) {
    auto [screen, isNew] = InstantiateScreen<IChangeUI>(transform(), m_showUI, path, "IChangeUI");
    // False both when creation failed, with a null screen, and when the path was already taken.
    // Past this line the screen is therefore not null, and an existing screen is neither bound nor
    // registered a second time.
    if (!isNew) return screen;
    screen->SetUIManager(this);
    m_showUI.Add(path, *screen);
    return screen;
}

void UIManager::ShowUI(std::string_view name) {
    if (IChangeUI* screen = m_showUI.Find(name))
        screen->Show();
    else
        LogNotFound(name);
}

void UIManager::HideUI(std::string_view name) {
    if (IChangeUI* screen = m_showUI.Find(name))
        screen->Hide();
    else
        LogNotFound(name);
}

void UIManager::HideUI(IChangeUI* screen) {
    if (screen) screen->Hide();
}

void UIManager::DestroyUI(std::string_view name) {
    // Taken out of the table before its object is destroyed, so no later lookup can return a
    // screen that is going away.
    IChangeUI* screen = m_showUI.Remove(name);
    if (!screen) {
        LogNotFound(name);
        return;
    }
    if (GameObject* object = IChangeUI::ObjectOf(screen); object && object->scene()) object->scene()->Destroy(*object);
    StartRoutine(FreeMemoryLater());
}

// Assets are unloaded a second after the screen was destroyed, and the collection follows a second
// after the unloading has completed. Each DestroyUI starts its own pass: two screens destroyed
// together lead to two unloads and two collections.
Routine UIManager::FreeMemoryLater() {
    co_await platform::WaitForSeconds(1.0);
    co_await platform::Application::UnloadUnusedAssets();
    co_await platform::WaitForSeconds(1.0);
    platform::GC::Collect();
}

void UIManager::SetUIAplha(float alpha) {
    // Kept even if no canvas group is found below, so the static value tells what was asked for
    // and not always what is on screen.
    UIAlpha = alpha;
    if (!m_canvasGroup) m_canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
    if (!m_canvasGroup) {
        PimoDebugger::PrintError("The 2D screen root has no canvas group");
        return;
    }
    m_canvasGroup->SetAlpha(alpha);
    // Below kTouchAlpha the whole root stops reacting and lets touches through to what is behind
    // it; at exactly kTouchAlpha it still takes them.
    const bool takesTouches = alpha >= kTouchAlpha;
    m_canvasGroup->SetInteractable(takesTouches);
    m_canvasGroup->SetBlocksRaycasts(takesTouches);
}

const GameLanguage& UIManager::GetLanguage() {
    return m_mainGameManager ? m_mainGameManager->language() : EmptyLanguage();
}

void UIManager::ShowPopupNoInternetServer() { ShowUI(Paths::UI_POPUP_NO_INTERNET_SERVER); }

void UIManager::ShowPopupQuit() {
    // Only the sound depends on a bound game manager; the popup is requested either way.
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UIERROR);
    ShowUI(Paths::UI_POPUP_QUIT);
}

void UIManager::ShowPopupNeedMoreDiamond() { ShowUI(Paths::UI_POPUP_NEED_MORE_DIAMOND); }

void UIManager::ShowPopUpNeedMoreCoin() { ShowUI(Paths::UI_POPUP_NEED_MORE_COIN); }

void UIManager::ShowPopupConfirmBuying() { ShowUI(Paths::UI_POPUP_CONFIRM_BUYING); }

void UIManager::ShowPopupNeedMoreGachaCoin() { ShowUI(Paths::UI_POPUP_GACHACOIN_INSUFFICIENT); }

void UIManager::ShowPopupAdsNotAvailable() { ShowUI(Paths::UI_POPUP_ADS_NOT_AVAILABLE); }

void UIManager::BringToFront(std::string_view path) {
    GameObject* object = IChangeUI::ObjectOf(m_showUI.Find(path));
    if (object)
        object->transform().SetAsLastSibling();
    else
        LogNotFound(path);
}

// Sets the object active without calling Show, so nothing a screen does in its Show happens here.
void UIManager::Activate(IChangeUI* screen) {
    if (GameObject* object = IChangeUI::ObjectOf(screen)) object->SetActive(true);
}

}  // namespace pimo
