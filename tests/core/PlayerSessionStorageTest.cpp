/*
 * Pins down how a PlayerSession is stored as JSON text under "PIMO" in the preferences, and what
 * LoadSession does with text that is old, damaged or out of range. The tests put a text in place
 * with Store, load it, and then look at the session, the text stored afterwards, the log and the
 * copies set aside. The rule behind most of them is that loading gives a usable session while the
 * original bytes stay on disk whenever something could not be read as it stood. The fixture's
 * resets counter tells a new session from a stored one.
 */
#include "core/PlayerSessionStorage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AchievementProgressTracker.hpp"
#include "core/CurrencyTransaction.hpp"
#include "core/DailyTaskConfiguration.hpp"
#include "core/DailyTaskProgressTracker.hpp"
#include "core/PlayerSession.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/storage/AsideCopies.hpp"
#include "platform/storage/Preferences.hpp"
#include "core/SessionStoreFixture.hpp"

namespace pimo {
namespace {

using platform::json::JsonValue;
using platform::json::ToJsonValue;
using test::LogCapture;
using test::SessionStoreTest;
using test::TempFolder;

// The stored keys of the session, in the order the stored text must list them.
const std::vector<std::string> kStoredKeys = {
    "appVersion", "EncryptedCoin", "EncryptedDeltaCoin", "EncryptedDiamond", "gachaCoin", "deltaGachaCoin",
    "coinTransactions", "diamondTransactions", "gachaCoinTransactions", "scorePeriod", "sentHighScore", "highScore",
    "highScoreTotalTime", "playTimes", "highestCoinInRun", "highestMeterInRun", "serializedLocalToServerDateOffset",
    "serializedLocalTamperingCorrectionOffset", "timesOpened", "lastSaveTime", "serializedLastConnectedDate",
    "serializedLastGameActiveDate", "serializedLastGameActiveMonth", "sfxVolume", "bgmVolume", "languageCode",
    "eulaRead", "eulaAgreed", "tncAgreed", "analyticalFormFilled", "personalConsentFilled", "personalConsentAccept",
    "profileSent", "nicknameSent", "groupSent", "countrySent", "useSocialID", "playerAccount",
    "dailyTaskConfigurations", "achievementProgressTrackers", "currentDailyTaskTracker", "dailyTaskTrackers",
    "unrewardedDailyTaskTrackers", "currentDailyTaskIndex", "dailyTaskCompleted", "dailyTaskStreak",
    "lastFriendshipTutorialGrantedCoin", "lastFriendshipTutorialGrantedParts", "partsSessionsList",
    "costumesPartSessionList", "eventPartsSessionsList", "itemsSessionList", "eventSessionsList", "powerUpData",
    "shopPurchase", "lootBoxSession", "friendshipLevelList", "dailyShopItemPriceTracker", "gachaNormalCount",
    "gachaPremiumCount", "coinCollectorLevel", "tf", "gachaBallHasRefill", "gachaRefillNew", "lastNewsID",
    "newsFromServerID", "newMessages", "lastDateCheckEvent", "completedTutorials", "redBallCoinCount",
    "blueBallCoinCount", "greenBallCoinCount", "purpleBallCoinCount", "silverBallCoinCount", "redBallCoinVector",
    "blueBallCoinVector", "greenBallCoinVector", "purpleBallCoinVector", "silverBallCoinVector",
};

// Lists the keys of one level in the order the object holds them. Comparing the result with a
// vector therefore checks names, completeness and order at once; nested objects need a call of
// their own.
std::vector<std::string> KeysOf(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(SessionStoreTest, FirstStartStoresANewSessionWithEveryFieldInOrder) {
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    EXPECT_EQ(resets, 1);
    const JsonValue stored = StoredJson();
    // A field added to the session has to be added to kStoredKeys at the same place, or this
    // comparison fails.
    EXPECT_EQ(KeysOf(stored), kStoredKeys);
    EXPECT_EQ(stored["appVersion"], PIMO_VERSION);
    EXPECT_EQ(stored["EncryptedCoin"], "");
    EXPECT_EQ(stored["coinTransactions"], JsonValue::array());
    EXPECT_EQ(stored["dailyShopItemPriceTracker"], JsonValue::parse("[0,0]"));
    // The event mission record lives in memory only, so its key must not appear.
    EXPECT_FALSE(stored.contains("eventMissionSession"));
    // A session saved before anyone asked for the account writes one of zeros and empty texts.
    EXPECT_EQ(stored["playerAccount"]["guest_id"], 0);
    EXPECT_EQ(stored["playerAccount"]["nickname"], "");

    EXPECT_EQ(session->Coin(), 0);
    // These defaults differ from zero, so they show that a new session starts from its own initial
    // values and not from blank fields.
    EXPECT_EQ(session->BGMVolume(), 1.0f);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_EQ(session->LastNewsID(), -1);
    // The test makes no call to SaveSession: LoadSession itself writes the new session to disk.
    EXPECT_TRUE(std::filesystem::exists(temp / "prefs.json"));
}

TEST_F(SessionStoreTest, NestedRecordsAreStoredWithTheirFieldsInOrder) {
    AchievementProgressTracker tracker;
    // The lists get one element each, because the cases below look into element 0 of their JSON.
    tracker.achievement.tiers.emplace_back(10, 5, "tier_1");
    DailyTaskProgressTracker day;
    // emplace_back returns the new element, so its type can be set in the same statement.
    day.rewards.emplace_back().SetType(RewardType::Coins);
    day.missionProgressTrackers.emplace_back();
    struct Case {
        JsonValue json;
        std::vector<std::string> keys;
        const char* why;
    };
    const Case cases[] = {
        {ToJsonValue(PlayerAccount{}),
         {"guest_id", "nickname", "gender", "group_name", "group_no", "block", "token", "uid", "reg_id", "dateCreated",
          "country", "birthyear"},
         "account"},
        {ToJsonValue(CurrencyTransaction{}), {"value", "category", "reference", "time"}, "transaction"},
        {ToJsonValue(DailyTaskConfiguration{}), {"day", "difficulties", "rewards"}, "daily-task day"},
        {ToJsonValue(day), {"index", "unixDate", "rewards", "missionProgressTrackers", "paidRewards"}, "daily-task tracker"},
        {ToJsonValue(day)["rewards"][0], {"type", "amount"}, "reward"},
        {ToJsonValue(day)["missionProgressTrackers"][0], {"task", "currentValue", "requirement", "difficulty"},
         "mission tracker"},
        {ToJsonValue(day)["missionProgressTrackers"][0]["task"],
         {"group", "type", "description", "analyticName", "spritePath", "requirements"},
         "mission"},
        {ToJsonValue(tracker),
         {"achievement", "currentValue", "lastUnrewardedTierIndex", "currentTrackedTierIndex", "synced"},
         "achievement tracker, without the in-memory syncing flag"},
        {ToJsonValue(tracker)["achievement"], {"achievement_id", "type", "name", "description", "tiers"},
         "achievement"},
        {ToJsonValue(tracker)["achievement"]["tiers"][0], {"requirement", "reward", "analyticName"}, "tier"},
        {ToJsonValue(PartsSession{}), {"item_id", "name", "description", "path", "qty"}, "parts"},
        {ToJsonValue(ItemsSession{}), {"id", "name", "description", "path", "qty"}, "items"},
        {ToJsonValue(EventSession{}), {"event_type", "start_date", "end_date"}, "event window"},
        {ToJsonValue(FriendshipLevel{}), {"index", "powerup_id", "name", "level"}, "friendship level"},
        {ToJsonValue(StoredVector3{}), {"x", "y", "z"}, "vector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(KeysOf(c.json), c.keys);
    }
}

// Every scalar changed away from its default (texts, numbers, flags), with
// one element in every list, so that a field that is not read back shows.
void ChangeEverything(JsonValue& value, const std::string& key);

// An empty JSON array doesn't tell what it holds, so the element is chosen by the list's key. A
// new list of records in the session needs a line here; without one it gets the plain 0 at the
// end, which would not come back unchanged as a record.
JsonValue ElementFor(const std::string& listKey) {
    // Matches coinTransactions, diamondTransactions and gachaCoinTransactions.
    if (listKey.ends_with("Transactions")) return ToJsonValue(CurrencyTransaction{});
    if (listKey == "dailyTaskConfigurations") return ToJsonValue(DailyTaskConfiguration{});
    if (listKey == "achievementProgressTrackers") return ToJsonValue(AchievementProgressTracker{});
    // The suffix test is case-sensitive: it finds unrewardedDailyTaskTrackers, but
    // dailyTaskTrackers begins with a small d and needs its own comparison.
    if (listKey.ends_with("DailyTaskTrackers") || listKey == "dailyTaskTrackers")
        return ToJsonValue(DailyTaskProgressTracker{});
    if (listKey == "missionProgressTrackers") return ToJsonValue(DailyTaskMissionProgressTracker{});
    if (listKey == "rewards") return ToJsonValue(RewardData{});
    if (listKey == "tiers") return ToJsonValue(AchievementTier{});
    if (listKey == "partsSessionsList") return ToJsonValue(PartsSession{});
    if (listKey == "costumesPartSessionList") return ToJsonValue(CostumePartsSession{});
    if (listKey == "eventPartsSessionsList") return ToJsonValue(EventPartsSession{});
    if (listKey == "itemsSessionList" || listKey == "powerUpData" || listKey == "shopPurchase")
        return ToJsonValue(ItemsSession{});
    if (listKey == "eventSessionsList") return ToJsonValue(EventSession{});
    if (listKey == "friendshipLevelList") return ToJsonValue(FriendshipLevel{});
    if (listKey.ends_with("BallCoinVector")) return ToJsonValue(StoredVector3{});
    if (listKey == "completedTutorials") return "";
    // A floating-point zero, so that it takes the float branch of ChangeEverything and becomes
    // 0.25.
    if (listKey == "requirements") return 0.0;
    return 0;  // difficulties, dailyShopItemPriceTracker
}

// Walks the JSON by kind. Fields of an object pass on their own name, while elements of a list
// pass on the name of the list, which is what ElementFor needs to fill a list further down.
void ChangeEverything(JsonValue& value, const std::string& key) {
    if (value.is_object()) {
        for (auto& [field, inner] : value.items()) ChangeEverything(inner, field);
    } else if (value.is_array()) {
        // The new element is changed by the loop that follows, and its own empty lists are filled
        // in turn: an achievement tracker gets a tier this way.
        if (value.empty()) value.push_back(ElementFor(key));
        for (JsonValue& element : value) ChangeEverything(element, key);
    } else if (value.is_boolean()) {
        // Flags are flipped, so the change shows whichever default they have.
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        // Must be tested before is_number, which is true for floats too. A quarter has an exact
        // binary form, so 1.0 becomes 1.25 and survives being held as a float without a rounding
        // difference.
        value = value.get<double>() + 0.25;
    } else if (value.is_number()) {
        // Moves 0 to 7 and -1 to 6, away from both defaults in use.
        value = value.get<std::int64_t>() + 7;
    } else if (value.is_string()) {
        // The text contains the field's name, so two text fields mixed up with each other would
        // show.
        value = key + " text";
    }
}

TEST_F(SessionStoreTest, AReloadAndSaveKeepsEveryFieldButTheSaveStamp) {
    PlayerSession original;
    // The balances are stored encrypted, and an arbitrary text in their place would not decrypt.
    // They are set through the session and left out of the changes below, then checked through the
    // getters.
    original.SetCoin(1200);
    original.SetDeltaCoin(-35);
    original.SetDiamond(77);
    JsonValue changed = ToJsonValue(original);
    for (auto& [key, value] : changed.items())
        if (!key.starts_with("Encrypted")) ChangeEverything(value, key);
    // ChangeEverything has altered the version too. It is put back so that the load sees a session
    // of this version, which isn't stored again for its version's sake.
    changed["appVersion"] = PIMO_VERSION;
    Store(platform::json::WriteJson(changed));

    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
    ASSERT_TRUE(PlayerSessionStorage::SaveSession(*session));

    EXPECT_EQ(resets, 0);
    JsonValue stored = StoredJson();
    // The changed stamp is a made-up number, and saving replaces it with the time of the save.
    // Copying it over afterwards lets one comparison cover all the other fields.
    EXPECT_NE(stored["lastSaveTime"], changed["lastSaveTime"]);
    stored["lastSaveTime"] = changed["lastSaveTime"];
    EXPECT_EQ(stored, changed);
    EXPECT_EQ(session->Coin(), 1200);
    EXPECT_EQ(session->DeltaCoin(), -35);
    EXPECT_EQ(session->Diamond(), 77);
}

TEST_F(SessionStoreTest, MissingKeysKeepTheirDefaults) {
    // The raw string is closed around PIMO_VERSION so that the macro expands and joins the
    // neighbouring literals. The key the session doesn't know is passed over without a reset.
    Store(R"({"appVersion":")" PIMO_VERSION R"(","highScore":5,"unknownKey":[1,2]})");
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session->HighScore(), 5);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_EQ(session->LastNewsID(), -1);
    EXPECT_EQ(session->DailyShopItemPriceTracker(), (std::vector<int>{0, 0}));
    EXPECT_EQ(session->Coin(), 0);
}

TEST_F(SessionStoreTest, AnOlderVersionIsSavedAgainWithTheNewVersionAndNothingElseChanged) {
    Store(R"({"appVersion":"0.9.0","highScore":42,"tf":true,"languageCode":"KR"})");
    // The load alone brings the stored version up to date; the test makes no save of its own.
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    const JsonValue stored = StoredJson();
    EXPECT_EQ(stored["appVersion"], PIMO_VERSION);
    EXPECT_EQ(stored["highScore"], 42);
    EXPECT_EQ(stored["tf"], true);
    EXPECT_EQ(stored["languageCode"], "KR");
    EXPECT_EQ(resets, 0);
}

TEST_F(SessionStoreTest, TheSaveStampCountsHundredMicrosecondsOnTheLocalClock) {
    // One second after the start of 1970 is 1,000,000 microseconds, or 10,000 units of a hundred.
    // In UTC that moment lies seven hours earlier, so a stamp taken from UTC would be 10,000 -
    // 252,000,000, a negative number.
    clock.fake.SetUtcOffset(platform::TimeSpan::FromHours(7));
    clock.fake.SetLocalNow(1970, 1, 1, 0, 0, 1);
    PlayerSession session;
    PlayerSessionStorage::SaveSession(session);
    // Saving writes the stamp into the session in memory as well as into the stored text, so the
    // two agree.
    EXPECT_EQ(session.LastSaveTime(), 10000);
    EXPECT_EQ(StoredJson()["lastSaveTime"], 10000);
}

TEST_F(SessionStoreTest, AnUnreadableStoredTextStartsANewSessionAndIsKeptAside) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"{\"appVersion\":\"1.0.0\",\"highScore\":12", "cut off in the middle"},
        {"PIMO", "not JSON at all"},
        {"[1,2,3]", "JSON, but not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one fixture, so the counter and the preferences are cleared before each
        // of them.
        resets = 0;
        platform::Preferences::Instance().DeleteAll();
        Store(c.text);
        // Begins after Store, so the messages found below come from the load.
        LogCapture log;

        const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

        ASSERT_NE(session, nullptr);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(session->HighScore(), 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "stored session is unreadable"));
        const auto kept = platform::AsideCopies::List(temp.Path(), PlayerSessionStorage::kKeptCopyName);
        // Copies from earlier cases are still in the folder, so the test asks for at least one and
        // takes the last, relying on List putting the newest at the end.
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(temp.Read(kept.back().filename().string()), c.text);
        EXPECT_TRUE(log.Contains("\"" + kept.back().string() + "\""));
        EXPECT_EQ(KeysOf(StoredJson()), kStoredKeys);  // the new session took its place
    }
}

