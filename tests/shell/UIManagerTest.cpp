/*
 * Checks the two screen managers through a ScreenWorld: which screens get created and in what
 * sibling order, how they are found, shown, hidden and destroyed by path, and when the 2D layer
 * takes touches. Each test builds its own world and brings it up with Bind or CreateAll before
 * using the screens; one test looks at a manager that is not bound yet. Two helpers build the
 * expected path lists, and ExpectDrawOrder compares such a list with the manager's count and with
 * the sibling index of each object. Failed lookups are logged, so tests that provoke them hold a
 * SilentLog and search it.
 */
#include "shell/UIManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "ScreenWorld.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/BasicScreenUI3D.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/Popup.hpp"
#include "social/FriendshipUI.hpp"
#include "economy/ShopUI.hpp"
#include "shell/TutorialUITitle.hpp"

namespace pimo {
namespace {

using test::ScreenWorld;
using test::SilentLog;

// Both path lists add the debug overlay under this flag, so the same expectations hold in
// development and release builds.
constexpr bool kDev = platform::Application::isDevelopmentBuild;

// The start-up screens in the order binding creates them.
std::vector<std::string_view> StartUpScreens() {
    // The position in the list is the expected sibling index: TosScreenUI is 0 and FadeScreenUI is
    // 10. An entry added in the middle shifts every index after it.
    std::vector<std::string_view> paths = {
        "Intro/TosScreenUI",      "Intro/AnalyticalUI",        "Intro/PrologueUI",
        "Intro/LoadingScreenUI",  "PopUp/PopUpVersionUpdate",  "PopUp/PopUpVersionUpdate2",
        "ConnectionTimeOutUI",    "PopUp/PopupCheckConnection", "PopUp/PopupGeneric",
        "PopUp/PopupSocialWarning", "FadeScreenUI"};
    if (kDev) paths.push_back("[DEBUG]/DebugUI");
    return paths;
}

// Every 2D screen after InitializeAllUI, lowest drawn first.
std::vector<std::string_view> AllScreensInDrawOrder(bool tutorial) {
    // The start-up screens appear here again, but not all keep their place. PopupSocialWarning
    // moves from index 9 to 6, while PopupGeneric, the fade and the two connection screens end up
    // behind the screens created later.
    std::vector<std::string_view> paths = {
        "Intro/TosScreenUI", "Intro/AnalyticalUI", "Intro/PrologueUI", "Intro/LoadingScreenUI",
        "PopUp/PopUpVersionUpdate", "PopUp/PopUpVersionUpdate2", "PopUp/PopupSocialWarning",
        "MainMenu", "Gameplay/GameOverUI", "LootBox/GachaponUI", "Gameplay/GameplayUI", "Gameplay/CountDownUI"};
    // The tutorial pair sits in the middle of the order, right after CountDownUI at index 11.
    // CharacterSelectUI_3D is therefore expected at 14 while the tutorial is pending and at 12
    // once it is finished.
    if (tutorial) {
        paths.push_back("TutorialUI");
        paths.push_back("TutorialUITitle");
    }
    // The folder is spelled "PopUp" in some paths and "Popup" in others. Paths are matched
    // exactly, so the spellings must not be made uniform here.
    for (std::string_view path :
         {"CharacterSelect/CharacterSelectUI_3D", "Friendship/FriendshipUI_3D", "Shop/ShopUI_3D",
          "Gameplay/GameOverUI_3D", "Gameplay/PlayScreenBossUI", "Gameplay/PauseUI", "Gameplay/ReviveUI",
          "Friendship/FriendshipUI", "CharacterSelect/CharacterSelectUI", "Shop/ShopUI", "Inventory/InventoryUI",
          "SuperCarUI", "CurrencyUI", "Settings/SettingsUI", "MailboxUI", "Leaderboard/LeaderboardUI",
          "Leaderboard/LeaderboardRewardUI", "Missions/MissionsUI", "LootBox/CoinCollectorUpgradeUI",
          "TutorialDialogueScreen", "QueuedNotificationsUI", "Shop/ShopPopUpAdsUI", "PopUp/PopupNoInternetServer",
          "PopUp/PopupCheckVersion", "PopUp/PopupConfirmBuying", "PopUp/PopupMaintenance",
          "PopUp/PopupNotEnoughDiamond", "PopUp/PopupNotEnoughCoin", "PopUp/PopupQuitGame", "PopUp/PopupCheckBug",
          "PopUp/PopupDeviceStorageFull", "PopUp/PopupSuccess", "PopUp/PopupShop",
          "PopUp/PopupGachaCoinInsufficient", "PopUp/PopupAdsNotAvailable", "PopUp/PopupGeneric",
          "PopUp/PopupGeneric2", "PopUp/PopupRedeem", "Popup/PopupSignInLoadData", "PopUp/PopupSignInConfirmation",
          "Popup/PopupDeviceForceLogout", "FadeScreenUI"})
        paths.push_back(path);
    if (kDev) paths.push_back("[DEBUG]/DebugUI");
    // These four come after the fade and the debug overlay, so they are drawn over both.
    for (std::string_view path : {"UIParticle", "BlockerScreenUI", "PopUp/PopupCheckConnection", "ConnectionTimeOutUI"})
        paths.push_back(path);
    return paths;
}

// A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
void ExpectDrawOrder(ScreenWorld& s, const std::vector<std::string_view>& paths) {
    // Both counts are compared before the loop. Together they show that every child of the manager
    // is a registered screen, so an extra object cannot hide behind correct indices.
    ASSERT_EQ(s.ui->screenCount(), paths.size());
    ASSERT_EQ(s.ui->transform().childCount(), static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(std::string(paths[i]));
        platform::GameObject* object = s.Object(paths[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->transform().GetSiblingIndex(), static_cast<int>(i));
    }
}

TEST(UIManager, BindingCreatesTheStartUpScreensInOrderAndActivatesOnlyTheFadeAndTheOverlay) {
    ScreenWorld s;
    s.Bind();
    const std::vector<std::string_view> paths = StartUpScreens();
    ExpectDrawOrder(s, paths);
    for (std::string_view path : paths) {
        SCOPED_TRACE(std::string(path));
        // In a release build the debug path is not in the list at all, so the second comparison
        // simply never matches.
        const bool shownAtOnce = path == "FadeScreenUI" || path == "[DEBUG]/DebugUI";
        EXPECT_EQ(s.Object(path)->activeSelf(), shownAtOnce);
    }
    EXPECT_EQ(s.ui->GetUI<Popup>("PopUp/PopupGeneric")->uiManager(), s.ui) << "each screen is bound to its manager";
    // The static accessor and the path lookup must lead to the same object, otherwise a fade
    // started through one would not show on the screen held by the other.
    EXPECT_EQ(FadeScreenUI::Instance(), s.ui->GetUI<FadeScreenUI>("FadeScreenUI"));
    EXPECT_EQ(s.ui3D->screenCount(), 0u) << "binding the 3D manager creates nothing";
}

TEST(UIManager, InitializeAllUICreatesEveryScreenInItsOrderWithTheConnectionScreensOnTop) {
    for (bool tutorialFinished : {false, true}) {
        SCOPED_TRACE(tutorialFinished ? "tutorial finished" : "tutorial pending");
        // Each pass needs a fresh world, because the tutorial state decides which screens get
        // created and created screens stay in the manager.
        ScreenWorld s(tutorialFinished);
        s.Bind();
        // The world is never stepped here, so a routine that has already ended must have created
        // everything before its first yield.
        const platform::RoutineHandle handle = s.ui->StartRoutine(s.ui->InitializeAllUI());
        EXPECT_FALSE(handle.IsRunning()) << "all in its first step";
        ExpectDrawOrder(s, AllScreensInDrawOrder(!tutorialFinished));

        const int count = s.ui->transform().childCount();
        // An instantiated object is named after the last part of its path with "(Clone)" added,
        // which is why the folder is missing here.
        EXPECT_EQ(s.ui->transform().GetChild(count - 2)->gameObject().name(), "PopupCheckConnection(Clone)");
        EXPECT_EQ(s.ui->transform().GetChild(count - 1)->gameObject().name(), "ConnectionTimeOutUI(Clone)");
        EXPECT_TRUE(s.Object("UIParticle")->activeSelf());
        EXPECT_FALSE(s.Object("BlockerScreenUI")->activeSelf());
        EXPECT_FALSE(s.Object("MainMenu")->activeSelf());
        EXPECT_EQ(s.ui->CheckUI<TutorialUITitle>("TutorialUITitle"), !tutorialFinished);
        // With the tutorial finished this lookup gives null and the banner check is skipped; the
        // CheckUI line above is what proves the screen is absent in that case.
        if (auto* title = s.ui->GetUI<TutorialUITitle>("TutorialUITitle")) {
            ASSERT_NE(title->group, nullptr);
            EXPECT_FALSE(title->group->activeSelf()) << "its banner is switched off";
        }
    }
}

TEST(UIManager, TheThreeDManagerCreatesItsScreensInOrderBoundToBothManagers) {
    ScreenWorld s;
    s.CreateAll();
    // The suffix is not uniform: the first two end in "_3D", the third in "3D" without an
    // underscore. The end of this test asks for the underscored form and expects a failed lookup.
    const std::string_view paths[] = {"LootBox/GachaponUI_3D", "PopupRedeem_3D", "SuperCarUI3D"};
    ASSERT_EQ(s.ui3D->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string(paths[i]));
        auto* screen = s.ui3D->GetUI<BasicScreenUI3D>(paths[i]);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->transform().GetSiblingIndex(), i);
        EXPECT_FALSE(screen->gameObject().activeSelf());
        // A 3D screen holds references to both managers, unlike the 2D ones, so binding has to set
        // each of them.
        EXPECT_EQ(screen->ui3DManager(), s.ui3D);
        EXPECT_EQ(screen->uiManager(), s.ui);
    }
    s.ui3D->ShowUI("SuperCarUI3D");
    EXPECT_TRUE(s.ui3D->GetUI<BasicScreenUI3D>("SuperCarUI3D")->gameObject().activeSelf());
    SilentLog log;
    s.ui3D->ShowUI("SuperCarUI_3D");
    EXPECT_TRUE(log.Contains("SuperCarUI_3D not found in UI dictionary"));
}

TEST(UIManager, ScreensAreFoundOnlyByTheirExactCaseSensitivePath) {
    ScreenWorld s;
    s.CreateAll();
    struct Case {
        const char* path;
        bool registered;
        const char* why;
    };
    const Case cases[] = {
        {"PopUp/PopupGeneric", true, "the generic popup lives in PopUp"},
        {"Popup/PopupGeneric", false, "the folder Popup is another folder"},
        {"Popup/PopupSignInLoadData", true, "the sign-in popup lives in Popup"},
        {"PopUp/PopupSignInLoadData", false, "and not in PopUp"},
        {"popup/popupgeneric", false, "no case folding"},
        {"PopUp/PopupGeneric ", false, "no trimming"},
        {"Prefab/UI/PopUp/PopupGeneric", false, "paths are below Prefab/UI/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new log for each case keeps the messages of an earlier wrong path from spoiling the
        // empty-log check of a later right one.
        SilentLog log;
        EXPECT_EQ(s.ui->CheckUI<Popup>(c.path), c.registered);
        EXPECT_EQ(s.ui->GetUI<Popup>(c.path) != nullptr, c.registered);
        s.ui->ShowUI(c.path);
        // A registered path must pass through check, get, show and hide without a single log line.
        // An unknown path does not throw; it yields false or null and a message.
        if (c.registered) {
            EXPECT_TRUE(s.Object(c.path)->activeSelf());
            s.ui->HideUI(c.path);
            EXPECT_FALSE(s.Object(c.path)->activeSelf());
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_TRUE(log.Contains(std::string(c.path) + " not found in UI dictionary, returning null"));
            EXPECT_TRUE(log.Contains(std::string(c.path) + " not found in UI dictionary"));
        }
    }
    // The one case that legitimately shows this popup also hides it again, so an active popup here
    // could only come from one of the misspelled paths.
    EXPECT_FALSE(s.ui->GetUI<Popup>("PopUp/PopupGeneric")->gameObject().activeSelf())
        << "showing the wrong folder showed nothing";
}

TEST(UIManager, ShowHideGetAndDestroyWorkByPath) {
    ScreenWorld s;
    s.CreateAll();
    s.ui->ShowUI("Shop/ShopUI");
    auto* shop = s.ui->GetUI<ShopUI>("Shop/ShopUI");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    s.ui->HideUI("Shop/ShopUI");
    EXPECT_FALSE(shop->gameObject().activeSelf());

    // CheckUI looks only at whether the path is registered, while GetUI also needs the screen to
    // be of the requested type. A true answer from CheckUI therefore does not promise a non-null
    // pointer from GetUI.
    EXPECT_TRUE(s.ui->CheckUI<FriendshipUI>("Shop/ShopUI")) << "CheckUI ignores its type";
    {
        SilentLog log;
        EXPECT_EQ(s.ui->GetUI<FriendshipUI>("Shop/ShopUI"), nullptr) << "a screen of another type is refused";
        EXPECT_FALSE(log.lines.empty());
    }

    // A weak reference does not keep the object alive, so it can tell when the destruction really
    // happens.
    platform::Weak<platform::GameObject> prologue = s.Object("Intro/PrologueUI");
    s.ui->DestroyUI("Intro/PrologueUI");
    // The path is gone at once although the object lives until the frame ends. Code that still
    // holds a pointer to the screen has only that remainder of the frame.
    EXPECT_FALSE(s.ui->CheckUI<IChangeUI>("Intro/PrologueUI"));
    EXPECT_TRUE(prologue.Alive()) << "destroyed at the end of the frame";
    s.world.Step();
    EXPECT_FALSE(prologue.Alive());

    SilentLog log;
    s.ui->ShowUI("Intro/PrologueUI");
    s.ui->HideUI("Intro/PrologueUI");
    s.ui->DestroyUI("Intro/PrologueUI");
    // Show, hide and destroy each log one line for the missing path, which makes three.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.Contains("Intro/PrologueUI not found in UI dictionary"));
    s.world.StepSeconds(3.0);  // the delayed clean-up runs out quietly
}

TEST(UIManager, ShowUIWithAnEntryOpensOnlyATargettableScreen) {
    ScreenWorld s;
    s.gm.session.FriendshipLevelList() = {{.index = 0, .powerup_id = 3, .name = "Pimo", .level = 2}};  // past the first level-up
    s.CreateAll();
    // The extra argument is the entry the screen should open on; for this screen it becomes the
    // current character index.
    s.ui->ShowUI<FriendshipUI>("Friendship/FriendshipUI", 3);
    auto* friendship = s.ui->GetUI<FriendshipUI>("Friendship/FriendshipUI");
    EXPECT_TRUE(friendship->gameObject().activeSelf());
    EXPECT_EQ(friendship->currentCharacterIndex(), 3);

    SilentLog log;
    s.ui->ShowUI<ShopUI>("Shop/ShopUI", 1);
    EXPECT_TRUE(log.Contains("Shop/ShopUI is not an ITargettable"));
    // The refused screen must stay hidden: a screen that cannot take an entry is not opened
    // without one.
    EXPECT_FALSE(s.Object("Shop/ShopUI")->activeSelf());
    // Only the case of one letter differs from the registered path. This failure is reported as a
    // missing path and not as a screen of the wrong kind.
    s.ui->ShowUI<FriendshipUI>("Friendship/Friendshipui", 1);
    EXPECT_TRUE(log.Contains("Friendship/Friendshipui not found in UI dictionary"));
}

// Screens for the creation step: one that notes what it saw when it was created.
class ProbeScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ProbeScreen)
    void Awake() override { boundWhenCreated = m_uiManager != nullptr; ++created; }
    // Starts as true, so a false value can only come from Awake having run while no manager was
    // set.
    bool boundWhenCreated = true;
    // Counts Awake calls, which reveals a second copy even when the returned pointer looks right.
    int created = 0;
};

