/*
 * These tests fix the JSON text that records with a PIMO_JSON_FIELDS table produce and the way
 * that text is read back. Most of them go through json::ToJson and json::FromJson, while
 * FromJsonOverwrite and FromJsonValueOverwrite cover reading into a record that already holds
 * values. The record types above the tests have defaults chosen so that a kept default, a zeroed
 * member and a value that was read can be told apart. Many checks compare whole texts, so member
 * order and number format count. A test that expects log lines, or none, creates its LogCapture
 * before the read it watches.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"
#include "support/LogCapture.hpp"

namespace json = pimo::platform::json;
using pimo::platform::LogLevel;
using pimo::test::LogCapture;

namespace {

// Stored as its number, so these values are part of the text format: a fresh Session writes 1 and
// Gold writes 3. The name "Gold" in a text is refused.
enum class Medal { Bronze = 1, Silver = 2, Gold = 3 };

// Stays an aggregate, and the round-trip test fills it by position as {12, "Pimo", "ID", 1999}, so
// reordering the members changes both that test and the expected texts.
struct Account {
    int guest_id = 0;
    std::string nickname;
    std::string country;
    int birthyear = 0;
    PIMO_JSON_FIELDS(Account, guest_id, nickname, country, birthyear)
};

// Also filled by position, as in {"Coins", 100}. Its zero amount is what a list element falls back
// to when the text has an unreadable amount.
struct Reward {
    std::string type;
    int amount = 0;
    PIMO_JSON_FIELDS(Reward, type, amount)
};

// Has no field table, so it cannot be written.
struct MissionCounts {
    int missionProgress = 0;
};

// Holds one member for each kind of value these tests store: texts, numbers of several widths, a
// bool, an enum, lists, nested and optional records, and a list of lists. Adding a stored member
// means extending kFreshSession at the same position.
struct Session {
    std::string appVersion;
    int coinCollectorLevel = 1;
    // Starts at -1 so that a member reset to zero would differ from one that kept its default.
    int lastNewsID = -1;
    float sfxVolume = 1.0f;
    double distance = 0.0;
    std::int64_t lastSaveTime = 0;
    bool tf = false;
    Medal medal = Medal::Bronze;
    // Two elements by default, so a missing key, which leaves {0, 0}, can be told from an empty
    // list in the text, which leaves nothing.
    std::vector<int> dailyShopItemPriceTracker{0, 0};
    std::vector<std::string> completedTutorials;
    std::vector<Reward> rewards;
    Account playerAccount;
    // Writing and reading are not symmetric here: an unset optional is written as an object of
    // Account defaults, yet reading a text without the key leaves it unset.
    std::optional<Account> spareAccount;
    std::vector<std::vector<int>> grid;
    MissionCounts eventMissionSession;  // not stored
    int playerLevel = 0;                // not stored
    PIMO_JSON_FIELDS(Session, appVersion, coinCollectorLevel, lastNewsID, sfxVolume, distance, lastSaveTime, tf,
                     medal, dailyShopItemPriceTracker, completedTutorials, rewards, playerAccount, spareAccount,
                     grid)
};

// Compact text compared character for character, so it also pins the absence of blanks and the
// form of a whole float, 1.0 rather than 1. It doubles as the expected result wherever a read must
// leave all stored members at their defaults.
const char* const kFreshSession =
    R"({"appVersion":"","coinCollectorLevel":1,"lastNewsID":-1,"sfxVolume":1.0,"distance":0.0,)"
    R"("lastSaveTime":0,"tf":false,"medal":1,"dailyShopItemPriceTracker":[0,0],"completedTutorials":[],)"
    R"("rewards":[],"playerAccount":{"guest_id":0,"nickname":"","country":"","birthyear":0},)"
    R"("spareAccount":{"guest_id":0,"nickname":"","country":"","birthyear":0},"grid":[]})";

// The non-zero reward and non-empty analyticName show whether a list element was built from its
// own defaults before its keys were read.
struct Tier {
    int requirement = 0;
    int reward = 10;
    std::string analyticName = "tier";
    PIMO_JSON_FIELDS(Tier, requirement, reward, analyticName)
};

struct Achievement {
    int achievement_id = 0;
    std::vector<Tier> tiers;
    PIMO_JSON_FIELDS(Achievement, achievement_id, tiers)
};

struct PartSyncData {
    int item_id = 0;
    int qty = 0;
    float progress = 0.0f;
    PIMO_JSON_FIELDS(PartSyncData, item_id, qty, progress)
};

// Gives a bare JSON array a record to live in, since reading a record needs an object at the root.
struct PartSyncDataWrapper {
    std::vector<PartSyncData> part;
    PIMO_JSON_FIELDS(PartSyncDataWrapper, part)
};

// Stored members may be private.
class Counter {
public:
    int Count() const { return count; }
    void Add() { ++count; }

private:
    int count = 3;
    int notStored = 7;
    // The table stands inside the class, which is what lets it name a private member. Only count
    // is listed, so notStored takes no part in writing or reading.
    PIMO_JSON_FIELDS(Counter, count)
};

struct Floats {
    float value = 0.0f;
    std::vector<float> many;
    PIMO_JSON_FIELDS(Floats, value, many)
};

}  // namespace

TEST(RecordJson, AFreshRecordWritesEmptyTextsListsAndDefaultNestedRecordsInDeclarationOrder) {
    // Never-set texts as "", lists as [], nested records (and an unset
    // optional one) as objects of their defaults; unlisted members left out.
    EXPECT_EQ(json::ToJson(Session{}), kFreshSession);
    EXPECT_EQ(json::ToJson(Session{}).find("eventMissionSession"), std::string::npos);
    EXPECT_EQ(json::ToJson(Session{}).find("playerLevel"), std::string::npos);
}

TEST(RecordJson, ReadingTextThatLacksKeysKeepsTheConstructorDefaults) {
    // Both values differ from the defaults, so the checks separate the two members that were read
    // from those that were left alone.
    const std::optional<Session> read = json::FromJson<Session>(R"({"appVersion":"1.2","lastNewsID":4})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->appVersion, "1.2");
    EXPECT_EQ(read->lastNewsID, 4);
    EXPECT_EQ(read->coinCollectorLevel, 1);
    EXPECT_EQ(read->sfxVolume, 1.0f);
    EXPECT_EQ(read->dailyShopItemPriceTracker, (std::vector<int>{0, 0}));
    EXPECT_FALSE(read->spareAccount.has_value());

    const std::optional<Session> empty = json::FromJson<Session>("{}");
    ASSERT_TRUE(empty.has_value());
    // Compares by text, which covers all stored members at once. The unset spareAccount still
    // matches because it is written like a default Account.
    EXPECT_EQ(json::ToJson(*empty), kFreshSession);
}

TEST(RecordJson, OverwritingLeavesMembersWhoseKeysAreMissingAsTheyWereNestedRecordsIncluded) {
    Session session;
    session.playerAccount.nickname = "kept";
    session.playerAccount.guest_id = 9;
    session.coinCollectorLevel = 5;
    // The nested object is merged into the existing Account instead of replacing it: guest_id goes
    // from 9 to 4 while nickname stays "kept".
    ASSERT_TRUE(json::FromJsonOverwrite(R"({"playerAccount":{"guest_id":4}})", session));
    EXPECT_EQ(session.playerAccount.guest_id, 4);
    EXPECT_EQ(session.playerAccount.nickname, "kept");
    EXPECT_EQ(session.coinCollectorLevel, 5);
}

TEST(RecordJson, UnknownKeysAreIgnoredAndAMemberWithoutATableIsNeverRead) {
    LogCapture capture;
    // The keys eventMissionSession and playerLevel name real members, but neither is in the field
    // table, so they are treated like "bogus" and stay at 0.
    const std::optional<Session> read = json::FromJson<Session>(
        R"({"bogus":[1,2],"eventMissionSession":{"missionProgress":5},"playerLevel":8,)"
        R"("playerAccount":{"extra":true,"guest_id":2},"tf":true})");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->tf);
    EXPECT_EQ(read->playerAccount.guest_id, 2);
    EXPECT_EQ(read->eventMissionSession.missionProgress, 0);
    EXPECT_EQ(read->playerLevel, 0);
    // Unknown keys must not produce log lines, unlike values of the wrong kind. A caller that
    // wants to know about them has to use ReadIssues.
    EXPECT_TRUE(capture.lines.empty());
}

TEST(RecordJson, AValueOfTheWrongKindIsLoggedWithItsFieldAndKeepsTheDefault) {
    struct Case {
        const char* text;
        const char* field;
        const char* readAs;  // what the log says the field holds instead
        const char* why;
    };
    // Each row spoils one field. The numeric rows catch silent conversion: 4294967296 is 2^32 and
    // would become 0 if cut to 32 bits, 18446744073709551615 would turn into -1 as a signed 64-bit
    // value, and 1e300 fits a double but not a float. A nested field is named by its path, as in
    // playerAccount.guest_id.
    const Case cases[] = {
        {R"({"coinCollectorLevel":"5"})", "\"coinCollectorLevel\"", "read as 1 instead", "a text for an int"},
        {R"({"coinCollectorLevel":1.5})", "\"coinCollectorLevel\"", "read as 1 instead", "a fraction for an int"},
        {R"({"coinCollectorLevel":4294967296})", "\"coinCollectorLevel\"", "read as 1 instead", "past the int range"},
        {R"({"coinCollectorLevel":null})", "\"coinCollectorLevel\"", "read as 1 instead", "null for an int"},
        {R"({"lastSaveTime":18446744073709551615})", "\"lastSaveTime\"", "read as 0 instead", "past the int64 range"},
        {R"({"tf":1})", "\"tf\"", "read as false instead", "a number for a bool"},
        {R"({"appVersion":3})", "\"appVersion\"", "read as \"\" instead", "a number for a text"},
        {R"({"sfxVolume":"loud"})", "\"sfxVolume\"", "read as 1.0 instead", "a text for a float"},
        {R"({"sfxVolume":1e300})", "\"sfxVolume\"", "read as 1.0 instead", "past the float range"},
        {R"({"medal":"Gold"})", "\"medal\"", "read as 1 instead", "a name for an enum"},
        {R"({"completedTutorials":"intro"})", "\"completedTutorials\"", "read as [] instead", "a text for a list"},
        {R"({"playerAccount":[]})", "\"playerAccount\"", "read as {\"guest_id\":0,", "a list for a record"},
        {R"({"spareAccount":7})", "\"spareAccount\"", "read as {\"guest_id\":0,", "a number for an optional record"},
        {R"({"playerAccount":{"guest_id":true}})", "\"playerAccount.guest_id\"", "read as 0 instead",
         "inside a nested record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Created anew for each row, so that a warning from an earlier row cannot satisfy the
        // checks of a later one.
        LogCapture capture;
        const std::optional<Session> read = json::FromJson<Session>(c.text);
        ASSERT_TRUE(read.has_value());
        // One unreadable field does not fail the read; the whole record must still write as a
        // fresh one. For spareAccount this holds whether it stays unset or holds a default
        // Account, as both give the same text.
        EXPECT_EQ(json::ToJson(*read), kFreshSession);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.field));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.readAs));
    }
}

TEST(RecordJson, AReadCountsTheFieldsItCouldNotReadAndTheKeysItDoesNotKnow) {
    struct Case {
        const char* text;
        int unreadable;
        int unknown;
        const char* why;
    };
    // Counts add up over all depths. In the second row tf, lastNewsID and grid[0][1] make three
    // unreadable fields; in the fourth, "later" and "pronouns" make two unknown keys. 2147483648
    // is one past the largest int.
    const Case cases[] = {
        {R"({"tf":true,"lastNewsID":4})", 0, 0, "everything read"},
        {R"({"tf":1,"lastNewsID":"4","grid":[[1,"x"]]})", 3, 0, "wrong kinds, one inside a list"},
        {R"({"lastNewsID":2147483648})", 1, 0, "out of range"},
        {R"({"later":1,"playerAccount":{"pronouns":"","guest_id":2}})", 0, 2, "unknown keys at two depths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture capture;
        Session session;
        json::ReadIssues issues;
        // Takes an already parsed value and a pointer to the counters. It returns true even when
        // fields were unreadable, so a caller that cares has to look at the issues as well.
        ASSERT_TRUE(json::FromJsonValueOverwrite(json::JsonValue::parse(c.text), session, &issues));
        EXPECT_EQ(issues.unreadableFields, c.unreadable);
        EXPECT_EQ(issues.unknownKeys, c.unknown);
        // The addition binds tighter than the comparison, so this expects any() to be true when
        // the two counts together exceed zero.
        EXPECT_EQ(issues.any(), c.unreadable + c.unknown > 0);
    }
}

TEST(RecordJson, AListElementOfTheWrongKindKeepsItsSlotAtTheElementDefault) {
    LogCapture capture;
    const std::optional<Session> read = json::FromJson<Session>(
        R"({"dailyShopItemPriceTracker":[1,"two",3],"rewards":[{"type":"Coins","amount":"x"}],)"
        R"("grid":[[1],[2,false]],"lastNewsID":7})");
    ASSERT_TRUE(read.has_value());
    // The bad element becomes 0 in place instead of being dropped, so 3 stays at index 2 and later
    // positions do not shift.
    EXPECT_EQ(read->dailyShopItemPriceTracker, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(read->rewards.size(), 1u);
    EXPECT_EQ(read->rewards[0].type, "Coins");
    // Only the bad member of the element falls back; the type beside it was still read.
    EXPECT_EQ(read->rewards[0].amount, 0);
    EXPECT_EQ(read->grid, (std::vector<std::vector<int>>{{1}, {2, 0}}));
    // Comes last in the text, so it shows that reading goes on after the earlier failures.
    EXPECT_EQ(read->lastNewsID, 7);
    // The logged path uses zero-based indexes in brackets and a dot before a nested member, so
    // grid[1][1] is the false inside the second inner list.
    EXPECT_TRUE(capture.Contains("\"dailyShopItemPriceTracker[1]\""));
    EXPECT_TRUE(capture.Contains("\"rewards[0].amount\""));
    EXPECT_TRUE(capture.Contains("\"grid[1][1]\""));
}

TEST(RecordJson, MalformedTextIsLoggedAndLeavesTheRecordUntouched) {
    struct Case {
        std::string text;
        const char* why;
    };
    // Two rows are valid JSON whose root is a list or a text; they fail like broken syntax because
    // a record is read from an object. In the row with two values, the complete first object must
    // not be applied before the rest is refused.
    const Case cases[] = {
        {"", "empty text"},
        {"{", "cut short"},
        {R"({"tf":})", "a key without a value"},
        {R"({"tf":true} {})", "two values"},
        {"{'tf':true}", "single quotes"},
        {"[1,2]", "a list, not an object"},
        {R"("text")", "a text, not an object"},
        {std::string(300, '[') + std::string(300, ']'), "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture capture;
        Session session;
        // Neither the default -1 nor zero, so both a partial write and a reset of the record would
        // show.
        session.lastNewsID = 42;
        EXPECT_FALSE(json::FromJsonOverwrite(c.text, session));
        EXPECT_EQ(session.lastNewsID, 42);
        EXPECT_FALSE(json::FromJson<Session>(c.text).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "JSON:"));
    }
}

TEST(RecordJson, FloatsAreWrittenInShortestFormAndReadBackExactly) {
    Floats tenth;
    tenth.value = 0.1f;
    // Widening 0.1f to a double and printing that would give 0.10000000149011612; the writer has
    // to pick the shortest digits that identify the float.
    EXPECT_EQ(json::ToJson(tenth), R"({"value":0.1,"many":[]})");

    // A spread of bit patterns over every exponent, plus values worth naming.
    Floats all;
    // 0x7f800000 is the bit pattern of positive infinity, so stopping below it keeps every value
    // finite. The step is 53477, which gives 40001 patterns, the lowest of them zero and
    // subnormals, and each is added with both signs.
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x7f800000u / 40000u) {
        all.many.push_back(std::bit_cast<float>(bits));
        all.many.push_back(-std::bit_cast<float>(bits));
    }
    // Includes the largest float, the smallest subnormal, the smallest normal value and negative
    // zero. The literal 16777217.0f is 2^24 + 1, which a float cannot hold, so it is stored as
    // 16777216.
    for (float named : {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1.4e-45f, 1.17549435e-38f, -0.0f,
                        7.038531e-26f /* its shortest text reads back as the next float via double */})
        all.many.push_back(named);
    const std::optional<Floats> read = json::FromJson<Floats>(json::ToJson(all));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->many.size(), all.many.size());
    // Compares bits because == treats 0.0 and -0.0 as equal and would miss a lost sign.
    for (std::size_t i = 0; i < all.many.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read->many[i]), std::bit_cast<std::uint32_t>(all.many[i]))
            << "float " << all.many[i];
}