TEST_F(SessionStoreTest, FieldsOfTheWrongKindKeepTheirDefaultsAndTheRestIsRead) {
    // One fault of each kind beside good values. A null leaves coinCollectorLevel at its default
    // of 1, not 0; the number 1 doesn't pass as a flag; a text doesn't pass as a list.
    Store(R"({"appVersion":")" PIMO_VERSION R"(",
              "highScore":"lots", "playTimes":12, "coinCollectorLevel":null, "tf":1, "bgmVolume":0.5,
              "playerAccount":{"guest_id":"x","nickname":"Ana","country":"KR"},
              "partsSessionsList":[{"item_id":3001,"qty":"many"},{"item_id":3002,"qty":4}],
              "completedTutorials":"ShopTutorial",
              "EncryptedCoin":"%%not base64%%"})");
    LogCapture log;
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    // No reset: faults in single fields don't cost the player the rest of the session.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session->HighScore(), 0);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_FALSE(session->TutorialFinished());
    EXPECT_EQ(session->PlayTimes(), 12);
    EXPECT_EQ(session->BGMVolume(), 0.5f);
    EXPECT_TRUE(session->CompletedTutorials().empty());
    const PlayerAccount& account = session->PlayerAccount();
    // A bad guest_id spoils that field alone, so the name and the country beside it are still
    // read.
    EXPECT_EQ(account.nickname, "Ana");
    EXPECT_EQ(account.country, "KR");
    ASSERT_EQ(session->PartsSessionsList().size(), 2u);
    EXPECT_EQ(session->PartsSessionsList()[0].item_id, 3001);
    // The same holds inside a list. The element with the unreadable qty stays at its place with
    // its item_id, and the next one is read in full.
    EXPECT_EQ(session->PartsSessionsList()[0].qty, 0);
    EXPECT_EQ(session->PartsSessionsList()[1].qty, 4);
    // A balance that can't be decrypted reads as 0 and is logged, without making the load fail.
    EXPECT_EQ(session->Coin(), 0);
    EXPECT_TRUE(log.Contains("highScore"));
    EXPECT_TRUE(log.Contains("EncryptedCoin does not decrypt"));
}

