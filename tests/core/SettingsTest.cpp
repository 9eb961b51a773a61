/*
 * Checks the game's configuration data and text helpers without building a game world. Records are
 * tested as fresh objects, as JSON read over those defaults and after validation; the formatting
 * tests compare a number's pattern with the text it gives. The tests keep no common objects, but
 * the resource root is shared by the whole process, so the run tuning test moves it to a folder of
 * its own in each round and puts it back straight after the read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/DefaultNames.hpp"
#include "core/FeatureSetting.hpp"
#include "core/Formats.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameplaySetting.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "core/PlayerAccount.hpp"
#include "core/PowerUpScriptable.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/text/Utf8.hpp"

namespace pimo {
namespace {

TEST(Settings, FreshRecordsCarryTheShippedDefaults) {
    const GameplaySetting run;
    EXPECT_EQ(run.playerCharacterPrefab, "Prefab/PlayerCharacter");
    EXPECT_EQ(run.maxSpeed, 47.0f);
    EXPECT_EQ(run.jumpQueueLandingHeight, 1.13f);
    EXPECT_EQ(run.buyPowerUpPrice, 500);
    EXPECT_EQ(run.mode3CoinPreq2, 60);
    EXPECT_TRUE(run.coinRotationIgnoreTimescale);
    const FeatureSetting features;
    EXPECT_EQ(features.maxGachaCoin, 999999);
    EXPECT_TRUE(features.enableAds);
    EXPECT_EQ(PowerUpScriptable{}.helmetDuration, 99.0f);
}

TEST(Settings, AConfigCopyReplacesTheFieldsItNamesAndKeepsTheRest) {
    const std::optional<GameplaySetting> run =
        platform::json::FromJson<GameplaySetting>(R"({"speed":1.5,"maxLaneLoaded":6,"coinRotationClockwise":false})");
    // A dereference of an empty optional would be undefined, so the test stops here if the text
    // does not parse.
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->speed, 1.5f);
    EXPECT_EQ(run->maxLaneLoaded, 6);
    EXPECT_FALSE(run->coinRotationClockwise);
    // The text does not name this field, so it shows that the JSON is laid over a fresh record.
    EXPECT_EQ(run->reviveTimer, 3.0f);
}

TEST(Settings, TheBuiltInRunTuningRunsAtTwentyAndFallsBackToANewAssetWhenUnreadable) {
    // The game's own tuning, as shipped.
    EXPECT_EQ(GameplaySetting::BuiltIn().speed, 20.0f);
    // A fresh record has the same 47, so speed is the value that tells the shipped tuning (20)
    // from the fallback (1).
    EXPECT_EQ(GameplaySetting::BuiltIn().maxSpeed, 47.0f);

    struct Case {
        std::optional<std::string> text;  // none: no resource at all
        float speed;
        // Null means that the round must log nothing at all.
        const char* logged;
        const char* what;
    };
    const Case cases[] = {
        {R"({"speed":12,"coinRotationSpeed":-3})", 12.0f, nullptr, "read over a new asset, then validated"},
        {std::nullopt, 1.0f, "is missing", "no resource"},
        {R"({"speed":)", 1.0f, "is not readable", "damaged text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        // BuiltIn reads through this root at each call, which is why the rounds can give three
        // different results.
        platform::Resources::SetRoot(folder.Path());
        if (c.text) {
            std::filesystem::create_directories(folder.Path() / "Data");
            // The unnamed stream closes at the end of this statement, so the whole text is on disk
            // before BuiltIn reads it.
            std::ofstream(folder.Path() / "Data/GameplayConfig.json") << *c.text;
        }
        test::LogCapture log;
        const GameplaySetting run = GameplaySetting::BuiltIn();
        // Reset before the expectations and before the folder goes out of scope, so later tests
        // find the ordinary root again.
        platform::Resources::ResetRoot();
        EXPECT_EQ(run.speed, c.speed);
        // Just the readable case gives 0, its -3 being raised by validation. The damaged text also
        // has a value in c.text, but its speed is 1, so like the missing resource it must give the
        // fresh record's 4.
        EXPECT_EQ(run.coinRotationSpeed, c.text && c.speed == 12.0f ? 0.0f : 4.0f);
        if (c.logged) EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.logged));
        else EXPECT_TRUE(log.lines.empty());
    }
}

TEST(Settings, ValidationRaisesNegativeCoinSpinValuesToZero) {
    GameplaySetting run;
    run.coinRotationSpeed = -2;
    run.coinRotationScrollOffset = -0.5f;
    // The assignments above store the negative values as they are; this call does the raising.
    run.OnValidate();
    EXPECT_EQ(run.coinRotationSpeed, 0.0f);
    EXPECT_EQ(run.coinRotationScrollOffset, 0.0f);
}

TEST(Formats, NumbersAreGroupedWithBlanks) {
    // A pattern has one place for each character of the number, the minus sign included, grouped
    // from the right. So -1234 has five places, "## ##0", and is shown as "-1 234".
    struct Case {
        std::int64_t value;
        const char* raw;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {-5, "#0", "-5"},
        {999, "##0", "999"},
        {1000, "# ##0", "1 000"},
        {-1234, "## ##0", "-1 234"},
        {1234567, "# ### ##0", "1 234 567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Formats::GetRawNumberFormat(c.value, 3), c.raw);
        EXPECT_EQ(Formats::GetFormattedNumber(c.value, 3), c.shown);
    }
    EXPECT_EQ(Formats::GetNumberFormat(1234567, 3), "{0:# ### ##0}");
    // Place 0 is left for the currency's name and place 1 takes the amount, in the order
    // GetFormattedCurrency shows them.
    EXPECT_EQ(Formats::GetCurrencyFormat(15000, 3), "{0} {1:## ##0}");
    EXPECT_EQ(Formats::GetFormattedCurrency(15000, "Rp", 3), "Rp 15 000");
    // A group size of 0 means no grouping: five digits give five places and no blank.
    EXPECT_EQ(Formats::GetRawNumberFormat(12345, 0), "####0");
    // The shown text is what the number's pattern gives, for any grouping.
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{999},
                                     std::int64_t{1000}, std::int64_t{-100000}, std::int64_t{123456789},
                                     std::int64_t{9223372036854775807}, std::int64_t{-9223372036854775807}})
        for (const int separation : {0, 2, 3}) {
            SCOPED_TRACE(std::to_string(value) + " in groups of " + std::to_string(separation));
            // Fails as soon as the direct text and the pattern drift apart, up to the largest
            // 64-bit value and for negative numbers too.
            EXPECT_EQ(Formats::GetFormattedNumber(value, separation),
                      platform::TextFormat::Format(Formats::GetNumberFormat(value, separation), value));
        }
}

TEST(Constants, SharedValuesAsTheGameUsesThem) {
    EXPECT_EQ(GameConfigs::HIDDEN, platform::Vector3(0, -10000, 0));
    EXPECT_EQ(GameConfigs::GridLength, 4.0f);
    EXPECT_EQ(GameConfigs::TabGroupButtonDimmedColor, platform::Color::FromBytes(200, 63, 63));
    // The hash is stored as a constant, so it has to change together with the name it is made
    // from.
    EXPECT_EQ(Identifiers::PowerUpSmokePoolIdentifierHash, platform::StableHash("PowerUpSmoke"));
    EXPECT_EQ(Paths::DailyTaskRewardIcon(RewardType::Tier3Box), "ui_icon_lootbox_rare");
    EXPECT_EQ(Paths::UI_POPUP_SIGN_IN_LOAD_DATA, "Popup/PopupSignInLoadData");
}

TEST(DefaultNames, EveryDefaultNicknameFitsTheNameRules) {
    const std::optional<DefaultNames> names = DefaultNames::Load();
    ASSERT_TRUE(names.has_value());
    // With an empty list the loops below would run no check and the test would still pass.
    ASSERT_FALSE(names->FirstNames().empty());
    ASSERT_FALSE(names->LastNames().empty());
    for (const std::string& first : names->FirstNames())
        for (const std::string& last : names->LastNames()) {
            // The length is counted in UTF-16 units of the two names joined without a blank, not
            // in bytes: an accented letter that takes two bytes in UTF-8 counts once. The joined
            // name must have 3 to 18 units.
            const std::size_t length = platform::Utf8::Utf16Length(first + last);
            EXPECT_GE(length, 3u) << first << last;
            EXPECT_LE(length, 18u) << first << last;
        }
    const std::string drawn = PlayerAccount::GetRandomName();
    // size() counts bytes, which are at least as many as the UTF-16 units, so the lower bound of 3
    // still holds here; the upper bound would not carry over.
    EXPECT_GE(drawn.size(), 3u);
}

}  // namespace
}  // namespace pimo
