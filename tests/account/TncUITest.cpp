/*
 * Checks the terms screen inside a ScreenWorld: how its toggles govern the buttons, when consent
 * reaches the session, and how the clause texts are put together. Both tests create all screens
 * first and then fetch TncUI by its path, stopping if it is null because everything after uses the
 * pointer. The first works the toggles and the OK handler directly and reads the outcome from the
 * session. The second compares BlockText with expected strings and then with a label on the
 * screen.
 */
#include <gtest/gtest.h>

#include "account/AccountScreens.hpp"
#include "account/TncUI.hpp"
#include "platform/services/ads/LocalAdMediation.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/ScreenWorld.hpp"

namespace pimo::test {
namespace {

TEST(TncUI, ConsentIsRecordedOnlyOnOkWithTheTogglesAsTheyStand) {
    ScreenWorld screens;
    screens.CreateAll();
    auto* terms = screens.ui->GetUI<TncUI>(Paths::UI_TOS_SCREEN);
    ASSERT_NE(terms, nullptr);
    platform::Preferences::Instance().SetString("orvel_id", "partner-1");
    terms->Show();
    EXPECT_TRUE(terms->layout().tocToggle->isOn());
    EXPECT_TRUE(terms->layout().personalizedAdsToggle->isOn());
    screens.world.Step(3);
    EXPECT_FALSE(screens.gm.session.TncAgreed()) << "a stored partner id records nothing by itself";

    terms->layout().tocToggle->SetIsOn(false);
    // With the terms toggle off neither button can be pressed, so there is no way to agree without
    // accepting the terms.
    EXPECT_FALSE(terms->layout().okButton->gameObject().activeSelf());
    EXPECT_FALSE(terms->layout().veltaButton->gameObject().activeSelf());
    terms->layout().tocToggle->SetIsOn(true);
    EXPECT_TRUE(terms->layout().okButton->gameObject().activeSelf());

    terms->layout().personalizedAdsToggle->SetIsOn(false);
    // Terms on and ads off: the session must hold the agreement, and the ads question as answered,
    // with the answer no. Filled and accepted are separate facts.
    terms->OkButtonListener();
    EXPECT_TRUE(screens.gm.session.TncAgreed());
    EXPECT_TRUE(screens.gm.session.PersonalConsentFilled());
    EXPECT_FALSE(screens.gm.session.PersonalConsentAccept());
    // Preferences is one instance for the whole process, so the key would otherwise still be set
    // for later tests.
    platform::Preferences::Instance().DeleteKey("orvel_id");
}

TEST(TncUI, TheTermsTextFollowsItsPlan) {
    ScreenWorld screens;
    screens.CreateAll();
    auto* terms = screens.ui->GetUI<TncUI>(Paths::UI_TOS_SCREEN);
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->BlockText(1),
              "<b>1.<indent=7%><align=\"left\">Who May Play</align></b>\nYou may play if you are old enough to accept "
              "these terms where you live, or with the consent of a parent or guardian.");
    const std::string five = terms->BlockText(5);
    EXPECT_NE(five.find("<indent=2%>a.<indent=7%>You agree not to cheat"), std::string::npos)
        << "sub-clause letters in lower case";
    const std::string ending = "We may warn, suspend or close an account that breaks these rules.";
    // Comparing the tail by length also catches a stray line break at the end, which would shift
    // the tail by one character.
    EXPECT_EQ(five.substr(five.size() - ending.size()), ending) << "the body ends the clause";
    const std::string nineteen = terms->BlockText(19);
    const std::string last = "d.<indent=7%>these terms are the whole agreement between you and us about the game.";
    EXPECT_EQ(nineteen.substr(nineteen.size() - last.size()), last) << "the last sub-clause ends it, with no line break";
    // No clause shows a missing text.
    for (int n = 0; n < TncUI::kBlocks; ++n)
        EXPECT_EQ(terms->BlockText(n).find("_NOT_FOUND"), std::string::npos) << "clause " << n;
    // Fills the labels from the same builder, so label 6 must show clause 6.
    terms->UpdateTexts();
    EXPECT_EQ(terms->layout().texts[6]->text(), terms->BlockText(6));
}

}  // namespace
}  // namespace pimo::test