TEST_F(SessionStoreTest, TheEventMissionRecordIsNeverStored) {
    PlayerSession session;
    session.EventMissionSession().missionProgress = 3;
    session.EventMissionSession().missionItemCollected = 2;
    // Marks the session with this version, so that the reload meets a current session and not an
    // older one.
    session.SetAppVersion(PIMO_VERSION);
    PlayerSessionStorage::SaveSession(session);

    const std::unique_ptr<PlayerSession> reloaded = PlayerSessionStorage::LoadSession();
    EXPECT_EQ(reloaded->EventMissionSession().missionProgress, 0);
    EXPECT_EQ(reloaded->EventMissionSession().missionItemCollected, 0);
    // Searches the raw text, so the record would be found at any depth and not just among the
    // top-level keys.
    EXPECT_EQ(StoredText().find("eventMission"), std::string::npos);
}

// The files below `folder` that the log names in quotes.
std::vector<std::filesystem::path> LoggedFiles(const LogCapture& log, const std::filesystem::path& folder) {
    // A path is taken from its opening quote to the next quote: for a line with "folder/x.json" in
    // quotes, at is the opening quote, and the end - at - 1 characters after it are the bare path.
    // Searching on from at + 1 finds further paths in the same line, and a path without a closing
    // quote is skipped.
    std::vector<std::filesystem::path> files;
    const std::string prefix = "\"" + folder.string() + "/";
    for (const LogCapture::Line& line : log.lines) {
        for (std::size_t at = line.text.find(prefix); at != std::string::npos; at = line.text.find(prefix, at + 1)) {
            const std::size_t end = line.text.find('"', at + 1);
            if (end != std::string::npos) files.emplace_back(line.text.substr(at + 1, end - at - 1));
        }
    }
    return files;
}

