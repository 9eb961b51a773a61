// Redeem codes typed in the settings screen, against the stand-in game server.
#include <gtest/gtest.h>

#include "core/LangID.hpp"
#include "game/OnlineWorld.hpp"
#include "inbox/PopupRedeem.hpp"
#include "inbox/RedeemCodeUI.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

// Types codes into the redeem dialog and checks what reaches the server, what the popup says and
// what the wallet gains. Send fills the field, presses OK and steps until the redeem popup shows,
// which happens for accepted and refused codes alike, so the message and the balances tell them
// apart. Confirming the popup closes the dialog after a success and leaves it open after a
// refusal.
class RedeemCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        platform::GameObject* settings = IChangeUI::ObjectOf(w.game.ui().FindUI(Paths::UI_SETTINGS));
        ASSERT_NE(settings, nullptr);
        platform::Transform* child = settings->transform().Find("RedeemCodeUI");
        ASSERT_NE(child, nullptr) << "the start-up puts the dialog into the settings screen";
        dialog = child->gameObject().GetComponent<RedeemCodeUI>();
        ASSERT_NE(dialog, nullptr);
        // The settings screen is shown before the dialog inside it is switched on, and one frame
        // passes before a test types anything.
        w.game.ui().ShowUI(Paths::UI_SETTINGS);
        dialog->gameObject().SetActive(true);
        w.game.world.Step();
    }
    void Send(std::string_view code) {
        dialog->inputField->SetText(code);
        dialog->OkButton();
        ASSERT_TRUE(w.Pump([this] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
    }
    // Call this after Send, since back() needs at least one record. A record without a code gives
    // an empty string.
    std::string Sent() { return w.server.Records("redeem/get").back().claims.value("code", std::string()); }

    OnlineWorld w;
    RedeemCodeUI* dialog = nullptr;
};

TEST_F(RedeemCodeTest, AnAcceptedCodePaysItsAmountsShowsThemAndLeadsToTheGachaScreen) {
    EXPECT_FALSE(dialog->okButton->interactable()) << "nothing typed";
    // The balances are noted first, so the checks below compare gains and hold for any starting
    // amount.
    const int coins = w.wallet().Coin();
    const int gachaCoins = w.wallet().GachaCoin();
    const int diamonds = w.wallet().Diamond();
    int started = 0;
    platform::Subscription counting = RedeemCodeUI::onCodeRedeemStart.Subscribe([&] { ++started; });
    Send("pimo2027");
    // Typed in lower case, the code arrives at the server in capitals.
    EXPECT_EQ(Sent(), "PIMO2027");
    Popup& popup = w.popup(Paths::UI_POPUP_REDEEM);
    // The code pays no diamonds, so the text names only the other two amounts and the diamond
    // balance must stay as it was.
    EXPECT_EQ(popup.layout().messageText->text(),
              "  3 <sprite name=gacha_coin>  500 <sprite name=coin>\nHappy new year from Pimo!");
    EXPECT_EQ(w.wallet().Coin(), coins + 500);
    EXPECT_EQ(w.wallet().GachaCoin(), gachaCoins + 3);
    EXPECT_EQ(w.wallet().Diamond(), diamonds);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(popup.gameObject().GetComponent<PopupRedeem>()->confettiRawImage->enabled());

    EXPECT_FALSE(popup.layout().positiveButton->interactable()) << "OK waits 3 s";
    // A little more than the 3 s lock, so the button is free whatever the rounding of the frames.
    w.game.world.StepSeconds(3.2);
    EXPECT_TRUE(popup.layout().positiveButton->interactable());
    // The picture comes by a request of its own and is held by the dialog, so it is awaited before
    // the press that closes the dialog.
    ASSERT_TRUE(w.Pump([this] { return dialog->redeemSprite() != nullptr; })) << "the reward picture arrives";
    popup.ClickBtnPositive();
    w.game.world.Step(2);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FALSE(popup.gameObject().GetComponent<PopupRedeem>()->confettiRawImage->enabled());
    EXPECT_TRUE(w.game.Shown(Paths::UI_GACHAPON));
    EXPECT_FALSE(w.game.Shown(Paths::UI_SETTINGS));
}

TEST_F(RedeemCodeTest, ARefusedCodeSaysSoAndGrantsNothing) {
    const int coins = w.wallet().Coin();
    int started = 0;
    platform::Subscription counting = RedeemCodeUI::onCodeRedeemStart.Subscribe([&] { ++started; });
    Send("NOSUCHCODE");
    Popup& popup = w.popup(Paths::UI_POPUP_REDEEM);
    EXPECT_EQ(popup.layout().messageText->text(), w.game.manager->language().GetText(LangID::LABEL_SETTING_REDEEM_FAILED));
    EXPECT_EQ(w.wallet().Coin(), coins);
    // The start event belongs to accepted codes: it counted 1 in the test above and stays at 0
    // here.
    EXPECT_EQ(started, 0);
    popup.ClickBtnPositive();
    w.game.world.Step();
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "the dialog stays open with the code typed";
    EXPECT_EQ(dialog->inputField->text(), "NOSUCHCODE");
}

TEST_F(RedeemCodeTest, TheInputTakesTwelveCharactersAndOkFollowsIt) {
    // Thirteen letters go in and the last one, M, is cut, even though the text is set from code
    // and not typed.
    dialog->inputField->SetText("ABCDEFGHIJKLM");
    EXPECT_EQ(dialog->inputField->text(), "ABCDEFGHIJKL");
    EXPECT_TRUE(dialog->okButton->interactable());
    dialog->inputField->SetText("");
    EXPECT_FALSE(dialog->okButton->interactable());
    // An amount of 0 gives no piece at all, so a currency that is not paid leaves no "0" in the
    // message.
    EXPECT_EQ(RedeemCodeUI::AmountPiece(0, "diamond"), "");
    EXPECT_EQ(RedeemCodeUI::AmountPiece(12, "diamond"), "12 <sprite name=diamond>");
}

}  // namespace
}  // namespace pimo::test