TEST(RecordJson, ListsOfRecordsRoundTripAndEachElementStartsFromItsDefaults) {
    const std::optional<Achievement> read = json::FromJson<Achievement>(
        R"({"achievement_id":3,"tiers":[{"requirement":5},{"reward":2,"analyticName":"b"}]})");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->tiers.size(), 2u);
    EXPECT_EQ(read->tiers[0].requirement, 5);
    EXPECT_EQ(read->tiers[0].reward, 10);
    EXPECT_EQ(read->tiers[0].analyticName, "tier");
    // The second element has no requirement, so it must show the default 0 and not the 5 read for
    // the element before it.
    EXPECT_EQ(read->tiers[1].requirement, 0);
    EXPECT_EQ(read->tiers[1].reward, 2);
    EXPECT_EQ(json::ToJson(*read),
              R"({"achievement_id":3,"tiers":[{"requirement":5,"reward":10,"analyticName":"tier"},)"
              R"({"requirement":0,"reward":2,"analyticName":"b"}]})");

    // A list in the text replaces the default list whole.
    Session session;
    ASSERT_TRUE(json::FromJsonOverwrite(R"({"dailyShopItemPriceTracker":[]})", session));
    EXPECT_TRUE(session.dailyShopItemPriceTracker.empty());
}

