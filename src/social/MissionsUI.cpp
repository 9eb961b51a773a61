/*
 * Hosts two pages, daily tasks and achievements, under a pair of tabs, and leaves their content to
 * DailyTasksUI and AchievementsUI. BuildTemplate() nests both page templates in one tree, Awake()
 * finds them by name, and SetUIManager() passes the manager on to them. Tab changes go through
 * Select(), which keeps one page active at a time. Show() refreshes both pages, and Hide() has the
 * main menu and the notification badge update before the screen goes away.
 */
#include "social/MissionsUI.hpp"

#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/GameConfigs.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/AchievementsUI.hpp"
#include "social/BubbleNotificationUI.hpp"
#include "social/DailyTasksUI.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

// Builds the frame first, then lets each page fill its own child object. The names used here are
// the ones Awake() searches for.
void MissionsUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<MissionsUI>();
    SocialTemplates::Backdrop(root);
    SocialTemplates::Title(root, "titleText", LangID::LABEL_MISSIONS);
    SocialTemplates::CloseButton(root, "closeButton");
    // The tuple gives each tab its button name, label name, language key and x position, so both
    // tabs are built by the same code.
    for (auto [name, textName, key, x] :
         {std::tuple{"dailyTaskTabGroupButton", "dailyTaskText", LangID::LABEL_MISSIONS_DAILY_TASK, -230.0f},
          std::tuple{"achievementTabGroupButton", "achievementText", LangID::LABEL_MISSIONS_ACHIEVEMENT, 230.0f}}) {
        platform::Text* label = nullptr;
        ScreenTemplates::AddButton(root, name, Vector2(x, 690.0f), Vector2(440.0f, 120.0f), label);
        label->gameObject().SetName(textName);
        label->gameObject().AddComponent<LangText>(key);
    }
    GameObject& daily = root.AddChild("dailyTaskUI");
    ScreenTemplates::Stretch(daily);
    DailyTasksUI::BuildTemplate(daily);
    GameObject& achievements = root.AddChild("achievementsUI");
    ScreenTemplates::Stretch(achievements);
    AchievementsUI::BuildTemplate(achievements);
    // The daily page is the starting page. Select() keeps this rule later by giving the two pages
    // opposite active states.
    achievements.SetActive(false);
}

void MissionsUI::Awake() {
    GameObject& root = gameObject();
    dailyTaskTabGroupButton = SocialTemplates::Find<platform::Button>(root, "dailyTaskTabGroupButton");
    achievementTabGroupButton = SocialTemplates::Find<platform::Button>(root, "achievementTabGroupButton");
    dailyTaskTabGroupImage = SocialTemplates::Find<platform::Image>(root, "dailyTaskTabGroupButton");
    achievementTabGroupImage = SocialTemplates::Find<platform::Image>(root, "achievementTabGroupButton");
    dailyTaskTabGroupText = SocialTemplates::Find<platform::Text>(root, "dailyTaskTabGroupButton/dailyTaskText");
    achievementTabGroupText = SocialTemplates::Find<platform::Text>(root, "achievementTabGroupButton/achievementText");
    closeButton = SocialTemplates::Find<platform::Button>(root, "closeButton");
    // The pages are found as components on the child objects, which BuildTemplate() has their own
    // classes fill.
    m_dailyTaskUI = SocialTemplates::Find<DailyTasksUI>(root, "dailyTaskUI");
    m_achievementsUI = SocialTemplates::Find<AchievementsUI>(root, "achievementsUI");
    if (dailyTaskTabGroupButton) dailyTaskTabGroupButton->onClick().AddListener([this] { DailyTaskTabButtonListener(); });
    if (achievementTabGroupButton) achievementTabGroupButton->onClick().AddListener([this] { AchievementTabButtonListener(); });
    if (closeButton) closeButton->onClick().AddListener([this] {
        if (m_uiManager) m_uiManager->HideUI(Paths::UI_MISSIONS);
        else Hide();
    });
}

// Both pages need the manager too, and they are reached through pointers set in Awake(), so
// Awake() has to run before this call.
void MissionsUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    if (m_achievementsUI) m_achievementsUI->Initialize(uiManager);
    if (m_dailyTaskUI) m_dailyTaskUI->Initialize(uiManager);
}

// Enabling the screen returns it to the daily tab with the pop sound, whichever tab was open
// before.
void MissionsUI::OnEnable() { Select(true, true); }

// The one place where the tab state changes: pages, button tints and text colours are set together
// from the same flag. The manager may still be null, in which case the switch happens without a
// sound.
void MissionsUI::Select(bool daily, bool sound) {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (sound && game) game->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (m_dailyTaskUI) m_dailyTaskUI->gameObject().SetActive(daily);
    if (m_achievementsUI) m_achievementsUI->gameObject().SetActive(!daily);
    const platform::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    if (dailyTaskTabGroupImage)
        dailyTaskTabGroupImage->SetColor(daily ? platform::Color::White : GameConfigs::TabGroupButtonDimmedColor);
    if (achievementTabGroupImage)
        achievementTabGroupImage->SetColor(daily ? GameConfigs::TabGroupButtonDimmedColor : platform::Color::White);
    if (dailyTaskTabGroupText) dailyTaskTabGroupText->SetColor(daily ? GameConfigs::TabGroupTextActiveColor : grey);
    if (achievementTabGroupText) achievementTabGroupText->SetColor(daily ? grey : GameConfigs::TabGroupTextActiveColor);
}

void MissionsUI::DailyTaskTabButtonListener() { Select(true, true); }
void MissionsUI::AchievementTabButtonListener() { Select(false, true); }
// There is no separate selection field; the daily page's active state is the answer.
bool MissionsUI::dailyTabSelected() const { return m_dailyTaskUI && m_dailyTaskUI->gameObject().activeSelf(); }

void MissionsUI::Show() {
    // The screen is made active before the refresh below, so the routine starts on an active
    // object.
    gameObject().SetActive(true);
    if (m_achievementsUI) m_achievementsUI->UpdateAchievementsUI();
    if (m_dailyTaskUI) {
        // The connecting panel goes up first and covers the page while the check runs. The routine
        // is started on this component and not on the daily page, which Select() deactivates when
        // the other tab is chosen.
        m_dailyTaskUI->ShowConnectingPanel();
        StartRoutine(m_dailyTaskUI->CheckAndUpdateDailyTask());
    }
    LangText::RefreshAll(gameObject());
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_mission");
}

void MissionsUI::Hide() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (game) game->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    // The menu icons and the badge are evaluated again on closing, since the player may have
    // changed their state on these pages. Both are optional and skipped when absent.
    if (m_uiManager)
        if (auto* menu = m_uiManager->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU)) menu->EvaluateNudgeableIcons();
    if (BubbleNotificationUI* badge = BubbleNotificationUI::instance()) badge->ForceUpdateStatus();
    gameObject().SetActive(false);
    // Comes after the deactivation, so listeners see the screen as closed.
    Extensions::TryExecute(backButtonPressed);
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_mainMenu");
}

}  // namespace pimo
