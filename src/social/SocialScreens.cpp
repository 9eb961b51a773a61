/*
 * Ties the social screens' builder functions to the prefab paths under which the screens are
 * loaded. RegisterTemplates does all the registering and must run before any of these paths is
 * loaded. For the main menu it registers a wrapper that runs the shell's builder and then hangs
 * notification badges on the finished buttons.
 */
#include "social/SocialScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/MainMenuUI.hpp"
#include "social/BubbleNotificationUI.hpp"
#include "social/EventMissionUI.hpp"
#include "social/FriendshipUI.hpp"
#include "social/FriendshipUI3D.hpp"
#include "social/LeaderboardNewUI.hpp"
#include "social/LeaderboardRewardUI.hpp"
#include "social/LeaderboardUI.hpp"
#include "social/MissionsUI.hpp"
#include "social/QueuedNotificationsUI.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

namespace {

// Both parts are made into strings first, since + does not join two string views.
std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

// The menu with a badge on each button that leads to something waiting.
void MenuWithBadges(platform::GameObject& root) {
    // Must come first: the badges are attached to buttons that this call creates. A button that is
    // not found by name simply gets no badge.
    MainMenuUI::BuildTemplate(root);
    if (platform::GameObject* missions = SocialTemplates::FindObject(root, "MissionsButton")) {
        BubbleNotificationUI& badge = BubbleNotificationUI::AddTo(*missions);
        // One badge watches both sources, because this button leads to a screen with a tab for
        // each.
        badge._notifyDailyTask = true;
        badge._notifyAchievement = true;
    }
    if (platform::GameObject* friends = SocialTemplates::FindObject(root, "FriendsButton"))
        BubbleNotificationUI::AddTo(*friends)._notifyFriendships = true;
    if (platform::GameObject* news = SocialTemplates::FindObject(root, "NewsButton")) {
        BubbleNotificationUI& badge = BubbleNotificationUI::AddTo(*news);
        badge._notifyNews = true;
        badge._notifyMessages = true;
    }
    if (platform::GameObject* gacha = SocialTemplates::FindObject(root, "GachaButton"))
        BubbleNotificationUI::AddTo(*gacha)._notifyGachaCoin = true;
}

}  // namespace

void SocialScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_LEADERBOARD), LeaderboardUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_LEADERBOARD_REWARD), LeaderboardRewardUI::BuildTemplate);
    LeaderboardNewUI::RegisterTemplate();  // a template no screen path hosts
    platform::Prefabs::Register(UIPath(Paths::UI_MISSIONS), MissionsUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_EVENT_MISSION), EventMissionUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_FRIENDSHIP), FriendshipUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_FRIENDSHIP_3D), FriendshipUI3D::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_QUEUED_NOTIFICATIONS), QueuedNotificationsUI::BuildTemplate);
    // MenuWithBadges calls MainMenuUI::BuildTemplate itself; registering that builder directly
    // would give a menu without badges.
    platform::Prefabs::Register(UIPath(Paths::UI_MAIN_MENU), MenuWithBadges);
}

}  // namespace pimo