class NotAScreen final : public platform::Component {
public:
    // A plain component without the screen interface, so the manager can instantiate its template
    // but has nothing to register.
    PIMO_COMPONENT(NotAScreen)
};

TEST(UIManager, CreatingAScreenRunsItsCreationCodeBeforeBindingAndLeavesItInactive) {
    ScreenWorld s;
    s.Bind();
    // Templates are registered under the full resource path, while InitiateUI takes the part below
    // "Prefab/UI/".
    platform::Prefabs::Register("Prefab/UI/Test/Probe", [](platform::GameObject& root) { root.AddComponent<ProbeScreen>(); });
    platform::Prefabs::Register("Prefab/UI/Test/Plain", [](platform::GameObject& root) { root.AddComponent<NotAScreen>(); });

    auto* probe = s.ui->InitiateUI<ProbeScreen>("Test/Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->created, 1) << "a template saved active is created at once";
    EXPECT_FALSE(probe->boundWhenCreated);
    EXPECT_EQ(probe->uiManager(), s.ui);
    EXPECT_FALSE(probe->gameObject().activeSelf());

    SilentLog log;
    // Taken before the failing creation, this count is also the index at which the leftover copy
    // will appear.
    const int children = s.ui->transform().childCount();
    EXPECT_EQ(s.ui->InitiateUI<NotAScreen>("Test/Plain"), nullptr);
    EXPECT_TRUE(log.Contains("Test/Plain does not implements IChangeUI"));
    EXPECT_FALSE(s.ui->CheckUI<IChangeUI>("Test/Plain"));
    EXPECT_EQ(s.ui->transform().childCount(), children + 1) << "the copy stays, active and unregistered";
    EXPECT_TRUE(s.ui->transform().GetChild(children)->gameObject().activeSelf());

    // A missing template leaves no object behind, unlike the template without a screen. The child
    // count at the end, still children + 1, covers both this call and the repeated ones.
    EXPECT_EQ(s.ui->InitiateUI<IChangeUI>("Test/Missing"), nullptr);
    EXPECT_FALSE(s.ui->CheckUI<IChangeUI>("Test/Missing"));
    EXPECT_EQ(s.ui->InitiateUI<ProbeScreen>("Test/Probe"), probe) << "a path is created once";
    // The path already has a screen, so the call creates nothing; the existing ProbeScreen is not
    // a FriendshipUI and the result is null.
    EXPECT_EQ(s.ui->InitiateUI<FriendshipUI>("Test/Probe"), nullptr) << "T decides only the result";
    EXPECT_EQ(probe->created, 1);
    EXPECT_EQ(s.ui->transform().childCount(), children + 1);
}

TEST(UIManager, TheTwoDLayerTakesTouchesOnlyFromAlphaPointEight) {
    struct Case {
        float alpha;
        bool touches;
        const char* why;
    };
    const Case cases[] = {
        {1.0f, true, "fully shown"},
        {0.8f, true, "0.8 itself takes touches"},
        {0.79f, false, "just below, still almost fully visible"},
        {0.0f, false, "hidden"},
    };
    ScreenWorld s;
    s.CreateAll();
    auto* popup = s.ui->GetUI<Popup>("PopUp/PopupGeneric");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Declared inside the loop, so each case counts only its own click through the callback
        // that captures it.
        int answers = 0;
        popup->Initialize("t", "m", PopupExpression::Ready, PopupDimmerBehavior::None, false, false,
                          "LABEL_GENERAL_YES", "LABEL_GENERAL_NO", [&] { ++answers; });
        popup->Show();
        s.ui->SetUIAplha(c.alpha);
        // The value is stored unchanged, so an exact comparison holds even for 0.79.
        EXPECT_EQ(UIManager::UIAlpha, c.alpha);
        EXPECT_FLOAT_EQ(s.ui->canvasGroup()->alpha(), c.alpha);
        EXPECT_EQ(s.ui->canvasGroup()->interactable(), c.touches);
        // The click goes through the event system instead of calling the callback, so the canvas
        // group gets the chance to block it.
        platform::UiEvents::Instance().Click(*popup->layout().positiveButton);
        EXPECT_EQ(answers, c.touches ? 1 : 0);
        // Closes the popup so the next case starts with a newly initialised one.
        popup->Hide();
    }
}

