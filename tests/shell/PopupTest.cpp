/*
 * Tests the popup window: how Initialize fills and reserves it, how its buttons and dimmer answer,
 * and how it is freed again. A popup is occupied from a successful Initialize until it hides, and
 * refuses a second Initialize in between, so most tests go through Initialize, Show, an answer and
 * a hidden popup before they start over. The fixture counts answers, and the fake manager in the
 * ScreenWorld records the sounds played. The quit and success popups, which need no Initialize by
 * the caller, and the shared face sprites are tested at the end.
 */
#include "shell/Popup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "ScreenWorld.hpp"
#include "shell/PopupQuit.hpp"
#include "shell/PopupSuccess.hpp"

namespace pimo {
namespace {

using platform::UiEvents;
using platform::Vector2;
using test::ScreenWorld;
using test::SilentLog;

// A world with every screen, and the generic popup at hand.
class PopupTest : public ::testing::Test {
protected:
    // All screens are created first, because the popup is looked up among them.
    PopupTest() {
        s.CreateAll();
        popup = s.ui->GetUI<Popup>("PopUp/PopupGeneric");
    }

    // Initialize with both buttons and counting actions.
    void Ask(PopupDimmerBehavior dimmer = PopupDimmerBehavior::None, bool keepOpen = false) {
        // The popup must be free when this is called. A failed ASSERT leaves only this helper, so
        // the popup is then not shown, but the calling test carries on.
        ASSERT_TRUE(popup->Initialize("Trade?", "Trade 3 parts for 1 gacha coin?", PopupExpression::Thinking, dimmer,
                                      false, false, "LABEL_GENERAL_YES", "LABEL_GENERAL_NO", [this] { ++positive; },
                                      [this] { ++negative; }, {}, keepOpen));
        popup->Show();
    }
    bool Shown() const { return popup->gameObject().activeSelf(); }
    std::string SpriteName() const {
        // The image may have no sprite, which is reported as an empty name instead of
        // dereferencing null.
        const auto& sprite = popup->layout().messageImage->sprite();
        return sprite ? sprite->name : "";
    }

