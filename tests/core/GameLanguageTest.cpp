/*
 * Checks the way from a CSV table to the text a caller gets: CSVReader cuts the table into a
 * dictionary, GameLanguage answers lookups from it, and LanguageLoader picks the table from the
 * session's code or the device language. The table tests read the real Lang resources, so they
 * fail when a table drifts from the LangID keys as well as when code changes. The loader tests
 * share the global DeviceLanguage, which their fixture resets after each test.
 */
#include "core/GameLanguage.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/CSVReader.hpp"
#include "core/CountryList.hpp"
#include "core/DeviceLanguage.hpp"
#include "core/LangID.hpp"
#include "core/LanguageLoader.hpp"
#include "core/PlayerSession.hpp"
#include "support/LogCapture.hpp"

namespace pimo {
namespace {

using test::LogCapture;

const char* const kTables[] = {"Lang/en", "Lang/id", "Lang/kr"};

// Loads a table without LanguageLoader, so the table tests don't depend on how a language is
// chosen. The path also serves as the code given to CreateDebug. When loading fails, the test is
// marked as failed and a language without texts comes back, whose lookups give the _NOT_FOUND
// form.
GameLanguage Table(const char* path) {
    GameLanguage language = GameLanguage::CreateDebug(path);
    std::optional<GameLanguage::Dictionary> table = CSVReader::LoadData(path);
    EXPECT_TRUE(table.has_value()) << path;
    // The guard is needed because EXPECT_TRUE doesn't leave the function, and dereferencing an
    // empty optional is undefined.
    if (table) language.SetDicts(std::move(*table));
    return language;
}

TEST(CSVReader, CutsRecordsAtTheSeparatorAndSplitsAtTheFirstComma) {
    struct Case {
        std::string text;
        std::string key;
        std::string want;
        const char* why;
    };
    // A record ends at two commas followed by CR LF. "K,one, two, three,," loses that end first,
    // which leaves "K,one, two, three", and the first comma then gives the key "K" and the text
    // "one, two, three". A lone LF is not a separator, so a text can span lines.
    const Case cases[] = {
        {"A,one,,\r\nB,two,,\r\n", "B", "two", "plain rows"},
        {"A,one,,\r\nB,last", "B", "last", "the last record without its separator"},
        {"K,one, two, three,,\r\n", "K", "one, two, three", "only the first comma splits"},
        {"K,\"quoted\" and \"inner\",,\r\n", "K", "quoted and inner", "quotes are deleted"},
        {"K,line one\nline two,,\r\n", "K", "line one\nline two", "a bare line break stays in the text"},
        {"K, padded ,,\r\n", "K", " padded ", "nothing is trimmed"},
        {"K ,blank key,,\r\n", "K ", "blank key", "a key keeps its trailing blank"},
        {"K,{0} of <b>{1}</b>,,\r\n", "K", "{0} of <b>{1}</b>", "placeholders and tags as they stand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const GameLanguage::Dictionary table = CSVReader::AssetToDictionary(c.text);
        // ASSERT, because at() would throw on a missing key instead of reporting a test failure.
        ASSERT_TRUE(table.contains(c.key));
        EXPECT_EQ(table.at(c.key), c.want);
    }
}

TEST(CSVReader, BadRecordsAreLoggedAndSkippedAndTheRestIsKept) {
    LogCapture log;
    // The text cuts into "A,first", "no comma here", "A,second", two empty records and "B,kept".
    // Two entries remain, A and B: the first A wins over the second, and the bad records don't
    // stop the reading before B.
    const GameLanguage::Dictionary table =
        CSVReader::AssetToDictionary("A,first,,\r\nno comma here,,\r\nA,second,,\r\n,,\r\n,,\r\nB,kept,,\r\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("A"), "first");
    EXPECT_EQ(table.at("B"), "kept");
    EXPECT_TRUE(log.Contains("has no comma"));
    EXPECT_TRUE(log.Contains("repeats the key \"A\""));
}

// The fallback is the same for a language that has no dictionary and for a loaded table that lacks
// the key, so a missing text shows on screen under its own name.
TEST(GameLanguage, AnUnknownKeyShowsAsTheKeyWithNotFound) {
    const GameLanguage empty = GameLanguage::CreateDebug("EN");
    EXPECT_EQ(empty.GetText(LangID::LABEL_GENERAL_OK), "LABEL_GENERAL_OK_NOT_FOUND");
    EXPECT_EQ(Table("Lang/en").GetText("X"), "X_NOT_FOUND");
}

TEST(GameLanguage, EachTableGivesItsOwnTexts) {
    struct Case {
        const char* path;
        std::string_view key;
        const char* want;
    };
    const Case cases[] = {
        {"Lang/en", LangID::LABEL_GENERAL_YES, "Yes"},
        {"Lang/id", LangID::LABEL_GENERAL_YES, "Ya"},
        {"Lang/kr", LangID::LABEL_GENERAL_YES, "예"},
        {"Lang/en", LangID::LABEL_SHOP_CONFIRMATION, "Confirmation"},
        {"Lang/id", LangID::LABEL_SETTING_COUNTRY_UNITED_KINGDOM, "Inggris Raya"},
        {"Lang/kr", LangID::LABEL_MISSIONS_DAILY_TASK, "일일 미션"},
        {"Lang/en", LangID::LABEL_SETTINGS_CHANGE_NAME_HINT, "Up to {0} characters."},
        {"Lang/id", LangID::LABEL_GACHAPOOL_GET_GACHA_COIN, "Kamu mendapatkan {0} Koin Gacha!"},
        {"Lang/kr", LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, "{0}일 후 만료"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::string(c.key));
        EXPECT_EQ(Table(c.path).GetText(c.key), c.want);
    }
}

// GetCountText picks the wording but leaves {0} in place, so the caller still has to fill in the
// number. Zero reads as a plural, and a key without a singular row falls back to its plain text.
TEST(GameLanguage, ACountOfOneReadsInTheSingularWhereTheTableHasOne) {
    const GameLanguage en = Table("Lang/en");
    EXPECT_EQ(en.GetCountText("LABEL_TASK_BOSS", 1), "Defeat {0} boss");
    EXPECT_EQ(en.GetCountText("LABEL_TASK_BOSS", 2), "Defeat {0} bosses");
    EXPECT_EQ(en.GetCountText("LABEL_TASK_BOSS", 0), "Defeat {0} bosses");
    EXPECT_EQ(en.GetCountText("LABEL_TASK_COINS", 1), en.GetText("LABEL_TASK_COINS")) << "no singular: the text itself";
    // Every singular sits beside its plural in each table.
    for (const char* path : kTables) {
        const GameLanguage table = Table(path);
        for (const auto& [key, text] : table.Dicts()) {
            const std::string_view name(key);
            if (!name.ends_with(GameLanguage::kSingularSuffix)) continue;
            // Cutting the suffix off the singular's key must give a key of the same table, since
            // the counts other than one are read from there.
            EXPECT_TRUE(table.HasText(name.substr(0, name.size() - GameLanguage::kSingularSuffix.size()))) << key;
        }
    }
}

// Equal sizes together with a successful lookup of each listed key mean that a table has no rows
// beyond LangID::All(), as long as that list names no key twice. Adding a label therefore means
// adding it to the list and to all three tables.
TEST(GameLanguage, EveryLabelKeyIsInAllThreeTablesWithTheSamePlaceholders) {
    const GameLanguage en = Table("Lang/en");
    const std::regex placeholder(R"(\{\d+\})");
    for (const char* path : kTables) {
        SCOPED_TRACE(path);
        LogCapture log;  // a bad row in a shipped table would show here
        const GameLanguage table = Table(path);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(table.Dicts().size(), LangID::All().size());
        for (std::string_view key : LangID::All()) {
            ASSERT_TRUE(table.HasText(key)) << key;
            const std::string text = table.GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            // Sets compare which placeholders occur, not their order or number: "{0} of {1}" and
            // "{1}: {0}" both give {0} and {1}, so a translation may reorder or repeat them but
            // not drop or invent one.
            std::set<std::string> mine, english;
            for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
                mine.insert(it->str());
            const std::string reference = en.GetText(key);
            for (std::sregex_iterator it(reference.begin(), reference.end(), placeholder), end; it != end; ++it)
                english.insert(it->str());
            EXPECT_EQ(mine, english) << key;
        }
    }
}

TEST(GameLanguage, TheCountryAndLanguageListsNameOnlyKnownLabels) {
    const GameLanguage en = Table("Lang/en");
    for (const char* path : {"Countries", "Languages"}) {
        SCOPED_TRACE(path);
        const std::optional<CountryList> list = CountryList::Load(path);
        ASSERT_TRUE(list.has_value());
        ASSERT_FALSE(list->CountryDataList().empty());
        std::set<std::string> codes;
        for (const CountryData& entry : list->CountryDataList()) {
            EXPECT_TRUE(en.HasText(entry.Label())) << entry.Label();
            // insert().second is false for a code already in the set, so a country code listed
            // twice in one file fails here. The set starts empty for each file.
            EXPECT_TRUE(codes.insert(entry.CountryCode()).second) << entry.CountryCode();
            EXPECT_TRUE(entry.LanguageCode() == "EN" || entry.LanguageCode() == "ID" || entry.LanguageCode() == "KR");
        }
    }
    // Dereferenced without a check because the ASSERT in the loop has already ended the test if
    // this list can't be loaded.
    const CountryList countries = *CountryList::Load("Countries");
    EXPECT_EQ(countries.CountryDataList().front().CountryName(), "Indonesia");
    EXPECT_EQ(CountryList::Load("Languages")->CountryDataList().size(), 3u);
}

class LanguageChoiceTest : public ::testing::Test {
protected:
    // The device language is global, so without the reset a test that sets Korean would decide the
    // language of later tests. TearDown also runs after a failed ASSERT.
    void TearDown() override { DeviceLanguage::Reset(); }
};

TEST_F(LanguageChoiceTest, WithoutAStoredCodeTheDeviceLanguageDecidesAndIsStored) {
    struct Case {
        SystemLanguage device;
        const char* code;
        std::string_view path;
    };
    const Case cases[] = {
        {SystemLanguage::Korean, "KR", "Lang/kr"},
        {SystemLanguage::Indonesian, "ID", "Lang/id"},
        {SystemLanguage::Other, "EN", "Lang/en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DeviceLanguage::Set(c.device);
        // Each case needs its own session, because Choose writes the chosen code into it: a shared
        // one would hold "KR" after the first case, and that stored code would win over the next
        // device language.
        PlayerSession session;
        const LanguageLoader::Choice choice = LanguageLoader::Choose(session);
        EXPECT_EQ(choice.code, c.code);
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(session.LanguageCode(), c.code);
    }
}

TEST_F(LanguageChoiceTest, AStoredCodeWinsAndAnUnknownOneLoadsEnglishWithoutBeingChanged) {
    // With a Korean device, a "KR" result below would show that the device was asked although a
    // code is stored.
    DeviceLanguage::Set(SystemLanguage::Korean);
    PlayerSession indonesian;
    indonesian.SetLanguageCode("ID");
    EXPECT_EQ(LanguageLoader::Choose(indonesian).code, "ID");

    PlayerSession french;
    french.SetLanguageCode("FR");
    const LanguageLoader::Choice choice = LanguageLoader::Choose(french);
    EXPECT_EQ(choice.code, "EN");
    EXPECT_EQ(choice.path, "Lang/en");
    // The fallback to English stays out of the session, so the stored "FR" is still there for the
    // next start.
    EXPECT_EQ(french.LanguageCode(), "FR");
    const GameLanguage loaded = LanguageLoader::Load(choice);
    EXPECT_EQ(loaded.Code(), "EN");
    EXPECT_EQ(loaded.GetText(LangID::LABEL_GENERAL_NO), "No");
}

TEST_F(LanguageChoiceTest, TheBundleCopyReplacesTheBuiltInTable) {
    std::string asked;
    // Stands in for the asset bundle: it records the path it was asked for and returns a table
    // with a single row. The path is built from the table's path, with a folder put before it and
    // ".csv" after it.
    const LanguageLoader::BundleText bundle = [&](std::string_view assetPath) -> std::optional<std::string> {
        asked = assetPath;
        return std::string("LABEL_GENERAL_YES,Iya,,\r\n");
    };
    const GameLanguage loaded = LanguageLoader::Load("ID", "Lang/id", bundle);
    EXPECT_EQ(asked, "assets/externalresources/Lang/id.csv");
    EXPECT_EQ(loaded.GetText(LangID::LABEL_GENERAL_YES), "Iya");
    // The bundle's table replaces the built-in one as a whole. The two are not merged, so a key
    // that is absent from the bundle has no text.
    EXPECT_FALSE(loaded.HasText(LangID::LABEL_GENERAL_NO));

    // An empty optional means the bundle has no copy, and the built-in table is read instead.
    const LanguageLoader::BundleText noCopy = [](std::string_view) { return std::optional<std::string>(); };
    EXPECT_EQ(LanguageLoader::Load("ID", "Lang/id", noCopy).GetText(LangID::LABEL_GENERAL_YES), "Ya");
}

TEST_F(LanguageChoiceTest, AMissingTableIsLoggedAndShowsTheKeys) {
    LogCapture log;
    // A table that can't be found still gives a usable language: Load logs it and returns one
    // whose lookups fall back to the key.
    const GameLanguage loaded = LanguageLoader::Load("KR", "Lang/missing");
    EXPECT_EQ(loaded.GetText(LangID::LABEL_GENERAL_OK), "LABEL_GENERAL_OK_NOT_FOUND");
    EXPECT_TRUE(log.Contains("no table"));
}

}  // namespace
}  // namespace pimo