TEST(UIManager, PopupShortcutsShowTheirPopupsAndTheQuitQuestionSoundsFirst) {
    ScreenWorld s;
    s.CreateAll();
    struct Case {
        // Pointers to members of the interface let one loop run all the shortcuts through the same
        // virtual calls that callers of IUIManager make.
        void (IUIManager::*show)();
        const char* path;
    };
    const Case cases[] = {
        {&IUIManager::ShowPopupNoInternetServer, "PopUp/PopupNoInternetServer"},
        {&IUIManager::ShowPopupQuit, "PopUp/PopupQuitGame"},
        {&IUIManager::ShowPopupNeedMoreDiamond, "PopUp/PopupNotEnoughDiamond"},
        {&IUIManager::ShowPopUpNeedMoreCoin, "PopUp/PopupNotEnoughCoin"},
        {&IUIManager::ShowPopupConfirmBuying, "PopUp/PopupConfirmBuying"},
        {&IUIManager::ShowPopupNeedMoreGachaCoin, "PopUp/PopupGachaCoinInsufficient"},
        {&IUIManager::ShowPopupAdsNotAvailable, "PopUp/PopupAdsNotAvailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        (static_cast<IUIManager*>(s.ui)->*c.show)();
        EXPECT_TRUE(s.Object(c.path)->activeSelf());
        EXPECT_FALSE(s.ui->GetUI<Popup>(c.path)->isPreoccupied()) << "a shortcut does not take the popup";
    }
    // The sounds are gathered over all seven shortcuts, so exactly one entry also proves that six
    // of them are silent.
    EXPECT_EQ(s.gm.sounds, std::vector<std::string>{"boss_obstacle"});
}

TEST(UIManager, AnUnboundManagerGivesAnEmptyLanguageAndCreatesNothingMore) {
    ScreenWorld s;
    SilentLog log;
    // Without a bound game manager there are no texts, and a lookup gives the key with
    // "_NOT_FOUND" appended instead of failing.
    EXPECT_EQ(s.ui->GetLanguage().GetText("LABEL_GENERAL_YES"), "LABEL_GENERAL_YES_NOT_FOUND");
    s.ui->StartRoutine(s.ui->InitializeAllUI());
    EXPECT_EQ(s.ui->screenCount(), 0u);
    EXPECT_FALSE(log.lines.empty());
    // Binding after the failed attempt must still work, so the early InitializeAllUI may not leave
    // the manager in a half-built state.
    s.Bind();
    EXPECT_EQ(s.ui->GetLanguage().GetText("LABEL_GENERAL_YES"), "Yes");
}

}  // namespace
}  // namespace pimo
