// The privacy-policy reader and the first-start profile form.
#include <gtest/gtest.h>

#include <string>

#include "../game/StartupWorld.hpp"
#include "account/AnalyticalUI.hpp"
#include "account/EULAUI.hpp"
#include "core/Paths.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

class ScreensTest : public ::testing::Test {
protected:
    // The assertion is fatal, so a start-up that fails skips the test body instead of running it
    // on a half-built game.
    void SetUp() override {
        game.Build();
        ASSERT_TRUE(game.RunStartup());
    }
    // Registers the screen only if the path is still unknown, so a second call shows the existing
    // one again. The template argument must be the screen type that belongs to the path.
    template <class Screen>
    Screen& Open(std::string_view path) {
        if (!game.Registered(path)) game.ui().InitiateUI<IChangeUI>(path);
        game.ui().ShowUI(path);
        game.world.Step();
        return *game.ui().GetUI<Screen>(path);
    }
    StartupWorld game;
};

TEST_F(ScreensTest, ThePrivacyReaderBuildsEveryClauseOnceAndMarksThePolicyRead) {
    // Cleared first, so that the check after opening proves that showing the reader sets the flag,
    // before any button is pressed.
    game.session().SetEulaRead(false);
    EULAUI& reader = Open<EULAUI>(Paths::UI_EULA);
    EXPECT_TRUE(game.session().EulaRead());
    EXPECT_TRUE(reader.layout().okButton->interactable());
    // Copied into a string of its own, since it is compared after the reader has been closed and
    // shown again.
    const std::string first = std::string(reader.layout().texts[1]->text());
    // A block that still contains "_NOT_FOUND" points to a text missing from the language table;
    // the message names the block.
    for (int n = 0; n < EULAUI::kBlocks; ++n) {
        const std::string block = reader.BlockText(n);
        EXPECT_EQ(block.find("_NOT_FOUND"), std::string::npos) << "block " << n << ": " << block;
    }
    // Sub-clause letters are capitals; points are indented dashes; clause 2 ends in italics.
    EXPECT_NE(reader.BlockText(1).find("<b><indent=7%>A.<indent=14%>"), std::string::npos);
    EXPECT_NE(reader.BlockText(1).find("<indent=9%>-<indent=14%>"), std::string::npos);
    EXPECT_EQ(reader.BlockText(2).substr(reader.BlockText(2).size() - 4), "</i>");
    EXPECT_EQ(reader.BlockText(9).find("SECTION_0"), std::string::npos);

    reader.layout().okButton->onClick().Invoke();
    EXPECT_FALSE(game.Shown(Paths::UI_EULA));
    Open<EULAUI>(Paths::UI_EULA);
    EXPECT_EQ(std::string(reader.layout().texts[1]->text()), first) << "a second show builds the same text";
    // The first show was closed with the button; this one is closed with the key, so both ways out
    // are covered.
    platform::InputInjector::PressKey(platform::KeyCode::Escape);
    game.world.Step(2);
    EXPECT_FALSE(game.Shown(Paths::UI_EULA));
}

TEST_F(ScreensTest, TheProfileFormListsYearsFromFourToAHundredYearsBackAndStoresTheChoice) {
    PlayerAccount& account = game.session().PlayerAccount();
    // Zero and an empty text make the account look as if the form had never been filled in. The
    // sent flag is set so that submitting has something to clear.
    account.birthyear = 0;
    account.country = "";
    game.session().SetProfileSent(true);
    AnalyticalUI& form = Open<AnalyticalUI>(Paths::UI_ANALYTICAL);
    const int y = platform::Clocks::LocalNow().Year();
    const platform::Dropdown& years = *form.layout().yearDropdown;
    // From four to a hundred years back, both ends included, is 100 - 4 + 1 = 97 entries, newest
    // first. Entry i is the year y - 4 - i, so index 6 is y - 10 and index 96 is y - 100.
    ASSERT_EQ(years.options().size(), 97u);
    EXPECT_EQ(years.options().front().text, std::to_string(y - 4));
    EXPECT_EQ(years.options().back().text, std::to_string(y - 100));
    EXPECT_EQ(years.value(), 6) << "a new account preselects ten years back";
    const int indonesia = form.layout().countryDropdown->value();
    EXPECT_EQ(form.countries()[static_cast<std::size_t>(indonesia)].CountryName(), "Indonesia");
    EXPECT_EQ(form.layout().countryDropdown->options()[static_cast<std::size_t>(indonesia)].text, "Indonesia")
        << "the list shows the names in the language table, loaded after the form was created";

    struct Case {
        int yearIndex;
        int expectedYear;
    };
    // The first and the last entry, to catch a shift by one at either end of the list.
    for (const Case c : {Case{0, y - 4}, Case{96, y - 100}}) {
        form.Show();
        // Both choices are set without notifying, so the account can get them only when the submit
        // button is pressed.
        form.layout().yearDropdown->SetValueWithoutNotify(c.yearIndex);
        form.layout().countryDropdown->SetValueWithoutNotify(1);
        form.layout().submitButton->onClick().Invoke();
        EXPECT_EQ(account.birthyear, c.expectedYear);
        EXPECT_EQ(account.country, form.countries()[1].CountryCode());
        EXPECT_FALSE(game.session().ProfileSent());
        EXPECT_TRUE(game.session().AnalyticalFormFilled());
        EXPECT_FALSE(game.Shown(Paths::UI_ANALYTICAL));
    }
    // An unknown code is treated differently from an empty one, which preselected Indonesia above.
    // The birth year is still y - 100 from the last case, hence index 96 when the form is shown
    // again.
    account.country = "XX";
    form.Show();
    EXPECT_EQ(form.layout().countryDropdown->value(), 0) << "an unknown code preselects the first entry";
    EXPECT_EQ(form.layout().yearDropdown->value(), 96);
}

}  // namespace
}  // namespace pimo::test
