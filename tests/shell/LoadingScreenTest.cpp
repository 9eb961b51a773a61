// The loading screen's bar, size text and dots, and the content-update popup.
#include <gtest/gtest.h>

#include <string>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "shell/PopUpUpdateAssetBundle.hpp"
#include "shell/minimal/LoadingScreen.hpp"
#include "ScreenWorld.hpp"

namespace pimo::test {
namespace {

// The UI manager owns the screen and the fixture only keeps a pointer to it. Hiding does not
// destroy the screen, so the pointer still works after HideUI. A failed ASSERT in SetUp makes
// gtest skip the test body, so no test runs with a null pointer.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        screens.Bind();
        screens.ui->ShowUI(Paths::UI_LOADING_SCREEN);
        loading = screens.ui->GetUI<LoadingScreen>(Paths::UI_LOADING_SCREEN);
        ASSERT_NE(loading, nullptr);
    }
    std::string Shown() const { return loading->progressPercentageText->text(); }
    std::string Status() const { return loading->progressDescriptionText->text(); }

    ScreenWorld screens;
    LoadingScreen* loading = nullptr;
};

TEST_F(LoadingScreenTest, TheSizeTextShowsKilobytesOfAKnownSizeOrElseThePercentage) {
    EXPECT_EQ(loading->versionNumberText->text(), "v.1.0.0");
    // The size goes in as bytes and is kept in kilobytes: 2048 * 1024 bytes become 2048, and a
    // progress of 0.5 shows as 1024 KB. The text is read after a frame has run.
    loading->ShowDownloadProgressAndText(0.5f, 2048.0f * 1024.0f, "Downloading");
    screens.world.Step();
    EXPECT_EQ(loading->fileSize(), 2048.0f);
    EXPECT_EQ(Shown(), "1024 KB/ 2048 KB");

    // No size: the bar's own value as a percentage, with two decimals.
    loading->ShowDownloadProgressAndText(0.4256f, 0.0f, "Downloading");
    // The percentage comes from the bar, which normally trails behind its target. Placing the bar
    // on the target by hand leaves nothing to catch up, so the text is exactly 0.4256 * 100 =
    // 42.56.
    loading->progressSlider->SetValueWithoutNotify(0.4256f);
    loading->ShowDownloadProgress(0.4256f);
    screens.world.Step();
    EXPECT_EQ(Shown(), "42.56%");

    loading->ShowDownloadProgress(7.0f);
    EXPECT_EQ(loading->targetValue(), 1.0f) << "clamped";
    loading->ShowDownloadProgress(-1.0f);
    EXPECT_EQ(loading->targetValue(), 0.0f);
    screens.world.Step();
    // The bar stood near 0.4256 before this frame. Easing would have left it above 0, so a target
    // of 0 has to be handled apart from the gradual approach.
    EXPECT_EQ(loading->barValue(), 0.0f) << "a target of 0 empties the bar";
}

TEST_F(LoadingScreenTest, TheBarClosesInOnItsTargetAndANewTextMakesItJump) {
    // Sets the text first, so that the later call with "Checking" counts as a repeat and does not
    // make the bar jump.
    loading->ShowDownloadProgressAndText(0.0f, 0.0f, "Checking");
    loading->ShowDownloadProgress(1.0f);
    screens.world.Step();
    const float afterOne = loading->barValue();
    // One frame moves the bar by 10 / 60, about 0.167 of the distance from 0 to 1, which lies
    // between the two bounds.
    EXPECT_GT(afterOne, 0.1f);
    EXPECT_LT(afterOne, 0.2f) << "a sixth of the way at 10 per second and 60 frames a second";

    loading->ShowDownloadText("Checking");
    EXPECT_FLOAT_EQ(loading->barValue(), afterOne) << "the same text keeps the bar where it was";
    loading->ShowDownloadText("Downloading");
    EXPECT_FLOAT_EQ(loading->barValue(), 1.0f) << "a new text: the bar jumps to its target";
}

TEST_F(LoadingScreenTest, TheDotsCycleEveryFourTenthsOfASecondAndStartAgainForANewText) {
    loading->ShowDownloadText("Loading");
    EXPECT_EQ(Status(), "Loading.");
    screens.world.StepSeconds(0.4);
    EXPECT_EQ(Status(), "Loading..");
    screens.world.StepSeconds(0.4);
    EXPECT_EQ(Status(), "Loading...");
    screens.world.StepSeconds(0.4);
    EXPECT_EQ(Status(), "Loading.");
    // The repeated text arrives 0.1 s after the last dot. The next 0.35 s bring the total to 0.45
    // s, past the 0.4 s step, so a second dot appears; a timer restarted by the call would still
    // show one.
    screens.world.StepSeconds(0.1);
    loading->ShowDownloadText("Loading");
    EXPECT_TRUE(loading->isUpdatingDots());
    screens.world.StepSeconds(0.35);
    EXPECT_EQ(Status(), "Loading..") << "the same text goes on counting";
    screens.world.StepSeconds(0.1);
    loading->ShowDownloadText("Downloading");
    EXPECT_EQ(Status(), "Downloading.") << "a new text shows at once, before the next dot";
    // A count of 0 stands for one dot. The new text resets the count but not the running interval:
    // 0.05 + 0.1 s had already passed, so another 0.35 s reach 0.5 s and bring the second dot,
    // although 0.35 s alone would be too short.
    EXPECT_EQ(loading->dotCount(), 0);
    screens.world.StepSeconds(0.35);
    EXPECT_EQ(Status(), "Downloading..");

    screens.ui->HideUI(Paths::UI_LOADING_SCREEN);
    EXPECT_FALSE(loading->isUpdatingDots()) << "the dots end with the screen";
    screens.ui->ShowUI(Paths::UI_LOADING_SCREEN);
    EXPECT_TRUE(loading->isUpdatingDots()) << "and start again when it shows";
}

class UpdatePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        screens.Bind();
        NewPopup();
    }
    // Makes a fresh popup from the prefab under the UI root. A popup destroys itself once it is
    // answered, so a test that needs another answer has to call this again, and the old pointer
    // must not be used after that frame.
    void NewPopup() {
        platform::GameObject* copy = platform::Prefabs::Instantiate(
            std::string(PopUpUpdateAssetBundle::kTemplatePath), &screens.ui->GetTransform());
        ASSERT_NE(copy, nullptr);
        popup = copy->GetComponent<PopUpUpdateAssetBundle>();
        ASSERT_NE(popup, nullptr);
    }
    // Takes the expected words from the same language object that is handed to the popup, so the
    // checks do not depend on the wording of a translation.
    std::string Text(std::string_view key) const { return screens.gm.language().GetText(key); }
    bool NoShown() const { return popup->buttonNo->gameObject().activeSelf(); }

    ScreenWorld screens;
    PopUpUpdateAssetBundle* popup = nullptr;
    int yes = 0;
    int no = 0;
};

TEST_F(UpdatePopupTest, EachFormHasItsTextsAndTheButtonsItsActionsAsk) {
    // All the forms are shown on one popup in turn, so each call must set everything that an
    // earlier one changed. The No button is hidden here for want of a second action and has to
    // come back in the next call.
    popup->ShowFailedUpdateMessage(screens.gm, [this] { ++yes; }, {});
    EXPECT_EQ(popup->labelTitle->text(), Text(LangID::LABEL_TITLE_OOPS));
    EXPECT_EQ(popup->labelYes->text(), Text(LangID::LABEL_GENERAL_OK)) << "no second action: a single OK";
    EXPECT_FALSE(NoShown());

    popup->ShowFailedUpdateMessage(screens.gm, [this] { ++yes; }, [this] { ++no; });
    EXPECT_EQ(popup->labelYes->text(), Text(LangID::LABEL_GENERAL_YES));
    EXPECT_EQ(popup->labelNo->text(), Text(LangID::LABEL_GENERAL_NO));
    EXPECT_TRUE(NoShown());

    popup->ShowFailedVersionCheck(screens.gm, [this] { ++yes; }, [this] { ++no; });
    EXPECT_EQ(popup->labelMessage->text(), Text(LangID::LABEL_MESSAGE_CHECK_FAILURE));
    EXPECT_EQ(popup->labelYes->text(), Text(LangID::LABEL_RETRY_BUTTON));
    EXPECT_EQ(popup->labelNo->text(), Text(LangID::LABEL_SKIP_BUTTON));

    popup->ShowRefuseUpdateMessage(screens.gm, [this] { ++yes; }, [this] { ++no; });
    EXPECT_EQ(popup->labelTitle->text(), Text(LangID::LABEL_SHOP_CONFIRMATION));
    EXPECT_EQ(popup->labelMessage->text(), Text(LangID::LABEL_MESSAGE_SKIP_UPDATE));
    EXPECT_EQ(popup->buttonYes->gameObject().name(), "buttonYes");
    EXPECT_EQ(popup->buttonNo->gameObject().name(), "buttonNo");
}

TEST_F(UpdatePopupTest, AButtonRunsTheActionThenDestroysThePopupWithOnePopSound) {
    popup->ShowRefuseUpdateMessage(screens.gm, [this] { ++yes; }, [this] { ++no; });
    // A raw pointer cannot tell whether its object is gone; the weak one turns false once the
    // popup is destroyed.
    platform::Weak<platform::GameObject> object(&popup->gameObject());
    popup->buttonNo->onClick().Invoke();
    // The second click comes before any frame has run, while the popup still exists and its button
    // can still be pressed. The popup itself has to remember that it has answered.
    popup->buttonNo->onClick().Invoke();
    EXPECT_EQ(no, 1) << "a popup answers once";
    EXPECT_EQ(yes, 0);
    screens.world.Step();
    EXPECT_FALSE(object) << "destroyed";
    // Comparing the whole list shows that the two clicks made one sound and that nothing else was
    // played.
    EXPECT_EQ(screens.gm.sounds, std::vector<std::string>{std::string(Paths::SFX_UI_GENERAL_POP)});
}

TEST_F(UpdatePopupTest, TheBackKeyAnswersAsTheNoButtonOrAsTheOnlyButton) {
    struct Case {
        bool withNo;
        int yes;
        int no;
    };
    // Escape stands for the No button if there is one: with both actions only no is counted. With
    // a single OK it runs the yes action, so the popup can be closed by key in either form.
    for (const Case c : {Case{true, 0, 1}, Case{false, 1, 0}}) {
        SCOPED_TRACE(c.withNo ? "yes and no" : "OK only");
        yes = no = 0;
        NewPopup();
        // Both arms of the conditional need a common type, so the lambda is wrapped in an Action;
        // the nullptr then becomes an empty one, which gives the form with a single button.
        popup->ShowFailedUpdateMessage(screens.gm, [this] { ++yes; },
                                       c.withNo ? PopUpUpdateAssetBundle::Action([this] { ++no; }) : nullptr);
        platform::InputInjector::PressKey(platform::KeyCode::Escape);
        screens.world.Step(2);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
    }
}

}  // namespace
}  // namespace pimo::test
