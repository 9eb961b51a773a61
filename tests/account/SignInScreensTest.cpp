// The start-up wait screen of the games-service sign-in and the popup for an
// unsupported device.
#include <gtest/gtest.h>

#include <string>

#include "../game/StartupWorld.hpp"
#include "account/PopupDeviceNotSupported.hpp"
#include "account/PrePlatformLoginWaitScreen.hpp"
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

std::string Shown(const platform::Text* text) { return text ? std::string(text->text()) : std::string("<none>"); }

TEST(PrePlatformLoginWaitScreenTest, UnboundItShowsTheLogoOnlyBoundItNamesEachStageAndCompletesToOne) {
    StartupWorld game;
    game.Build();
    // The game's own wait screen is never bound: no step, no panel, until start-up removes it.
    platform::GameObject* own = game.world.scene().Find("WaitScreen");
    ASSERT_NE(own, nullptr);
    auto* idle = own->GetComponent<PrePlatformLoginWaitScreen>();
    ASSERT_NE(idle, nullptr);
    game.world.Step(10);
    EXPECT_EQ(idle->targetValue(), 0.0f);
    EXPECT_FALSE(idle->panel->activeSelf());
    EXPECT_EQ(Shown(idle->progressDescriptionText), "");
    ASSERT_TRUE(game.RunStartup());
    EXPECT_EQ(game.world.scene().Find("WaitScreen"), nullptr);

    platform::GameObject& root = game.world.Create("BoundWaitScreen");
    platform::RectTransform::Ensure(root);
    root.AddComponent<platform::Canvas>();
    PrePlatformLoginWaitScreen& wait = PrePlatformLoginWaitScreen::Build(root);
    wait.SetUIManager(&game.ui());
    EXPECT_TRUE(wait.panel->activeInHierarchy());
    EXPECT_FALSE(wait.progressSlider->gameObject().activeInHierarchy()) << "the bar waits for ActivateSlider";
    const GameLanguage& text = game.manager->language();

    // Each stage's text shows as the target enters it, and the target stays below 1 however long it runs.
    struct Stage {
        float from;
        std::string_view key;
    };
    for (const Stage stage : {Stage{0.0f, LangID::LABEL_GAME_CENTER_1}, Stage{0.5f, LangID::LABEL_GAME_CENTER_2},
                              Stage{0.8f, LangID::LABEL_GAME_CENTER_3}}) {
        ASSERT_GE(game.world.RunUntil([&] { return wait.targetValue() >= stage.from && wait.targetValue() > 0.0f; }),
                  0);
        EXPECT_EQ(Shown(wait.progressDescriptionText), text.GetText(stage.key)) << "target " << wait.targetValue();
    }
    game.world.StepSeconds(30.0);
    EXPECT_LT(wait.targetValue(), 1.0f);
    EXPECT_EQ(Shown(wait.progressDescriptionText), text.GetText(LangID::LABEL_GAME_CENTER_3));

    // The bar closes in on the target and shows its share.
    wait.ActivateSlider();
    EXPECT_TRUE(wait.sliderIsActivated());
    EXPECT_TRUE(wait.progressSlider->gameObject().activeInHierarchy());
    game.world.Step();
    EXPECT_GT(wait.barValue(), 0.0f);
    EXPECT_LT(wait.barValue(), wait.targetValue());
    game.world.StepSeconds(2.0);
    EXPECT_NEAR(wait.barValue(), wait.targetValue(), 0.001f);
    EXPECT_EQ(Shown(wait.progressPercentageText), "95.00%");

    // Complete: the target runs on to 1 at five per second (0.95 is a frame away), and the last text shows then.
    wait.SetComplete();
    game.world.Step();
    EXPECT_EQ(wait.targetValue(), 1.0f);
    EXPECT_EQ(Shown(wait.progressDescriptionText), text.GetText(LangID::LABEL_GAME_CENTER_4));
    game.world.StepSeconds(1.0);
    EXPECT_EQ(Shown(wait.progressPercentageText), "100.00%");

    // The dots cycle one to three after the message.
    wait.StartDots("Wait");
    std::string seen;
    for (int step = 0; step < 4; ++step) {
        seen += Shown(wait.progressDescriptionText) + "|";
        game.world.StepSeconds(PrePlatformLoginWaitScreen::kDotSeconds);
    }
    EXPECT_EQ(seen, "Wait.|Wait..|Wait...|Wait.|");
}

// Its texts wait for its language; the button and the back key both end the game.
TEST(PopupDeviceNotSupportedTest, ItsTextsComeWithItsLanguageAndItsButtonOrTheBackKeyQuits) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        StartupWorld game;
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        platform::GameObject* object =
            platform::Prefabs::Instantiate(std::string(Paths::UIPrefab) + std::string(Paths::UI_POPUP_DEVICE_NOT_SUPPORTED));
        ASSERT_NE(object, nullptr);
        auto* popup = object->GetComponent<PopupDeviceNotSupported>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->layout().quitButton->gameObject().name(), "QuitApplication");
        const std::string before = Shown(popup->layout().messageText);
        popup->SetLanguage();
        const GameLanguage& text = game.manager->language();
        EXPECT_NE(before, Shown(popup->layout().messageText));
        EXPECT_EQ(Shown(popup->layout().titleText), text.GetText(LangID::LABEL_SHOP_SORRY));
        EXPECT_EQ(Shown(popup->layout().messageText), text.GetText(LangID::LABEL_DEVICE_NOT_SUPPORTED));
        EXPECT_EQ(Shown(popup->layout().buttonText), text.GetText(LangID::LABEL_GENERAL_OK));

        game.world.Step();  // its first start wires the button
        EXPECT_FALSE(game.world.engine().quitRequested());
        if (byBackKey) {
            platform::InputInjector::PressKey(platform::KeyCode::Escape);
            game.world.Step(2);
        } else {
            popup->layout().quitButton->onClick().Invoke();
        }
        EXPECT_TRUE(game.world.engine().quitRequested());
    }
}

}  // namespace
}  // namespace pimo::test