// Opened as binary so that the bytes come back without line-end conversion, which the exact
// comparisons need. A file that can't be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SessionStoreTest, AHostileSaveLoadsAndItsOriginalBytesStayOnDiskWhereTheLogSays) {
    // Balanced and valid JSON, but deep enough that reading it with one nested call per level
    // could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string version = PIMO_VERSION;
    struct Case {
        std::string file;     // the whole prefs.json, when the case is in the file itself
        std::string session;  // else the stored "PIMO" text
        bool fresh;           // a new session (else the stored one, as far as it reads)
        int highScore;        // as read
        const char* why;
    };
    // 2147483648 is one more than the largest 32-bit int. Such a score reads as 0, without
    // wrapping to a negative number, and the rest of the session is kept. A PIMO value that isn't
    // a text, or a text that can't be parsed as a whole, leads to a new session.
    const Case cases[] = {
        {"{\"PIMO\":" + deep + "}", "", true, 0, "the file nests 100,000 levels"},
        {"", "{\"highScore\":" + deep + "}", true, 0, "the session text nests 100,000 levels"},
        {R"({"PIMO":{"highScore":7}})", "", true, 0, "PIMO is an object"},
        {R"({"PIMO":12})", "", true, 0, "PIMO is a number"},
        {R"({"PIMO":null})", "", true, 0, "PIMO is null"},
        {"", R"({"appVersion":")" + version + R"(","timesOpened":"41","highScore":9})", false, 9, "a count as a text"},
        {"", R"({"appVersion":")" + version + R"(","highScore":1e30,"playTimes":3})", false, 0, "a score past any int"},
        {"", R"({"appVersion":")" + version + R"(","highScore":2147483648,"playTimes":3})", false, 0,
         "a score one past the int range"},
        {"", R"({"appVersion":"99.0.0","highScore":9,"petName":"Rex","playerAccount":{"pronoun":"they"}})", false, 9,
         "a newer version with fields this one does not know"},
        {"", R"({"appVersion":")" + version + R"(","highScore":9,"playTi)", true, 0, "the session text cut off"},
        {R"({"PIMO":"{\"appVersion\":\"1.0.0\",\"highSc)", "", true, 0, "the file cut off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A folder for each case, so that a copy kept by one case can't satisfy the search of
        // another.
        TempFolder folder;
        if (c.file.empty()) {
            platform::Preferences::Instance().Load(folder.Path());
            Store(c.session);
            // Written to disk because the Load below reads the folder again. Both kinds of case
            // thus start from a file, as a real start does.
            ASSERT_TRUE(platform::Preferences::Instance().Save());
        } else {
            folder.Write("prefs.json", c.file);
        }
        // What has to survive depends on where the fault lies: the session text if the file around
        // it is sound, else the whole of prefs.json.
        const std::string original = c.file.empty() ? c.session : c.file;
        resets = 0;
        LogCapture log;

        platform::Preferences::Instance().Load(folder.Path());
        std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(resets, c.fresh ? 1 : 0);
        EXPECT_EQ(session->HighScore(), c.highScore);
        // A change and a save, as in ordinary play, overwrite the stored text. The search comes
        // after them, so the original has to be in a file of its own by now.
        session->CountOpening();
        ASSERT_TRUE(PlayerSessionStorage::SaveSession(*session));

        bool found = false;
        // This also holds for the newer version, which loads with its score of 9: the save above
        // writes just the known keys, so a field such as petName remains in the kept copy alone.
        // The files are found through the log, which proves that the log names the right place.
        for (const std::filesystem::path& file : LoggedFiles(log, folder.Path()))
            found = found || ReadAll(file) == original;
        EXPECT_TRUE(found) << "no file the log names holds the original";
        EXPECT_EQ(KeysOf(StoredJson()), kStoredKeys);
    }
    // The last case's folder ended with the loop, so the global preferences go back to the
    // fixture's folder.
    platform::Preferences::Instance().Load(temp.Path());
}

TEST_F(SessionStoreTest, TheLogSaysWhatAnUnreadableFieldIsReadAs) {
    // Two different faults, a value of the wrong kind and a number too large for its field. Each
    // gets a line naming the key and the value used instead, and a summary gives the count of 2.
    Store(R"({"appVersion":")" PIMO_VERSION R"(","timesOpened":"41","highScore":2147483648})");
    LogCapture log;
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
    EXPECT_TRUE(log.Contains(R"("timesOpened" wants a whole number, found string; read as 0 instead)"));
    EXPECT_TRUE(log.Contains(R"("highScore" cannot hold 2147483648; read as 0 instead)"));
    EXPECT_TRUE(log.Contains("2 field(s) of the stored session could not be read"));
}

TEST_F(SessionStoreTest, ValuesOutOfTheirRangeAreWarnedOfPutRightAndTheOriginalKeptAside) {
    const std::string stored = R"({"appVersion":")" PIMO_VERSION
                               R"(","gachaCoin":-5,"playerAccount":{"guest_id":12,"nickname":"Pi\u0000mo"}})";
    Store(stored);
    LogCapture log;
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
    EXPECT_EQ(session->GachaCoin(), 0);
    EXPECT_EQ(session->PlayerAccount().nickname, "Pimo");
    EXPECT_EQ(session->PlayerAccount().guest_id, 12) << "the account is kept";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, R"("gachaCoin" is -5, below 0)"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "control character"));
    // Values that were readable but put right count in this summary like unreadable ones.
    EXPECT_TRUE(log.Contains("2 field(s) of the stored session could not be read"));
    const auto kept = platform::AsideCopies::List(temp.Path(), PlayerSessionStorage::kKeptCopyName);
    // Two faults in one load share a single copy, which holds the stored text as it was, with the
    // escape sequence not decoded.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadAll(kept[0]), stored);
}

