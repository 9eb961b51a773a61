// Every screen the main menu opens, drawn in each language: no two shown texts
// lie over each other, no text runs out of its panel, every inline icon in a
// text has its picture, and the development overlay keeps clear of the
// screen's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AdsManager.hpp"
#include "core/ILootBoxManager.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/RichText.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "gacha/GachaponUI.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "shell/Tutorial.hpp"
#include "support/ScreenLayout.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

using platform::GameObject;

struct MenuScreen {
    const char* button;  // "" for the menu itself
    std::string_view path;
};

const MenuScreen kScreens[] = {
    {"", Paths::UI_MAIN_MENU},
    {"SettingsButton", Paths::UI_SETTINGS},
    {"NewsButton", Paths::UI_MAILBOX},
    {"LeaderboardButton", Paths::UI_LEADERBOARD},
    {"MissionsButton", Paths::UI_MISSIONS},
    {"SuperCarButton", Paths::UI_SUPER_CAR},
    {"ShopButton", Paths::UI_SHOP},
    {"GachaButton", Paths::UI_GACHAPON},
    {"FriendsButton", Paths::UI_FRIENDSHIP},
    {"CostumeButton", Paths::UI_CHARACTER_SELECT},
    {"InventoryButton", Paths::UI_INVENTORY},
};

platform::Transform* FindDeep(platform::Transform& root, std::string_view name) {
    return ScreenLayout::FindDeep(root, name);
}

class ScreenLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        PlayerSession stored;
        stored.SetLanguageCode(GetParam());
        stored.SetTutorialFinished(true);  // the super car button shows
        stored.CompletedTutorials() = {"CharacterTutorial", "GachaponTutorial", "ShopTutorial", "FriendshipTutorial"};
        PlayerSessionStorage::SaveSession(stored);
        presenter = platform::Presenter::CreateOffscreen(720, 1280);
        ASSERT_TRUE(presenter);
        presenter->Attach(game.world.engine());
        presenter->SetDrawing(false);
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        ASSERT_EQ(game.manager->language().Code(), GetParam());
    }
    // Past the home scene's opening: the menu has faded in and takes taps.
    void WaitForMenu() {
        auto& menu = *game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        ASSERT_GE(game.world.RunUntil([&menu] { return menu.animationOpeningDone(); }, 900), 0);
        game.world.StepSeconds(1.0);
    }
    void TearDown() override {
        Tutorial::IsPerformingTutorial = false;
        presenter.reset();
        platform::Screen::SetSize(1080, 1920);
    }

    GameObject& Screen(std::string_view path) { return *IChangeUI::ObjectOf(game.ui().FindUI(path)); }

    void Tap(GameObject& root, std::string_view name) {
        platform::Transform* control = FindDeep(root.transform(), name);
        ASSERT_NE(control, nullptr) << name;
        platform::InputInjector::MouseClick(platform::RectTransform::Ensure(control->gameObject()).screenRect().center());
        game.world.Step(3);
    }
    // One drawn frame, so each best-fit text has its size.
    void Draw() {
        presenter->SetDrawing(true);
        game.world.Step(1);
        presenter->SetDrawing(false);
    }

    StartupWorld game;
    std::unique_ptr<platform::Presenter> presenter;
};

TEST_P(ScreenLayoutTest, NoTwoTextsOfAScreenOverlapAndNoneLeavesItsPanel) {
    WaitForMenu();
    for (const MenuScreen& screen : kScreens) {
        SCOPED_TRACE(screen.path);
        if (*screen.button) Tap(Screen(Paths::UI_MAIN_MENU), screen.button);
        game.world.StepSeconds(2.5);  // opened, loaded (offline) and settled
        ASSERT_TRUE(game.Shown(screen.path));
        Draw();
        std::vector<GameObject*> roots = {&Screen(screen.path)};
        // The bar counts where it is drawn over the screen (a later sibling); below it, the screen hides it.
        if (game.Shown(Paths::UI_CURRENCY) && Screen(Paths::UI_CURRENCY).transform().GetSiblingIndex() >
                                                  Screen(screen.path).transform().GetSiblingIndex())
            roots.push_back(&Screen(Paths::UI_CURRENCY));
        const ScreenLayout layout = ScreenLayout::Read(roots, *presenter);
        EXPECT_GT(layout.texts.size(), 0u);
        for (const std::string& fault : layout.Faults()) ADD_FAILURE() << fault;
        // The development overlay's controls stand clear of the screen's buttons.
        if (game.Registered(Paths::UI_DEBUG))
            for (const std::string& fault : layout.Covered(Screen(Paths::UI_DEBUG))) ADD_FAILURE() << fault;
        if (*screen.button) {
            platform::InputInjector::PressKey(platform::KeyCode::Escape);
            game.world.Step(3);
            game.world.StepSeconds(1.0);
            ASSERT_FALSE(game.Shown(screen.path));
        }
    }
}

