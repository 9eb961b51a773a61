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
                } else if (std::string_view(code) == "KR" && shown != "Velta+" && shown != "REFILL ALL") {
                    // Numbers (with their inline icons), the partner's name and the gacha's
                    // fixed "REFILL ALL" are the only texts without a key.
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
