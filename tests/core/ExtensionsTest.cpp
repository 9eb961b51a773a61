/*
 * Checks the small helpers used across the game: typed reads from JSON replies, time arithmetic,
 * random picks, rounding, reward types and list handling. The tests are independent of one another
 * and mostly compare a single call with a fixed result. The two that touch shared state, the
 * debugger's sink and the clocks, do so through scope objects declared at the top of the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CollectionExtensions.hpp"
#include "core/Extensions.hpp"
#include "core/OrvelExtensions.hpp"
#include "core/RewardData.hpp"
#include "core/TokenJsonSerializer.hpp"
#include "core/Utilities.hpp"
#include "core/Vector3Holder.hpp"
#include "platform/json/JsonValue.hpp"
#include "support/FakeClocks.hpp"

using namespace pimo;
using platform::DateTime;

namespace {

// The parse result is dereferenced at once, so the text must be a valid JSON object.
platform::json::Dictionary Reply(const char* text) { return *platform::json::ParseDictionary(text); }

// Collects what the silent logger was given.
struct SilentLog {
    std::vector<std::string> lines;
    PimoDebugger::Sink previous;
    SilentLog() {
        // The sink holds a pointer to this object, so a SilentLog must stay where it was built.
        // The text is copied, because a view need not outlive the call.
        previous = PimoDebugger::SetSink([this](PimoDebugger::Level, std::string_view s) { lines.emplace_back(s); });
    }
    // Without this the debugger would go on writing into a vector that no longer exists.
    ~SilentLog() { PimoDebugger::SetSink(std::move(previous)); }
};

}  // namespace

TEST(Extensions, TypedReadsFollowTheConversionTable) {
    const auto reply = Reply(R"({"big":4294967297,"pos":2.9,"neg":-2.9,"text":"12","letters":"ab","flag":true,
                                 "five":5,"nothing":null})");
    struct Case {
        const char* key;
        int want;
        const char* why;
    };
    // The table covers conversions that succeed and reads that fail. A failed read gives 0 and
    // does not throw, so callers cannot tell it from a stored 0 by the value alone.
    const Case cases[] = {
        {"big", 1, "2^32 + 1 keeps the low 32 bits"},
        {"pos", 2, "truncated toward zero"},
        {"neg", -2, "truncated toward zero"},
        {"text", 12, "numeric text is parsed"},
        {"letters", 0, "text that does not parse"},
        {"flag", 0, "a boolean is not handled"},
        {"missing", 0, "a missing key"},
        {"nothing", 0, "a null is read like a missing value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Extensions::GetInt(reply, c.key), c.want);
    }
    EXPECT_EQ(Extensions::GetString(reply, "missing"), "");
    EXPECT_EQ(Extensions::GetString(reply, "five"), "5");
    // The same number that GetInt cuts down to 1 comes through whole here.
    EXPECT_EQ(Extensions::GetLong(reply, "big"), 4294967297LL);
    EXPECT_DOUBLE_EQ(Extensions::GetDouble(reply, "text"), 12.0);
}

TEST(Extensions, TypedReadsLogSilentlyWithTheirOwnMessages) {
    SilentLog log;
    const auto reply = Reply(R"({"flag":true})");
    Extensions::GetInt(reply, "missing");
    Extensions::GetFloat(reply, "flag");
    // One line for each failed read, in the order of the calls.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "GetInt - Key not found - missing");
    // rfind with position 0 tests for a prefix; the type description that follows is left open.
    EXPECT_EQ(log.lines[1].rfind("GetFloat - Invalid type, key 'flag' is ", 0), 0u) << log.lines[1];
}

TEST(Extensions, UnixTimeTruncatesTowardZeroWithoutZoneConversion) {
    EXPECT_EQ(Extensions::UnixDays(DateTime::FromCivil(1970, 1, 2)), 1);
    // Noon on the day before the epoch is -0.5 days, which truncates to 0; rounding down would
    // give -1.
    EXPECT_EQ(Extensions::UnixDays(DateTime::FromCivil(1969, 12, 31, 12, 0, 0)), 0);
    const DateTime local = DateTime::FromCivil(2021, 1, 1, 0, 0, 1, platform::DateTimeKind::Local);
    // 1609459200 is midnight UTC on that date, so the local reading is counted as if it were UTC.
    // The result is therefore the same in whatever zone the test runs.
    EXPECT_EQ(Extensions::UnixSeconds(local), 1609459201) << "a local reading gives local-clock seconds";
    EXPECT_TRUE(Extensions::Clock(local, 0, 0, 1));
}

TEST(Utilities, SecondsToTheNextLocalMidnight) {
    test::FakeClockScope clocks;
    clocks.fake.SetLocalNow(DateTime::FromCivil(2021, 5, 1, 23, 59, 59).AddMilliseconds(500));
    // Half a second before midnight counts as 1, not 0.
    EXPECT_EQ(Utilities::GetLocalSecondsToNextDay(), 1);
    clocks.fake.SetLocalNow(DateTime::FromCivil(2021, 5, 2));
    // At midnight exactly the next day is a full 86400 seconds away, so the result does not drop
    // to 0 there either.
    EXPECT_EQ(Utilities::GetLocalSecondsToNextDay(), 24 * 60 * 60);
}

TEST(Extensions, GetProgressFindsTheTimeARisingCurveReachesAValue) {
    // On this line time and value are equal, so the expected time can be read straight off the
    // value asked for.
    const auto curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(Extensions::GetProgress(curve, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Extensions::GetProgress(curve, 1.0f), 1.0f);
    // Between the ends the answer is approximate: anything from 0.289 to 0.311 passes.
    EXPECT_NEAR(Extensions::GetProgress(curve, 0.3f), 0.3f, 0.011f);
    EXPECT_FLOAT_EQ(Extensions::GetProgress(curve, 2.0f), -1.0f) << "never reached";
    // A curve without keys gives the same -1 as a value out of reach, so callers have one result
    // to test for.
    EXPECT_FLOAT_EQ(Extensions::GetProgress(platform::AnimationCurve(), 0.5f), -1.0f);
}

TEST(Extensions, RandomPicksAndSequenceHelpers) {
    const std::vector<std::string> one{"only"};
    // With a single element the random pick has one possible outcome, which makes it testable.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Extensions::GetRandomValue(one), "only");
    const std::map<std::string, int> map{{"a", 7}};
    EXPECT_EQ(Extensions::GetRandomMapValue(map), 7);
    const float n = Extensions::RandomNegation(3.0f);
    // The sign is random, so both results are accepted; the size must not change.
    EXPECT_TRUE(n == 3.0f || n == -3.0f);
    EXPECT_TRUE(Extensions::IsEmpty(std::vector<int>{}));
    EXPECT_TRUE(Extensions::None(std::vector<int>{1, 3}, [](int v) { return v % 2 == 0; }));
    EXPECT_EQ(Extensions::Concatenate(std::vector<std::string>{"ab", "c"}), "abc");
    std::map<std::string, int> counts{{"x", 1}};
    EXPECT_EQ(Extensions::Get(counts, std::string("x")), 1);
    // An absent key gives the value type's default, here 0.
    EXPECT_EQ(Extensions::Get(counts, std::string("y")), 0);
}

TEST(Vector3Holder, RoundsToTwoDecimalsTiesToEven) {
    const Vector3Holder v(0.125f, 0.135f, -2.5f);
    // 0.125 is exact in binary, so times 100 it is 12.5, a true tie, and goes to 12. For y the
    // product lies just over 13.5 and goes to 14.
    EXPECT_DOUBLE_EQ(v.x, 0.12) << "an exact tie goes to the even digit";
    EXPECT_DOUBLE_EQ(v.y, 0.14) << "the float nearest 0.135 lies above it";
    EXPECT_DOUBLE_EQ(v.z, -2.5);
    Vector3Holder read;
    ASSERT_TRUE(platform::json::FromJsonOverwrite(R"({"x":1.005,"y":2,"z":3.999})", read));
    // Values read from JSON land in the fields unrounded, so the rounding has to be asked for:
    // 3.999 becomes 4.
    read.ResetPrecision();
    EXPECT_DOUBLE_EQ(read.z, 4.0);
    EXPECT_EQ(Vector3Holder::One().Vector3(), platform::Vector3(1, 1, 1));
}

TEST(RewardData, ParsesItsTypeByNameOrNumberAndWritesTheName) {
    RewardData coins;
    coins.type = "Coins";
    EXPECT_EQ(coins.Type(), RewardType::Coins);
    RewardData byNumber;
    // The field is text even when it holds a number; 13 is the value of GachaCoins.
    byNumber.type = "13";
    EXPECT_EQ(byNumber.Type(), RewardType::GachaCoins);
    RewardData set;
    set.SetType(RewardType::GachaCoins);
    EXPECT_EQ(set.type, "GachaCoins");
    // Writing uses the name, so the stored form does not depend on the numbering of the enum.
    EXPECT_EQ(platform::json::ToJson(set), R"({"type":"GachaCoins","amount":0})");
    RewardData bad;
    bad.type = "coins";
    EXPECT_EQ(bad.Type(), RewardData::kUnknownType) << "names are case-sensitive; an unknown one pays nothing";
}

TEST(TokenJsonSerializer, KeepsClaimsInInsertionOrder) {
    TokenJsonSerializer serializer;
    platform::json::JsonValue claims = platform::json::JsonValue::object();
    // The keys are added against alphabetical order on purpose: an object that sorts its keys
    // would write a first and fail both checks.
    claims["z"] = 1;
    claims["a"] = "b";
    const std::string text = serializer.Serialize(claims);
    EXPECT_EQ(text, R"({"z":1,"a":"b"})");
    auto back = serializer.Deserialize<platform::json::JsonValue>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->begin().key(), "z");
}

TEST(OrvelExtensions, TextAndCollectionHelpers) {
    using orvel::commons::Extensions;
    // Blank text counts as no value unless the second argument allows it. The using line above
    // makes Extensions mean the orvel class inside this test.
    EXPECT_FALSE(Extensions::HasValue("   "));
    EXPECT_TRUE(Extensions::HasValue("   ", true));
    EXPECT_TRUE(Extensions::HasNoValue(""));
    // The last piece holds what is left over and may be shorter.
    EXPECT_EQ(Extensions::SplitByLength("abcde", 2), (std::vector<std::string>{"ab", "cd", "e"}));
    std::vector<int> list{1};
    // Setting index 3 of a list of one grows it to four and fills the gap with zeros; ForceSize
    // then cuts it back to the first two.
    Extensions::SetValue(list, 3, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 0, 0, 9}));
    Extensions::ForceSize<int>(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 0}));
    // An index past the end gives an empty result and leaves the list unread.
    EXPECT_FALSE(Extensions::GetValue(list, 5));
    EXPECT_EQ(commons::CollectionExtensions::GetPrintableValues(std::vector<std::string>{"a", ""}), "a, (Null)");
    EXPECT_EQ(commons::CollectionExtensions::GetPrintableValues(std::vector<std::string>{"a"}), "");
}