// The shown texts and overlay of the screens on top of a run and a menu.
std::vector<std::string> FaultsOf(StartupWorld& game, platform::Presenter& presenter,
                                  std::initializer_list<std::string_view> paths) {
    std::vector<platform::GameObject*> roots;
    for (std::string_view path : paths)
        if (game.Shown(path)) roots.push_back(IChangeUI::ObjectOf(game.ui().FindUI(path)));
    const ScreenLayout layout = ScreenLayout::Read(roots, presenter);
    std::vector<std::string> faults = layout.Faults();
    if (game.Registered(Paths::UI_DEBUG))
        for (std::string& fault : layout.Covered(*IChangeUI::ObjectOf(game.ui().FindUI(Paths::UI_DEBUG))))
            faults.push_back(std::move(fault));
    return faults;
}

TEST_P(ScreenLayoutTest, ARunShowsItsHudAloneAndTheReviveWaitAndUpdateQuestionKeepTheirTexts) {
    // Play at once, while the opening still plays: the menu's bar stays away from the run.
    ASSERT_TRUE(game.Shown(Paths::UI_MAIN_MENU));
    auto& menu = *game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
    ASSERT_FALSE(menu.animationOpeningDone());
    game.world.StepSeconds(1.0);
    FindDeep(Screen(Paths::UI_MAIN_MENU).transform(), "StartButton")
        ->gameObject().GetComponent<platform::Button>()->onClick().Invoke();  // Play, as the opening still plays
    ASSERT_GE(game.world.RunUntil([&menu] { return menu.animationOpeningDone(); }, 900), 0);
    game.world.StepSeconds(2.0);
    EXPECT_TRUE(game.Shown(Paths::UI_GAMEPLAY));
    EXPECT_FALSE(game.Shown(Paths::UI_CURRENCY)) << "the HUD alone shows in a run";
    Draw();
    for (const std::string& fault : FaultsOf(game, *presenter, {Paths::UI_GAMEPLAY, Paths::UI_CURRENCY}))
        ADD_FAILURE() << fault;

    // The revive offer while its video is asked for: the connecting line on a card of its own.
    game.ui().ShowUI(Paths::UI_REVIVE);
    ASSERT_TRUE(AdsManager::instance());
    AdsManager::instance()->ShowConnectingDimmer();
    game.world.StepSeconds(3.0);
    ASSERT_TRUE(game.Shown(Paths::UI_POPUP_CHECK_CONNECTION));
    Draw();
    for (const std::string& fault : FaultsOf(game, *presenter, {Paths::UI_REVIVE, Paths::UI_POPUP_CHECK_CONNECTION}))
        ADD_FAILURE() << fault;
    AdsManager::instance()->HideConnectingDimmer();
    game.ui().HideUI(Paths::UI_REVIVE);
    game.world.StepSeconds(1.0);

    // The forced update's one button stands in the window's middle.
    auto* update = game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE);
    ASSERT_TRUE(update->Initialize(game.manager->language().GetText("LABEL_UPDATE_TITLE"),
                                   game.manager->language().GetText("LABEL_MESSAGE_FORCE_UPDATE"),
                                   PopupExpression::Ready, PopupDimmerBehavior::None, false, true, "LABEL_GENERAL_YES",
                                   "LABEL_GENERAL_NO"));
    update->Show();
    Draw();
    const platform::UiRect window = FindDeep(update->transform(), "Window")->gameObject().GetComponent<platform::RectTransform>()->worldRect();
    const platform::UiRect yes =
        update->layout().positiveButtonObject->GetComponent<platform::RectTransform>()->worldRect();
    EXPECT_NEAR(yes.center().x, window.center().x, 1.0f);
    for (const std::string& fault : FaultsOf(game, *presenter, {Paths::UI_POPUP_VERSION_UPDATE})) ADD_FAILURE() << fault;
    update->Hide();
}

TEST_P(ScreenLayoutTest, TheFreeSpinCountDownTakesTheFreeCaptionsPlace) {
    WaitForMenu();
    Tap(Screen(Paths::UI_MAIN_MENU), "GachaButton");
    game.world.StepSeconds(1.0);
    auto* gacha = game.ui().GetUI<GachaponUI>(Paths::UI_GACHAPON);
    game.manager->lootBoxManager()->OnStartCountdownGachaAds();
    gacha->ShowFreeSpinCountdown(true);
    gacha->StartFreeSpinCountdown();
    game.world.StepSeconds(1.5);
    Draw();
    GameObject& free = FindDeep(Screen(Paths::UI_GACHAPON).transform(), "rightActionButtonCoin")->gameObject();
    const platform::Text* countdown = FindDeep(free.transform(), "timerCountdownAdsText")->gameObject().GetComponent<platform::Text>();
    ASSERT_TRUE(countdown->isActiveAndEnabled());
    EXPECT_EQ(countdown->text().substr(0, 3), "01:") << "two minutes, counting down";
    for (const std::string& fault : FaultsOf(game, *presenter, {Paths::UI_GACHAPON, Paths::UI_CURRENCY}))
        ADD_FAILURE() << fault;
    gacha->ShowFreeSpinCountdown(false);
    game.world.Step();
    for (const std::string& fault : FaultsOf(game, *presenter, {Paths::UI_GACHAPON})) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Values("EN", "ID", "KR"));

}  // namespace
}  // namespace pimo::test
