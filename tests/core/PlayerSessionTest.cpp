/*
 * Checks how a PlayerSession turns stored JSON text into values and back. A test either calls
 * setters and inspects the record that ToJsonValue gives, or feeds hand-written JSON through Read
 * and asks the getters for the result. Currencies, dates and time spans are held as text, so
 * unreadable text shows up as a fallback value with a log line, not as a failed load. The later
 * tests cover first-run account values, list lookups and counters that must not overflow.
 */
#include "core/PlayerSession.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/CipherSettings.hpp"
#include "core/EncryptionManager.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/json/JsonRecord.hpp"
#include "core/SessionStoreFixture.hpp"

namespace pimo {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using platform::json::JsonValue;
using platform::json::ToJsonValue;
using test::LogCapture;
using test::SessionStoreTest;

// A session read from `json`, as a load would read it.
PlayerSession Read(const std::string& json) {
    // EXPECT_TRUE does not stop the test, so JSON that fails to parse marks the test as failed and
    // the session is still returned to the caller.
    PlayerSession session;
    EXPECT_TRUE(platform::json::FromJsonOverwrite(json, session));
    return session;
}

TEST_F(SessionStoreTest, CurrenciesReadBackThroughTheCipherAndTheSameValueGivesTheSameText) {
    PlayerSession session;
    session.SetCoin(1200);
    session.SetDeltaCoin(-35);
    session.SetDiamond(0);
    const JsonValue first = ToJsonValue(session);

    // The stored texts are the standard Base64 of AES-256-CBC under each field's pass phrase.
    EXPECT_EQ(first["EncryptedCoin"], "0HnWHQgSmWCQQ169SeyKOQ==");
    EXPECT_EQ(first["EncryptedDeltaCoin"], "yIgH75NBdnBxCA9OB4y7Uw==");
    EXPECT_EQ(first["EncryptedDiamond"], "eVmk5m1nFHh4Th89Fqq7qA==");

    // Going through 5 forces the field to change and be encrypted again. Getting the first text
    // back shows that the cipher output depends only on the value and the field, with nothing
    // random mixed in per call.
    session.SetCoin(5);
    session.SetCoin(1200);
    EXPECT_EQ(ToJsonValue(session)["EncryptedCoin"], first["EncryptedCoin"]);

    // The JSON checks above look only at the stored text. This round trip through the store also
    // shows that a negative amount and an explicit zero survive decryption and number parsing.
    PlayerSessionStorage::SaveSession(session);
    const std::unique_ptr<PlayerSession> reloaded = PlayerSessionStorage::LoadSession();
    EXPECT_EQ(reloaded->Coin(), 1200);
    EXPECT_EQ(reloaded->DeltaCoin(), -35);
    EXPECT_EQ(reloaded->Diamond(), 0);
}

TEST_F(SessionStoreTest, CurrencyTextsThatDoNotReadBackGiveZeroWithALogLine) {
    PlayerSession coins;
    coins.SetCoin(1200);
    // This is valid cipher text, but sealed under the coin field's pass phrase. Placed in the
    // diamond field it passes the Base64 and block length checks and fails only at the padding.
    const std::string coinText = ToJsonValue(coins)["EncryptedCoin"];
    struct Case {
        std::string json;
        const char* logged;
        const char* why;
    };
    // The cases fail at successively earlier stages of decoding. "AAAA" is good Base64 but decodes
    // to 3 bytes, short of the 16-byte AES block. An empty text counts as never set, so its empty
    // `logged` means that no line at all may appear.
    const Case cases[] = {
        {R"({"EncryptedDiamond":")" + coinText + R"("})", "EncryptedDiamond does not decrypt",
         "another field's pass phrase: the padding does not check out"},
        {R"({"EncryptedDiamond":"not-base64!"})", "EncryptedDiamond does not decrypt", "not Base64"},
        {R"({"EncryptedDiamond":"AAAA"})", "EncryptedDiamond does not decrypt", "not whole cipher blocks"},
        {R"({"EncryptedDiamond":""})", "", "never set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case keeps a line logged by one case from satisfying the next.
        LogCapture log;
        EXPECT_EQ(Read(c.json).Diamond(), 0);
        if (*c.logged != '\0') EXPECT_TRUE(log.Contains(c.logged));
        else EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(SessionStoreTest, ACurrencyThatDecryptsToSomethingOtherThanANumberReadsZero) {
    CipherSettings settings;
    // Sealing under the coin field's own pass phrase lets decryption succeed, so number parsing is
    // the step that fails. The text starts with digits on purpose: a parser that stopped at the
    // first bad character would give 12, while the whole text has to be a number or the result is
    // 0.
    const std::string sealed = *EncryptionManager::Encrypt("12x", settings, CurrencyField::Coin);
    LogCapture log;
    EXPECT_EQ(Read(R"({"EncryptedCoin":")" + sealed + R"("})").Coin(), 0);
    EXPECT_TRUE(log.Contains("EncryptedCoin is not a whole number"));
}

TEST(PlayerSessionDates, StoredDatesReadAsTheirDatePartAndUnreadableOnesAsTheUnixStart) {
    struct Case {
        const char* text;
        DateTime want;
        bool logged;
        const char* why;
    };
    const DateTime unixStart = DateTime::FromCivil(1970, 1, 1);
    const DateTime march5 = DateTime::FromCivil(2024, 3, 5);
    // An empty text and an unreadable one give the same date, and only the log line tells them
    // apart. "03/05/2024" has to be read month first, since day first would give 3 May. The
    // "+07:00" case lands on 5 March both as written and in UTC, where it is 08:42.
    const Case cases[] = {
        {"", unixStart, false, "never set"},
        {"2024-03-05 15:42:10", march5, false, "the invariant form, afternoon time dropped"},
        {"03/05/2024 15:42:10", march5, false, "an older month/day/year form"},
        {"2024-03-05T15:42:10.1234567+07:00", march5, false, "a round-trip form"},
        {"05.03.2024 15:42", unixStart, true, "another culture's form"},
        {"yesterday", unixStart, true, "not a date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        // The text is pasted into the JSON without escaping, so a new case must not contain a
        // quote or a backslash.
        const PlayerSession session = Read(std::string(R"({"serializedLastGameActiveDate":")") + c.text + "\"}");
        EXPECT_EQ(session.LastGameActiveDate(), c.want);
        EXPECT_EQ(log.Contains("serializedLastGameActiveDate"), c.logged);
    }
}

TEST(PlayerSessionDates, DatesAreWrittenInTheInvariantFormAndCachedAfterTheFirstRead) {
    PlayerSession session;
    const DateTime afternoon = DateTime::FromCivil(2024, 12, 31, 16, 5, 9);

    // Before any read, a set only writes the text; the next read parses it.
    session.SetLastGameActiveDate(afternoon);
    EXPECT_EQ(ToJsonValue(session)["serializedLastGameActiveDate"], "2024-12-31 16:05:09");
    EXPECT_EQ(session.LastGameActiveDate(), afternoon.Date());

    // Once read, the value set is what the next read gives.
    session.SetLastGameActiveDate(afternoon);
    EXPECT_EQ(session.LastGameActiveDate(), afternoon);
}

TEST(PlayerSessionDates, TimeSpansUseTheirConstantTextForm) {
    PlayerSession session;
    EXPECT_EQ(session.LocalToServerDateOffset(), TimeSpan());
    // The parts are days, hours, minutes and seconds, written as d.hh:mm:ss.
    session.SetLocalToServerDateOffset(TimeSpan::FromParts(1, 2, 3, 4));
    EXPECT_EQ(ToJsonValue(session)["serializedLocalToServerDateOffset"], "1.02:03:04");

    LogCapture log;
    // An unreadable span falls back to zero, the same value as one never set, and the log line
    // names the field.
    const PlayerSession bad = Read(R"({"serializedLocalTamperingCorrectionOffset":"soon"})");
    EXPECT_EQ(bad.LocalTamperingCorrectionOffset(), TimeSpan());
    EXPECT_TRUE(log.Contains("serializedLocalTamperingCorrectionOffset"));
    // The minus sign covers the whole span. It has to be kept although the hour part is 00, or the
    // result would be plus 30 minutes.
    EXPECT_EQ(Read(R"({"serializedLocalToServerDateOffset":"-00:30:00"})").LocalToServerDateOffset(),
              TimeSpan::FromMinutes(-30));
}

TEST_F(SessionStoreTest, AnAccountThatWasNeverSetUpGetsItsFirstRunValues) {
    PlayerSession session;
    // Asking for the account is what fills in the first-run values; nothing else is called on the
    // session before this. The nickname is checked only for not being empty, so the test does not
    // depend on a particular name.
    const PlayerAccount& account = session.PlayerAccount();
    EXPECT_EQ(account.guest_id, -1);
    EXPECT_FALSE(account.nickname.empty());
    EXPECT_EQ(account.gender, "N/A");
    EXPECT_EQ(account.group_name, "EARTH");
    EXPECT_EQ(account.group_no, "1");
    EXPECT_EQ(account.country, "ID");
    EXPECT_EQ(account.birthyear, 0);
    EXPECT_EQ(account.dateCreated, "2024-03-05 14:30:00");  // the local clock, invariant form

    // The same holds for the empty account a first save writes.
    PlayerSession reloaded = Read(R"({"playerAccount":{"guest_id":0,"nickname":"","gender":""}})");
    EXPECT_EQ(reloaded.PlayerAccount().guest_id, -1);
}

TEST_F(SessionStoreTest, AnAccountWithoutANicknameKeepsItsGuestIdGroupAndCountry) {
    // The nickname is empty here as well, but the account has a real guest id. An empty nickname
    // alone must therefore not reset the account: only the nickname is filled in and the other
    // stored values stay.
    PlayerSession session = Read(R"({"playerAccount":{"guest_id":81234,"nickname":"","gender":"N/A",
        "group_name":"PIMO FANS","group_no":"77","country":"KR","dateCreated":"2023-01-02 03:04:05",
        "birthyear":2010}})");
    const PlayerAccount& account = session.PlayerAccount();
    EXPECT_EQ(account.guest_id, 81234);
    EXPECT_EQ(account.group_name, "PIMO FANS");
    EXPECT_EQ(account.group_no, "77");
    EXPECT_EQ(account.country, "KR");
    EXPECT_EQ(account.dateCreated, "2023-01-02 03:04:05");
    EXPECT_EQ(account.birthyear, 2010);
    EXPECT_FALSE(account.nickname.empty());
    // The nickname given stays.
    EXPECT_EQ(session.PlayerAccount().nickname, account.nickname);
}

TEST(PlayerSessionLists, ShopPurchasesAddUpAndDisappearAtZero) {
    PlayerSession session;
    // Taking away from an item that was never bought must leave nothing behind. If -1 were stored,
    // the two purchases below would add up to 2 instead of 3.
    session.UpdateShopPurchase(7, -1);
    EXPECT_EQ(session.GetShopPurchase(7), 0);
    session.UpdateShopPurchase(7, 1);
    session.UpdateShopPurchase(7, 2);
    EXPECT_EQ(session.GetShopPurchase(7), 3);
    session.UpdateShopPurchase(7, -3);
    EXPECT_EQ(session.GetShopPurchase(7), 0);
    EXPECT_TRUE(ToJsonValue(session)["shopPurchase"].empty());
}

TEST(PlayerSessionLists, PowerUpLevelsAreSetNotAddedAndLevelZeroRemovesTheEntry) {
    PlayerSession session;
    // Level 0 for an unknown id must not create an entry. Later, 3 followed by 5 gives 5, where
    // adding as shop purchases do would give 8.
    session.UpdatePowerUpLevel(2, 0);
    EXPECT_TRUE(ToJsonValue(session)["powerUpData"].empty());
    session.UpdatePowerUpLevel(2, 3);
    session.UpdatePowerUpLevel(2, 5);
    EXPECT_EQ(session.GetPowerUpLevel(2), 5);
    session.UpdatePowerUpLevel(2, 0);
    EXPECT_EQ(session.GetPowerUpLevel(2), 0);
    EXPECT_TRUE(ToJsonValue(session)["powerUpData"].empty());
}

TEST(PlayerSessionLists, TheFirstFriendshipEntryOfAPowerUpWins) {
    PlayerSession session;
    // Both entries carry power-up id 11 and differ in level, so the result 4 shows that the search
    // stops at the first match. An id without an entry reads as level 0.
    session.FriendshipLevelList() = {{0, 11, "Nessa", 4}, {1, 11, "Nessa", 9}};
    EXPECT_EQ(session.FriendshipLevelByPowerupId(11), 4);
    EXPECT_EQ(session.FriendshipLevelByPowerupId(12), 0);
}

TEST(PlayerSessionLists, AchievementTiersClampToTheLastAndCompletionCountsCollectedTiers) {
    AchievementProgressTracker tracker;
    // With no tiers there is no last one to clamp to, so even index 0 gives null. Once tiers
    // exist, an index past the end gives the last tier: 7 becomes index 2, with requirement 100.
    EXPECT_EQ(tracker.GetTier(0), nullptr);
    tracker.achievement.tiers = {{10, 1}, {50, 2}, {100, 3}};
    EXPECT_EQ(tracker.GetTier(1)->Requirement(), 50);
    EXPECT_EQ(tracker.GetTier(7)->Requirement(), 100);
    EXPECT_FALSE(tracker.IsCompleted());
    // The index points at the next tier to collect, so 3 with three tiers means that none is left.
    tracker.lastUnrewardedTierIndex = 3;
    EXPECT_TRUE(tracker.IsCompleted());
}

TEST(PlayerSessionCounters, CountsStopAtTheLargestIntInsteadOfWrapping) {
    struct Case {
        int from;
        int to;
    };
    // 2147483647 is the largest 32-bit int. Adding one to it would be signed overflow, which is
    // undefined in C++, so the counter has to test for the limit before it adds.
    const Case cases[] = {{0, 1}, {41, 42}, {2147483646, 2147483647}, {2147483647, 2147483647}};
    for (const Case& c : cases) {
        PlayerSession session;
        session.SetTimesOpened(c.from);
        session.SetPlayTimes(c.from);
        session.CountOpening();
        session.CountPlay();
        EXPECT_EQ(session.TimesOpened(), c.to) << c.from;
        EXPECT_EQ(session.PlayTimes(), c.to) << c.from;
    }
}

}  // namespace
}  // namespace pimo