// The first text lacks its closing brace and starts a new session; the second is whole but has a
// score of the wrong kind. The second fault must not overwrite the copy of the first, and List
// gives the older copy first.
TEST_F(SessionStoreTest, TwoFaultsInARowKeepBothDamagedTexts) {
    const std::string first = R"({"appVersion":"1.0.0","highScore":12)";
    const std::string second = R"({"appVersion":"1.0.0","highScore":"lots"})";
    LogCapture log;
    Store(first);
    PlayerSessionStorage::LoadSession();
    Store(second);
    PlayerSessionStorage::LoadSession();

    const auto kept = platform::AsideCopies::List(temp.Path(), PlayerSessionStorage::kKeptCopyName);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadAll(kept[0]), first);
    EXPECT_EQ(ReadAll(kept[1]), second);
}

TEST_F(SessionStoreTest, AReadableSessionOfThisVersionKeepsNoCopy) {
    PlayerSession session;
    session.SetHighScore(5);
    PlayerSessionStorage::SaveSession(session);
    PlayerSessionStorage::LoadSession();
    // The second load shows that the first one left behind nothing that would be set aside in its
    // turn.
    PlayerSessionStorage::LoadSession();
    EXPECT_TRUE(platform::AsideCopies::List(temp.Path(), PlayerSessionStorage::kKeptCopyName).empty());
    // Lists the whole folder, so a stray file under another name would fail here too.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"prefs.json"});
}

TEST(PlayerSessionStorage, VersionsCompareNumberByNumber) {
    struct Case {
        const char* a;
        const char* b;
        bool later;
    };
    // "1.10.0" is later than "1.9.3" because 10 is greater than 9, although it would sort before
    // it as text. "2" beats "1.9.9" on the first number alone. Equal versions are not later, and
    // "1.0" counts no higher than "1.0.0". Texts with an empty, signed or non-numeric part are not
    // later than "1.0.0" either.
    const Case cases[] = {
        {"1.0.1", "1.0.0", true}, {"1.10.0", "1.9.3", true}, {"2", "1.9.9", true},  {"1.0.0", "1.0.0", false},
        {"1.0", "1.0.0", false},  {"0.9.0", "1.0.0", false}, {"", "1.0.0", false},  {"1.x.0", "1.0.0", false},
        {"1..0", "1.0.0", false}, {"-1.0", "1.0.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerSessionStorage::IsLaterVersion(c.a, c.b), c.later) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace pimo