TEST(RecordJson, APopulatedRecordRoundTripsThroughItsText) {
    Session session;
    session.appVersion = "2.0.1";
    // The smallest int is spelled this way because 2147483648 does not fit an int, so a plain
    // minus sign would apply to a wider type.
    session.coinCollectorLevel = -2147483647 - 1;
    session.lastNewsID = 2147483647;
    session.sfxVolume = 0.35f;
    session.distance = 1234.5678901234567;
    // The LL suffix makes the multiplication 64-bit; the result is far outside the range of a
    // 32-bit int.
    session.lastSaveTime = 17356896000000LL * 1000;
    session.tf = true;
    session.medal = Medal::Gold;
    session.dailyShopItemPriceTracker = {3, 1};
    // Covers characters that need escaping, the quote and the backslash, and multi-byte UTF-8.
    session.completedTutorials = {"gacha", "shop \"quoted\" \\ slash", "한국어"};
    session.rewards = {{"Coins", 100}, {"Diamonds", 5}};
    session.playerAccount = {12, "Pimo", "ID", 1999};
    session.spareAccount = Account{1, "spare", "", 0};
    // The empty inner list must keep its place between its neighbours.
    session.grid = {{1, 2}, {}, {3}};

    const std::string text = json::ToJson(session);
    EXPECT_NE(text.find(R"("medal":3)"), std::string::npos);
    EXPECT_NE(text.find(R"("sfxVolume":0.35)"), std::string::npos);
    const std::optional<Session> read = json::FromJson<Session>(text);
    ASSERT_TRUE(read.has_value());
    // Equal texts alone would not reveal a value already lost while writing, so the checks that
    // follow compare several members with the original record directly.
    EXPECT_EQ(json::ToJson(*read), text);
    EXPECT_EQ(read->lastSaveTime, session.lastSaveTime);
    EXPECT_EQ(read->distance, session.distance);
    EXPECT_EQ(read->medal, Medal::Gold);
    ASSERT_TRUE(read->spareAccount.has_value());
    EXPECT_EQ(read->spareAccount->nickname, "spare");
    EXPECT_EQ(read->completedTutorials, session.completedTutorials);
}

