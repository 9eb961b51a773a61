#include "core/PlayerSessionStorage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AchievementProgressTracker.hpp"
#include "core/CurrencyTransaction.hpp"
#include "core/DailyTaskConfiguration.hpp"
#include "core/DailyTaskProgressTracker.hpp"
#include "core/PlayerSession.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/storage/Preferences.hpp"
#include "core/SessionStoreFixture.hpp"

namespace pimo {
namespace {

using platform::json::JsonValue;
using platform::json::ToJsonValue;
using test::LogCapture;
using test::SessionStoreTest;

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

std::vector<std::string> KeysOf(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(SessionStoreTest, FirstStartStoresANewSessionWithEveryFieldInOrder) {
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    EXPECT_EQ(resets, 1);
    const JsonValue stored = StoredJson();
    EXPECT_EQ(KeysOf(stored), kStoredKeys);
    EXPECT_EQ(stored["appVersion"], PIMO_VERSION);
    EXPECT_EQ(stored["EncryptedCoin"], "");
    EXPECT_EQ(stored["coinTransactions"], JsonValue::array());
    EXPECT_EQ(stored["dailyShopItemPriceTracker"], JsonValue::parse("[0,0]"));
    EXPECT_FALSE(stored.contains("eventMissionSession"));
    // A session saved before anyone asked for the account writes one of zeros and empty texts.
    EXPECT_EQ(stored["playerAccount"]["guest_id"], 0);
    EXPECT_EQ(stored["playerAccount"]["nickname"], "");

    EXPECT_EQ(session->Coin(), 0);
    EXPECT_EQ(session->SFXVolume(), 1.0f);
    EXPECT_EQ(session->BGMVolume(), 1.0f);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_EQ(session->LastNewsID(), -1);
    EXPECT_TRUE(std::filesystem::exists(temp / "prefs.json"));
}

TEST_F(SessionStoreTest, NestedRecordsAreStoredWithTheirFieldsInOrder) {
    AchievementProgressTracker tracker;
    tracker.achievement.tiers.emplace_back(10, 5, "tier_1");
    DailyTaskProgressTracker day;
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
        {ToJsonValue(day), {"index", "unixDate", "rewards", "missionProgressTrackers"}, "daily-task tracker"},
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

JsonValue ElementFor(const std::string& listKey) {
    if (listKey.ends_with("Transactions")) return ToJsonValue(CurrencyTransaction{});
    if (listKey == "dailyTaskConfigurations") return ToJsonValue(DailyTaskConfiguration{});
    if (listKey == "achievementProgressTrackers") return ToJsonValue(AchievementProgressTracker{});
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
    if (listKey == "requirements") return 0.0;
    return 0;  // difficulties, dailyShopItemPriceTracker
}

void ChangeEverything(JsonValue& value, const std::string& key) {
    if (value.is_object()) {
        for (auto& [field, inner] : value.items()) ChangeEverything(inner, field);
    } else if (value.is_array()) {
        if (value.empty()) value.push_back(ElementFor(key));
        for (JsonValue& element : value) ChangeEverything(element, key);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = value.get<double>() + 0.25;
    } else if (value.is_number()) {
        value = value.get<std::int64_t>() + 7;
    } else if (value.is_string()) {
        value = key + " text";
    }
}

TEST_F(SessionStoreTest, AReloadAndSaveKeepsEveryFieldButTheSaveStamp) {
    PlayerSession original;
    original.SetCoin(1200);
    original.SetDeltaCoin(-35);
    original.SetDiamond(77);
    JsonValue changed = ToJsonValue(original);
    for (auto& [key, value] : changed.items())
        if (!key.starts_with("Encrypted")) ChangeEverything(value, key);
    changed["appVersion"] = PIMO_VERSION;
    Store(platform::json::WriteJson(changed));

    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
    ASSERT_TRUE(PlayerSessionStorage::SaveSession(*session));

    EXPECT_EQ(resets, 0);
    JsonValue stored = StoredJson();
    EXPECT_NE(stored["lastSaveTime"], changed["lastSaveTime"]);
    stored["lastSaveTime"] = changed["lastSaveTime"];
    EXPECT_EQ(stored, changed);
    EXPECT_EQ(session->Coin(), 1200);
    EXPECT_EQ(session->DeltaCoin(), -35);
    EXPECT_EQ(session->Diamond(), 77);
}

TEST_F(SessionStoreTest, MissingKeysKeepTheirDefaults) {
    Store(R"({"appVersion":")" PIMO_VERSION R"(","highScore":5,"unknownKey":[1,2]})");
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session->HighScore(), 5);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_EQ(session->LastNewsID(), -1);
    EXPECT_EQ(session->SFXVolume(), 1.0f);
    EXPECT_EQ(session->DailyShopItemPriceTracker(), (std::vector<int>{0, 0}));
    EXPECT_EQ(session->Coin(), 0);
}

TEST_F(SessionStoreTest, AnOlderVersionIsSavedAgainWithTheNewVersionAndNothingElseChanged) {
    Store(R"({"appVersion":"0.9.0","highScore":42,"tf":true,"languageCode":"KR"})");
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    const JsonValue stored = StoredJson();
    EXPECT_EQ(stored["appVersion"], PIMO_VERSION);
    EXPECT_EQ(stored["highScore"], 42);
    EXPECT_EQ(stored["tf"], true);
    EXPECT_EQ(stored["languageCode"], "KR");
    EXPECT_EQ(resets, 0);
}

TEST_F(SessionStoreTest, TheSaveStampCountsHundredMicrosecondsOnTheLocalClock) {
    clock.fake.SetUtcOffset(platform::TimeSpan::FromHours(7));
    clock.fake.SetLocalNow(1970, 1, 1, 0, 0, 1);
    PlayerSession session;
    PlayerSessionStorage::SaveSession(session);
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
        resets = 0;
        platform::Preferences::Instance().DeleteAll();
        Store(c.text);
        LogCapture log;

        const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

        ASSERT_NE(session, nullptr);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(session->HighScore(), 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "stored session is unreadable"));
        EXPECT_EQ(platform::Preferences::Instance().GetString(PlayerSessionStorage::kCorruptKey), c.text);
        EXPECT_EQ(KeysOf(StoredJson()), kStoredKeys);  // the new session took its place
    }
}

TEST_F(SessionStoreTest, FieldsOfTheWrongKindKeepTheirDefaultsAndTheRestIsRead) {
    Store(R"({"appVersion":")" PIMO_VERSION R"(",
              "highScore":"lots", "playTimes":12, "coinCollectorLevel":null, "tf":1, "bgmVolume":0.5,
              "playerAccount":{"guest_id":"x","nickname":"Ana","country":"KR"},
              "partsSessionsList":[{"item_id":3001,"qty":"many"},{"item_id":3002,"qty":4}],
              "completedTutorials":"ShopTutorial",
              "EncryptedCoin":"%%not base64%%"})");
    LogCapture log;
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();

    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session->HighScore(), 0);
    EXPECT_EQ(session->CoinCollectorLevel(), 1);
    EXPECT_FALSE(session->TutorialFinished());
    EXPECT_EQ(session->PlayTimes(), 12);
    EXPECT_EQ(session->BGMVolume(), 0.5f);
    EXPECT_TRUE(session->CompletedTutorials().empty());
    const PlayerAccount& account = session->PlayerAccount();
    EXPECT_EQ(account.nickname, "Ana");
    EXPECT_EQ(account.country, "KR");
    ASSERT_EQ(session->PartsSessionsList().size(), 2u);
    EXPECT_EQ(session->PartsSessionsList()[0].item_id, 3001);
    EXPECT_EQ(session->PartsSessionsList()[0].qty, 0);
    EXPECT_EQ(session->PartsSessionsList()[1].qty, 4);
    EXPECT_EQ(session->Coin(), 0);
    EXPECT_TRUE(log.Contains("highScore"));
    EXPECT_TRUE(log.Contains("EncryptedCoin does not decrypt"));
}

TEST_F(SessionStoreTest, TheEventMissionRecordIsNeverStored) {
    PlayerSession session;
    session.EventMissionSession().missionProgress = 3;
    session.EventMissionSession().missionItemCollected = 2;
    session.SetAppVersion(PIMO_VERSION);
    PlayerSessionStorage::SaveSession(session);

    const std::unique_ptr<PlayerSession> reloaded = PlayerSessionStorage::LoadSession();
    EXPECT_EQ(reloaded->EventMissionSession().missionProgress, 0);
    EXPECT_EQ(reloaded->EventMissionSession().missionItemCollected, 0);
    EXPECT_EQ(StoredText().find("eventMission"), std::string::npos);
}

}  // namespace
}  // namespace pimo
