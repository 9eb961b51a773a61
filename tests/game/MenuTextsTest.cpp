// The main menu and the screens it opens speak the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameLanguage.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/ui/Text.hpp"
#include "shell/LangText.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

bool HasLatinLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}

// UTF-8 of the Hangul syllables (U+AC00..U+D7A3) starts with 0xEA..0xED.
bool HasHangul(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0xEA && c <= 0xED; });
}

// Names that read the same in every language: the partner's, the player's and
// group's, the languages' own, the version line and the guest id.
bool IsName(const StartupWorld& game, const std::string& shown) {
    const PlayerAccount& account = game.session().PlayerAccount();
    for (const char* name : {"Velta+", "English", "Bahasa Indonesia"})
        if (shown == name) return true;
    const std::string guestId = game.manager->language().GetText("LABEL_SETTING_ID") + " Guest";
    return shown == account.nickname || shown == account.group_name || shown == guestId ||
           shown == "version " + platform::Application::version();
}

TEST(MenuTexts, EveryLabelOfTheMenuAndItsScreensComesFromTheChosenTable) {
    const std::string_view screens[] = {Paths::UI_MAIN_MENU, Paths::UI_SETTINGS, Paths::UI_SHOP, Paths::UI_GACHAPON,
                                        Paths::UI_MAILBOX};
    for (const char* code : {"KR", "ID", "EN"}) {
        SCOPED_TRACE(code);
        StartupWorld game;
        PlayerSession stored;
        stored.SetLanguageCode(code);
        PlayerSessionStorage::SaveSession(stored);
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        const GameLanguage& table = game.manager->language();
        ASSERT_EQ(table.Code(), code);
        for (std::string_view path : screens) {
            SCOPED_TRACE(path);
            platform::GameObject& screen = *IChangeUI::ObjectOf(game.ui().FindUI(path));
            game.ui().ShowUI(path);
            game.world.Step();
            int keyed = 0;
            for (platform::Text* text : screen.GetComponentsInChildren<platform::Text>()) {
                const std::string shown(text->text());
                EXPECT_EQ(shown.find(GameLanguage::kNotFoundSuffix), std::string::npos) << shown;
                if (const LangText* key = text->gameObject().GetComponent<LangText>()) {
                    EXPECT_EQ(shown, table.GetText(key->key()));
                    ++keyed;
                } else if (std::string_view(code) == "KR" && !HasHangul(shown) && !IsName(game, shown) &&
                           shown != "REFILL ALL") {
                    // Texts set from the table carry Hangul; only numbers (with their inline
                    // icons), names and the gacha's fixed "REFILL ALL" have none.
                    EXPECT_FALSE(HasLatinLetter(text->plainText())) << shown;
                }
            }
            EXPECT_GT(keyed, 0);
            if (path != Paths::UI_MAIN_MENU) game.ui().HideUI(path);
            game.world.Step();
        }
    }
}

}  // namespace
}  // namespace pimo::test