TEST(RecordJson, PrivateMembersCanBeStoredAndUnlistedOnesAreLeftOut) {
    Counter counter;
    counter.Add();
    // The counter starts at 3 and Add makes it 4, so the text reflects the current value and not
    // the initial one.
    EXPECT_EQ(json::ToJson(counter), R"({"count":4})");
    const std::optional<Counter> read = json::FromJson<Counter>(R"({"count":9,"notStored":1})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Count(), 9);
}

TEST(RecordJson, ATextThatIsNotValidUtf8IsWrittenWithoutFailing) {
    Account account;
    // The bytes 0xff and 0xfe never occur in valid UTF-8. The test leaves open what they are
    // written as, and asks only that the valid tail survives and the result parses again.
    account.nickname = std::string("bad\xff\xfe") + "name";
    const std::string text = json::ToJson(account);
    EXPECT_NE(text.find("name"), std::string::npos);
    EXPECT_TRUE(json::FromJson<Account>(text).has_value());
}

TEST(RecordJson, AReplyArrayInItsTextFormReadsThroughAWrapperRecord) {
    const std::optional<json::Dictionary> reply =
        json::ParseDictionary(R"({"code":1,"part":[{"item_id":3,"qty":12,"progress":2.0},{"item_id":4,"qty":0}]})");
    ASSERT_TRUE(reply.has_value());
    // ValueText turns the array back into compact JSON, so it can be placed unquoted behind the
    // key. The "code" entry of the reply is left behind.
    const std::string wrapped = "{\"part\": " + json::ValueText((*reply)["part"]) + "}";
    const std::optional<PartSyncDataWrapper> read = json::FromJson<PartSyncDataWrapper>(wrapped);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->part.size(), 2u);
    EXPECT_EQ(read->part[0].qty, 12);
    EXPECT_EQ(read->part[0].progress, 2.0f);
    EXPECT_EQ(read->part[1].item_id, 4);
}
