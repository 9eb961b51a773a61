#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/NameChangeUI.hpp"
#include "account/NameValidation.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LanguageLoader.hpp"
#include "core/PlayerSession.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {
namespace {

using Verdict = NameValidation::Verdict;

// The banned list is searched before the length is looked at: "ab" is also too short, yet it is
// reported as banned. Three units is the shortest valid length, and the maximum itself is still
// allowed: 18 letters pass and 19 fail. The word reported is the list's own spelling, so "xADMINy"
// gives "Admin".
TEST(NameValidation, BannedWordsComeFirstThenTheLengthInUtf16Units) {
    // The long test values start at "b" or "c" because "ab" anywhere in them would turn a length
    // case into a banned one.
    const std::vector<std::string> banned = {"ab", "Admin"};
    struct Case {
        const char* value;
        int max;
        Verdict verdict;
        const char* word;
    };
    const Case cases[] = {
        {"Kim", 18, Verdict::Valid, ""},
        {"cdefghijklmnopqrst" /* 18 */, 18, Verdict::Valid, ""},
        {"Ki", 18, Verdict::TooShort, ""},
        {"bcdefghijklmnopqrst" /* 19 */, 18, Verdict::TooLong, ""},
        {"xaby", 18, Verdict::Banned, "ab"},        // inside a longer text
        {"ab", 18, Verdict::Banned, "ab"},          // banned before too short
        {"xADMINy", 18, Verdict::Banned, "Admin"},  // any letter case
        {"ORCA", 10, Verdict::Valid, ""},
        {"QWERTYUIOP", 10, Verdict::Valid, ""},
        {"QWERTYUIOPZ", 10, Verdict::TooLong, ""},
        {"     ", 18, Verdict::TooShort, ""},         // blanks only
        {"  Kim  ", 18, Verdict::Valid, ""},          // trimmed
        {"\xED\x95\x9C\xEA\xB8\x80\xEC\x9D\xB4", 18, Verdict::Valid, ""},  // three Hangul syllables: 3 units
        {"\xF0\x9F\x98\x80", 18, Verdict::TooShort, ""},                    // one emoji: 2 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const NameValidation result = NameValidation::Check(c.value, c.max, banned);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.bannedWord, c.word);
    }
    EXPECT_EQ(NameValidation::Check("Anything", 18, {""}).verdict, Verdict::Banned) << "an empty entry matches every text";
}

TEST(NameValidation, ShownNamesOpenNoTags) {
    // Stripping would remove a real tag, so getting the whole text back shows that the escaped one
    // opens none.
    EXPECT_EQ(platform::Text::StripTags(platform::Text::Escape("<b>Kim</b>")), "<b>Kim</b>");
    EXPECT_EQ(platform::Text::Escape("Kim"), "Kim");
}

// Holds a real session and the real English table, so the tests can compare the exact error
// sentence; saving only counts.
class EditorGame final : public IMainGameManager {
public:
    PlayerSession& playerSession() override { return session; }
    void SaveSession() override { ++saves; }
    const GameLanguage& language() const override { return table; }
    PlayerSession session;
    GameLanguage table = LanguageLoader::Load("EN", "Lang/en");
    int saves = 0;
};

class NameEditorTest : public ::testing::Test {
protected:
    // A template, so that the nickname and group editors go through the same steps. Everything the
    // editor needs is set before it is activated, because a value may have to be judged at once.
    template <class Editor>
    Editor& Open(const std::string& name, const std::string& value) {
        platform::GameObject& parent = world.Create("Form");
        Editor& editor = NameChangeUI::Build<Editor>(parent, name);
        editor.SetMainGameManager(&game);
        editor.SetBannedWords({"admin"});
        editor.SetNameText(&shown);
        editor.SetName(value);
        editor.gameObject().SetActive(true);
        return editor;
    }
    HeadlessScene world;
    EditorGame game;
    // Must stay below the scene, since members are initialised in the order of their declaration
    // and this one is created in it.
    platform::Text& shown = world.Create("Shown").AddComponent<platform::Text>();
};

TEST_F(NameEditorTest, AValueThatIsNowBannedShowsRedWithOkDisabledAtOnce) {
    // "TheAdmin" contains the listed "admin" in another letter case. The error must appear without
    // any typing, and it names the word as listed.
    NameChangeUI& editor = Open<NameChangeUI>("NameChangeUI", "TheAdmin");
    EXPECT_FALSE(editor.layout().okButton->interactable());
    EXPECT_EQ(editor.layout().errorText->color(), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(editor.layout().errorText->text(), "The word 'admin' is not allowed.");
    editor.layout().inputField->SetText("Brava");
    EXPECT_TRUE(editor.layout().okButton->interactable());
    EXPECT_EQ(editor.layout().errorText->color(), platform::Color(0, 1, 0, 1));
}

TEST_F(NameEditorTest, ConfirmingStoresTheTrimmedValueUnsentAndClosesTheEditor) {
    // Set beforehand, so that the later check proves that storing a new nickname marks it as
    // unsent.
    game.session.SetNicknameSent(true);
    NameChangeUI& nickname = Open<NameChangeUI>("NameChangeUI", "  <b>Kim  ");
    nickname.OkButtonListener();
    // OK only opens the confirmation panel; the nickname is checked after yes.
    EXPECT_TRUE(nickname.layout().confirmationPanel->activeSelf());
    nickname.ConfirmationYesButtonListener();
    EXPECT_EQ(game.session.PlayerAccount().nickname, "<b>Kim");
    EXPECT_FALSE(game.session.NicknameSent());
    EXPECT_EQ(shown.plainText(), "<b>Kim") << "shown as typed, no tag opened";
    EXPECT_FALSE(nickname.gameObject().activeSelf());

    game.session.SetGroupSent(true);
    // An old group number is left in place to show that a new group name clears it. The name
    // itself is stored and shown in capitals.
    game.session.PlayerAccount().group_no = "4";
    GroupChangeUI& group = Open<GroupChangeUI>("GroupChangeUI", "dolphin");
    group.OkButtonListener();
    group.ConfirmationYesButtonListener();
    EXPECT_EQ(game.session.PlayerAccount().group_name, "DOLPHIN");
    EXPECT_EQ(game.session.PlayerAccount().group_no, "") << "until the server assigns one";
    EXPECT_FALSE(game.session.GroupSent());
    EXPECT_EQ(shown.text(), "DOLPHIN");
    // The counter runs across both editors: two confirmed changes, two saves.
    EXPECT_EQ(game.saves, 2);
}

}  // namespace
}  // namespace pimo::test