    ScreenWorld s;
    // Points into the world above and is not owned.
    Popup* popup = nullptr;
    // Both counters add up over several calls of Ask, so a test either expects running totals or
    // sets them back to zero.
    int positive = 0;
    int negative = 0;
};

TEST_F(PopupTest, APopupAsksItsQuestionWithTheGivenTextsButtonsAndFace) {
    struct Case {
        PopupExpression expression;
        bool hidePositive;
        bool hideNegative;
        const char* positiveKey;
        const char* sprite;
        const char* positiveText;
        const char* why;
    };
    const Case cases[] = {
        {PopupExpression::Ready, false, false, "LABEL_GENERAL_YES", "pimo_expression_ready", "Yes", "a yes / no question"},
        {PopupExpression::Persuasive, true, false, "LABEL_GENERAL_YES", "pimo_expression_sad_(persuasive)", "Yes",
         "only the negative button"},
        {PopupExpression::Shocked, false, true, "LABEL_GENERAL_OK", "pimo_expression_shock", "OK", "a notice with OK"},
        {PopupExpression::Thinking, false, false, "NO_SUCH_LABEL", "pimo_expression_thinking", "NO_SUCH_LABEL_NOT_FOUND",
         "an unknown key shows as such"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Hiding a button switches off its object but still sets its text, which is why both texts
        // are checked in each case, even for the hidden one.
        ASSERT_TRUE(popup->Initialize("Title text", "Message text", c.expression, PopupDimmerBehavior::Negative,
                                      c.hidePositive, c.hideNegative, c.positiveKey, "LABEL_GENERAL_NO"));
        EXPECT_FALSE(Shown()) << "Initialize does not show";
        EXPECT_TRUE(popup->isPreoccupied());
        const Popup::Layout& layout = popup->layout();
        EXPECT_EQ(layout.titleText->text(), "Title text") << "title and message are shown as given";
        EXPECT_EQ(layout.messageText->text(), "Message text");
        EXPECT_EQ(layout.positiveButtonText->text(), c.positiveText);
        EXPECT_EQ(layout.negativeButtonText->text(), "No");
        EXPECT_EQ(layout.positiveButtonObject->activeSelf(), !c.hidePositive);
        EXPECT_EQ(layout.negativeButtonObject->activeSelf(), !c.hideNegative);
        EXPECT_EQ(SpriteName(), c.sprite);
        EXPECT_FALSE(layout.animator->enabled()) << "a still face stops the animation";
        EXPECT_EQ(popup->dimmerBehavior(), PopupDimmerBehavior::Negative);
        // Needed before the next case: Initialize would refuse a popup that is still occupied.
        popup->Hide();
        EXPECT_FALSE(popup->isPreoccupied());
    }
}

TEST_F(PopupTest, ThePositiveButtonSoundsAnswersAndHidesUnlessAskedToStayOpen) {
    Ask();
    EXPECT_TRUE(UiEvents::Instance().Click(*popup->layout().positiveButton));
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(popup->isPreoccupied());
    // Compares the whole list, so a second sound from the same click would fail as well.
    EXPECT_EQ(s.gm.sounds, std::vector<std::string>{"UI/general_pop_button"});

    // The first answer hid and freed the popup, so asking again is allowed. The last argument now
    // keeps it open, and with it occupied.
    Ask(PopupDimmerBehavior::None, true);
    UiEvents::Instance().Click(*popup->layout().positiveButton);
    EXPECT_EQ(positive, 2);
    EXPECT_TRUE(Shown()) << "kept open";
    EXPECT_TRUE(popup->isPreoccupied());

    // Catches the message that the refused Initialize below is expected to log.
    SilentLog log;
    EXPECT_FALSE(popup->Initialize("Other", "Other message", PopupExpression::Ready, PopupDimmerBehavior::None, true,
                                   true, "LABEL_GENERAL_OK", "LABEL_GENERAL_OK"));
    EXPECT_TRUE(log.Contains("Popup is in use"));
    EXPECT_EQ(popup->layout().titleText->text(), "Trade?") << "the first caller's contents stay";
    // The refused call passed no actions of its own. The count going from 2 to 3 shows that the
    // first caller's action is still attached.
    UiEvents::Instance().Click(*popup->layout().positiveButton);
    EXPECT_EQ(positive, 3) << "and so do its actions";
}

TEST_F(PopupTest, TheNegativeButtonHidesEvenWithoutAnAction) {
    // No actions are passed, so the button has nothing to call and must still sound and hide.
    ASSERT_TRUE(popup->Initialize("t", "m", PopupExpression::Ready, PopupDimmerBehavior::None, false, false,
                                  "LABEL_GENERAL_YES", "LABEL_GENERAL_NO"));
    popup->Show();
    EXPECT_TRUE(UiEvents::Instance().Click(*popup->layout().negativeButton));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(popup->isPreoccupied());
    EXPECT_EQ(s.gm.sounds, std::vector<std::string>{"UI/general_close_button"});
}

TEST_F(PopupTest, ATapBesideTheWindowAnswersAsTheDimmerBehaviourSays) {
    struct Case {
        PopupDimmerBehavior behavior;
        int positive;
        int negative;
        bool shown;
        const char* sound;
    };
    // The dimmer stands in for one of the two buttons, with the same action, sound and hiding.
    // With None it does nothing.
    const Case cases[] = {
        {PopupDimmerBehavior::None, 0, 0, true, ""},
        {PopupDimmerBehavior::Positive, 1, 0, false, "UI/general_pop_button"},
        {PopupDimmerBehavior::Negative, 0, 1, false, "UI/general_close_button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behavior));
        // The counters and sounds are cleared so that each row can state its own totals.
        positive = negative = 0;
        s.gm.sounds.clear();
        Ask(c.behavior);
        const auto tap = UiEvents::Instance().Tap(Vector2(40.0f, 40.0f));  // a corner of the screen
        // The dimmer receives the tap in each case, even with None, so the tap does not pass
        // through to whatever lies below the popup.
        EXPECT_EQ(tap.clicked, &popup->layout().dimmerButton->gameObject());
        EXPECT_EQ(positive, c.positive);
        EXPECT_EQ(negative, c.negative);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(s.gm.sounds.empty() ? "" : s.gm.sounds.front(), std::string(c.sound));
        // After None the popup is still open and occupied, and the next Ask would fail without
        // this.
        popup->Hide();
    }
    // Negative is used because a tap that slipped through the window to the dimmer would hide the
    // popup and so be noticed.
    Ask(PopupDimmerBehavior::Negative);
    UiEvents::Instance().Tap(popup->layout().titleText->rectTransform()->screenRect().center());
    EXPECT_TRUE(Shown()) << "a tap on the window is no tap on the dimmer";
}

TEST_F(PopupTest, TheAnimatedExpressionKeepsThePictureAndAGivenPictureWins) {
    const auto picture = platform::Sprite::FromTexture("reward_box", 128, 128);
    // The last three arguments are keep open, the animated expression and the picture. The
    // animator runs, yet the given picture is the one on the image.
    ASSERT_TRUE(popup->Initialize("t", "m", PopupExpression::None, PopupDimmerBehavior::None, false, false,
                                  "LABEL_GENERAL_YES", "LABEL_GENERAL_NO", {}, {}, {}, false, true, picture));
    EXPECT_TRUE(popup->layout().animator->enabled());
    EXPECT_EQ(popup->layout().messageImage->sprite(), picture);
    popup->Hide();

    // Neither a face nor a picture is given this time, so the image keeps the one from the call
    // before.
    ASSERT_TRUE(popup->Initialize("t", "m", PopupExpression::None, PopupDimmerBehavior::None, false, false,
                                  "LABEL_GENERAL_YES", "LABEL_GENERAL_NO"));
    EXPECT_EQ(popup->layout().messageImage->sprite(), picture) << "None leaves the face image as it was";
    popup->Hide();
}

TEST_F(PopupTest, HideFreesAPopupThatAShortcutShowed) {
    // The shortcut shows its popup without occupying it. Hide still has to switch it off and leave
    // it ready for a normal Initialize.
    s.ui->ShowPopupNeedMoreDiamond();
    auto* shortcut = s.ui->GetUI<Popup>("PopUp/PopupNotEnoughDiamond");
    EXPECT_FALSE(shortcut->isPreoccupied());
    shortcut->Hide();
    EXPECT_FALSE(shortcut->gameObject().activeSelf());
    EXPECT_TRUE(shortcut->Initialize("t", "m", PopupExpression::Ready, PopupDimmerBehavior::None, false, false,
                                     "LABEL_GENERAL_OK", "LABEL_GENERAL_OK"));
}

TEST_F(PopupTest, TheQuitQuestionQuitsOnYesWithoutHidingAndOnlyClosesOnNo) {
    s.ui->ShowPopupQuit();
    auto* quit = s.ui->GetUI<PopupQuit>("PopUp/PopupQuitGame");
    ASSERT_NE(quit, nullptr);
    const Popup::Layout& layout = quit->layout();
    EXPECT_EQ(layout.titleText->text(), s.gm.english.GetText("LABEL_EXIT_GAME_TITLE"));
    EXPECT_EQ(layout.messageText->text(), s.gm.english.GetText("LABEL_EXIT_GAME_TEXT"));
    EXPECT_EQ(layout.positiveButtonText->text(), "Yes");
    EXPECT_EQ(layout.negativeButtonText->text(), "No");

    // Clears what was recorded so far, so the list below holds only the sound of this click.
    s.gm.sounds.clear();
    UiEvents::Instance().Click(*layout.negativeButton);
    EXPECT_FALSE(quit->gameObject().activeSelf());
    EXPECT_FALSE(s.world.engine().quitRequested());
    EXPECT_EQ(s.gm.sounds, std::vector<std::string>{"UI/general_close_button"});

    // The answer No closed the popup, so it is shown again for the second answer.
    s.ui->ShowPopupQuit();
    s.gm.sounds.clear();
    UiEvents::Instance().Click(*layout.positiveButton);
    // Quitting only sets a request on the engine, so the test can go on and look at the popup
    // afterwards.
    EXPECT_TRUE(s.world.engine().quitRequested());
    EXPECT_TRUE(quit->gameObject().activeSelf()) << "no hiding";
    EXPECT_TRUE(s.gm.sounds.empty()) << "no sound";
}

TEST_F(PopupTest, TheSuccessNoticeReportsItsOkOnlyOverTheGachaScreen) {
    auto* success = s.ui->GetUI<PopupSuccess>("PopUp/PopupSuccess");
    ASSERT_NE(success, nullptr);
    // Sets the message alone. The title, the OK caption and the choice of buttons are already in
    // place without an Initialize here.
    success->SetMessageText("Coin jar upgraded");
    EXPECT_EQ(success->layout().titleText->text(), s.gm.english.GetText("LABEL_SHOP_SUCCESS"));
    EXPECT_EQ(success->messageLabel()->text(), "Coin jar upgraded");
    // One captioned answer, not two blank buttons.
    EXPECT_EQ(success->layout().positiveButtonText->text(), s.gm.english.GetText("LABEL_GENERAL_OK"));
    EXPECT_FALSE(success->layout().positiveButtonText->text().empty());
    EXPECT_TRUE(success->layout().positiveButtonObject->activeSelf());
    EXPECT_FALSE(success->layout().negativeButtonObject->activeSelf());

    // The count runs across both rounds: 0 after the first and 1 after the second. The round
    // without the gacha screen must come first, because that screen is not closed again in this
    // test.
    int reports = 0;
    platform::Subscription listening = PopupSuccess::BtnClicked.Subscribe([&](PopupSuccess& sender) {
        EXPECT_EQ(&sender, success);
        ++reports;
    });
    for (bool overGacha : {false, true}) {
        SCOPED_TRACE(overGacha ? "over the gacha screen" : "elsewhere");
        if (overGacha) s.ui->ShowUI("LootBox/GachaponUI");
        success->Show();
        UiEvents::Instance().Click(*success->layout().positiveButton);
        // The notice closes in both rounds; only the report depends on the screen beneath.
        EXPECT_FALSE(success->gameObject().activeSelf());
        EXPECT_EQ(reports, overGacha ? 1 : 0);
    }
}

TEST_F(PopupTest, TheFacesComeFromTheExpressionPackOnceForAllPopups) {
    // Drops sprites that other tests may have loaded, so the next call has to load them afresh.
    Popup::ResetExpressionSprites();
    // Held by reference, because the last check compares addresses: a second call must return the
    // same container and not build a new one.
    const auto& sprites = Popup::ExpressionSprites();
    ASSERT_EQ(sprites.size(), 4u);
    for (const auto& [expression, sprite] : sprites) {
        SCOPED_TRACE(static_cast<int>(expression));
        ASSERT_NE(sprite, nullptr);
        // All the faces are cut from one texture.
        EXPECT_EQ(sprite->texture, "ui_pimo_expressions");
    }
    EXPECT_EQ(&Popup::ExpressionSprites(), &sprites);
}

}  // namespace
}  // namespace pimo
