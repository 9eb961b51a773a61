/*
 * Checks how events sent through the engine analytics, the service client and the Analytics
 * shorthand end up both in memory and as lines of analytics.jsonl in the data folder. A sent event
 * is recorded at once in its sender's own list and queued for a writer that the senders share;
 * AnalyticsFile::Flush moves the queue to disk. The file tests therefore create a TempDataFolder,
 * send events, flush, and then look at the file. The data folder, the queue and the Services
 * registry are process-wide state. Other tests cover the line format, the asynchronous readiness
 * check and the device and app parameters.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/TempDataFolder.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"
#include "platform/services/analytics/AnalyticsInfo.hpp"
#include "platform/services/analytics/LocalAnalyticsClient.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/storage/DataFolder.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;
using pimo::test::TempDataFolder;

namespace {
// Flushes before reading, because queued events are not on disk yet. The flush result is dropped,
// so a failed write shows up as missing lines in the caller's comparison. A file that does not
// exist gives an empty vector, since the first getline fails.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    AnalyticsFile::Flush();
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST(AnalyticsFile, EachEventIsOneJsonObjectWithItsNameAndParamsInOrder) {
    struct Case {
        std::string name;
        AnalyticsParams params;
        std::string line;
        const char* why;
    };
    // The big integer is 2^53 + 1, which a double cannot hold: stored as one, it would print as
    // 9007199254740992. The byte \xff cannot occur in UTF-8, and nlohmann's default dump throws on
    // it; the expected bytes ef bf bd are the replacement character U+FFFD. That line is an
    // ordinary literal because a raw string would not process the hex escapes.
    const Case cases[] = {
        {"se_BGM", {}, R"({"name":"se_BGM","params":{}})", "no parameters"},
        {"revive", {{"prev_revive_count", 2}}, R"({"name":"revive","params":{"prev_revive_count":2}})", "an int"},
        {"pl_stop",
         {{"pl_stop_map_name", "city"}, {"pl_stop_chunk_name", "c_07"}, {"pl_stop_obstacle_name", "car"}},
         R"({"name":"pl_stop","params":{"pl_stop_map_name":"city","pl_stop_chunk_name":"c_07","pl_stop_obstacle_name":"car"}})",
         "insertion order, not sorted"},
        {"AppFocusLost", {{"play_time_in_seconds", 12.5f}, {"play_count", 3}},
         R"({"name":"AppFocusLost","params":{"play_time_in_seconds":12.5,"play_count":3}})", "float and int"},
        {"x", {{"seconds", 2.0}}, R"({"name":"x","params":{"seconds":2.0}})", "a whole double stays a number with a point"},
        {"x", {{"big", std::int64_t{9007199254740993}}}, R"({"name":"x","params":{"big":9007199254740993}})",
         "int64 beyond double precision"},
        {"x", {{"a", 1}, {"a", "again"}}, R"({"name":"x","params":{"a":"again"}})", "a repeated name replaces in place"},
        {"say \"hi\"", {{"t", "line\nbreak"}}, R"({"name":"say \"hi\"","params":{"t":"line\nbreak"}})", "escapes"},
        {"x", {{"t", std::string("bad \xff byte")}}, "{\"name\":\"x\",\"params\":{\"t\":\"bad \xef\xbf\xbd byte\"}}",
         "invalid UTF-8 is replaced, not thrown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The expected texts have no line end, so FormatLine returns the bare object and the
        // newline belongs to the code that writes the file.
        EXPECT_EQ(AnalyticsFile::FormatLine(c.name, c.params), c.line);
    }
}

TEST(AnalyticsFile, IntegersAreWidenedToInt64) {
    const AnalyticsParams params{{"short", short{3}}, {"unsigned", 7u}, {"long", 5L}};
    // Looks at the alternative held by the variant, not at the number, so a value kept in a
    // narrower or floating type fails even if it compares equal.
    for (const auto& [name, value] : params) EXPECT_TRUE(std::holds_alternative<std::int64_t>(value.value())) << name;
}

TEST(Analytics, EngineEventsAndServiceEventsAreAppendedToTheFileInTheDataFolder) {
    TempDataFolder data;
    LocalEngineAnalytics engine;
    LocalAnalyticsClient client;
    engine.CustomEvent("se_Close");
    // Without a class argument the screen_class parameter is left out rather than written empty.
    client.SetCurrentScreen("screen_setting");
    client.SetCurrentScreen("screen_leaderboard", "LeaderboardUI");
    client.LogSpendVirtualCurrency("revive", "diamond", 30);
    client.LogPostScore(3, 1042, 98765);
    // The empty first argument adds no parameter, so the source is the only one in the expected
    // line.
    client.LogUnlockAchievement("", "revive");
    client.LogTutorialBegin();

    const std::vector<std::string> lines = Lines(data.Path() / "analytics.jsonl");
    const std::vector<std::string> expected = {
        R"({"name":"se_Close","params":{}})",
        R"({"name":"screen_view","params":{"screen_name":"screen_setting"}})",
        R"({"name":"screen_view","params":{"screen_name":"screen_leaderboard","screen_class":"LeaderboardUI"}})",
        R"({"name":"spend_virtual_currency","params":{"item_name":"revive","virtual_currency_name":"diamond","value":30}})",
        R"({"name":"post_score","params":{"level":3,"character":1042,"score":98765}})",
        R"({"name":"unlock_achievement","params":{"source":"revive"}})",
        R"({"name":"tutorial_begin","params":{}})",
    };
    // Comparing whole vectors also checks the order: both senders append to the same file in the
    // order of the calls.
    EXPECT_EQ(lines, expected);
    // The in-memory lists are separate even though the file is shared: six calls went through the
    // client and one through the engine.
    EXPECT_EQ(client.events().size(), 6u);
    EXPECT_EQ(engine.events().size(), 1u);
}

TEST(Analytics, ALongSessionKeepsOnlyTheNewestEngineEventsInMemoryAndEveryOneInTheFile) {
    TempDataFolder data;
    LocalEngineAnalytics engine;
    // Well past the bound, so the in-memory list has to be trimmed, with a remainder of 5 so that
    // the total is not simply a multiple of the bound.
    const std::size_t sent = 3 * LocalEngineAnalytics::kKeptEvents + 5;
    for (std::size_t i = 0; i < sent; ++i) engine.CustomEvent("crashed", {{"n", static_cast<std::int64_t>(i)}});
    ASSERT_LE(engine.events().size(), LocalEngineAnalytics::kKeptEvents);
    // The list may be trimmed in blocks instead of one event at a time, so its exact size is left
    // open between half the bound and the bound.
    EXPECT_GE(engine.events().size(), LocalEngineAnalytics::kKeptEvents / 2);
    EXPECT_EQ(*engine.events().back().params.Find("n"), AnalyticsValue(static_cast<std::int64_t>(sent - 1)));
    const std::int64_t first = std::get<std::int64_t>(engine.events().front().params.Find("n")->value());
    // Events are numbered from 0, so an unbroken tail of k events starts at sent - k. With 10 sent
    // and 4 kept, the first would be 6 and the last 9; a gap or a wrongly dropped event shifts
    // this number.
    EXPECT_EQ(static_cast<std::size_t>(first), sent - engine.events().size()) << "the newest, in order";
    EXPECT_EQ(Lines(data.Path() / "analytics.jsonl").size(), sent);
}

TEST(Analytics, TheShorthandSendsThroughTheEngineAnalyticsThatServicesHolds) {
    TempDataFolder data;
    // Drops whatever an earlier test left in the registry, so that the shorthand meets the default
    // implementation with an empty event list.
    Services::Reset();
    Analytics::CustomEvent("revive_with_ads", {{"prev_revive_count", 0}});
    // Casting a pointer gives null for another implementation, where casting the reference would
    // throw; the assertion then stops the test before the pointer is used.
    auto* local = dynamic_cast<LocalEngineAnalytics*>(&Services::engineAnalytics());
    ASSERT_NE(local, nullptr) << "the local implementation by default";
    ASSERT_EQ(local->events().size(), 1u);
    EXPECT_EQ(Lines(data.Path() / "analytics.jsonl"),
              std::vector<std::string>{R"({"name":"revive_with_ads","params":{"prev_revive_count":0}})"});
    Services::Reset();
}

TEST(Analytics, AnUnwritableDataFolderLosesTheEventWithOneErrorNotACrash) {
    TempDataFolder data;
    data.folder().Write("blocker", "a file where the folder should be");
    // A regular file is used as a parent directory, so the folder cannot be created whatever the
    // user's permissions are. Removing write permission instead would not stop a test run as root.
    DataFolder::Set(data.Path() / "blocker" / "inside");
    LogCapture log;
    LocalEngineAnalytics engine;
    engine.CustomEvent("one");
    engine.CustomEvent("two");
    EXPECT_FALSE(AnalyticsFile::Flush());
    // A second failing flush is needed to show that the error is reported once and not again for
    // each batch.
    engine.CustomEvent("three");
    EXPECT_FALSE(AnalyticsFile::Flush());
    int errors = 0;
    // The condition is a bool that adds 0 or 1, so only error lines that mention Analytics are
    // counted.
    for (const auto& line : log.lines) errors += line.level == LogLevel::Error && line.text.find("Analytics") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(engine.events().size(), 3u) << "still recorded in memory";
}

TEST(Analytics, EventsWaitInMemoryUntilAFlushAndTheFileKeepsWholeLinesOnAFullDisk) {
    TempDataFolder data;
    LocalEngineAnalytics engine;
    engine.CustomEvent("queued");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "analytics.jsonl")) << "nothing written on the frame";
    ASSERT_TRUE(AnalyticsFile::Flush());
    // A line an earlier run left half written does not swallow the next one.
    { std::ofstream(data.Path() / "analytics.jsonl", std::ios::app) << R"({"name":"cut","par)"; }
    // The stub has no newline, so the writer must end that line before appending. Otherwise this
    // event would be glued to the stub and neither would parse.
    engine.CustomEvent("after_cut");
    ASSERT_TRUE(AnalyticsFile::Flush());

    // The disk fills (a file-size limit stands in for it): a batch is written whole or not at all.
    const auto size = std::filesystem::file_size(data.Path() / "analytics.jsonl");
    // Keeps the current limits so that they can be put back; the limit applies to the whole
    // process, not just to this file.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error that the writer can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit only. The hard limit stays as it was, because an unprivileged process
    // could not raise it again afterwards.
    small.rlim_cur = size + 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    // One of these lines takes about 82 bytes and would fit into the 100 that are left, but twenty
    // need about 1650. A writer that stopped part way would leave a "full" event or a fragment in
    // the file, which the checks on the names below would catch.
    for (int i = 0; i < 20; ++i) engine.CustomEvent("full", {{"n", i}, {"pad", std::string(40, 'x')}});
    EXPECT_FALSE(AnalyticsFile::Flush());
    // The failed batch is dropped, not queued again; otherwise it would go out together with this
    // event and fail once more. This line needs only 29 bytes with its newline.
    engine.CustomEvent("small");
    // Stored instead of checked here, so that the limit and the signal handler are restored before
    // the result is judged.
    const bool smallFits = AnalyticsFile::Flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(smallFits) << "room for a short batch is still used";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "events are lost"));

    std::vector<std::string> names;
    for (const std::string& line : Lines(data.Path() / "analytics.jsonl")) {
        // The false argument turns exceptions off: text that does not parse yields a discarded
        // value, which the loop can test and skip.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) {
            EXPECT_EQ(line, R"({"name":"cut","par)") << "only the old half line does not parse";
            continue;
        }
        names.push_back(json["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"queued", "after_cut", "small"}));
    std::vector<std::string> read;
    for (const AnalyticsRecord& record : AnalyticsFile::Read(data.Path() / "analytics.jsonl")) read.push_back(record.name);
    EXPECT_EQ(read, names) << "the reader skips the bad line";
}

TEST(Analytics, TheFileMovesAsideAtItsBoundAndALinkInItsPlaceIsNotWrittenThrough) {
    TempDataFolder data;
    LocalEngineAnalytics engine;
    const std::string pad(1000, 'p');
    // Each line is longer than its 1000-byte pad, so this many events exceed the bound and force
    // at least one move to analytics.1.jsonl.
    const std::size_t events = AnalyticsFile::kMaxFileBytes / 1000 + 10;
    for (std::size_t i = 0; i < events; ++i) {
        engine.CustomEvent("big", {{"pad", pad}});
        // Hands the writer batches of at most 500 events instead of one batch that is larger than
        // the file bound itself.
        if (i % 500 == 0) AnalyticsFile::Flush();
    }
    ASSERT_TRUE(AnalyticsFile::Flush());
    EXPECT_LE(std::filesystem::file_size(data.Path() / "analytics.jsonl"), AnalyticsFile::kMaxFileBytes);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "analytics.1.jsonl"));

    // This folder becomes the current data folder while the first still exists, so the same engine
    // now writes here.
    TempDataFolder other;
    const auto target = other.Path() / "elsewhere.txt";
    { std::ofstream(target) << "mine\n"; }
    // create_symlink fails if the name is taken, so the name is cleared first; remove does not
    // complain when there is nothing to remove.
    std::filesystem::remove(other.Path() / "analytics.jsonl");
    std::filesystem::create_symlink(target, other.Path() / "analytics.jsonl");
    LogCapture log;
    engine.CustomEvent("through_the_link");
    EXPECT_FALSE(AnalyticsFile::Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "symbolic link"));
    std::ifstream in(target);
    // Reads the whole target: had the writer followed the link, the event would stand after the
    // original line.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine\n");
}

TEST(Analytics, TheReadinessCheckRecordsItsResultOffTheMainThreadAndAnswersInTheMailboxPhase) {
    for (AnalyticsReadiness result : {AnalyticsReadiness::Available, AnalyticsReadiness::Unavailable}) {
        HeadlessScene world;
        LocalAnalyticsClient client;
        client.SetCheckResult(result);
        EXPECT_EQ(client.readiness(), AnalyticsReadiness::NotChecked);
        // Stays empty until the continuation runs, which tells "no answer yet" apart from either
        // result.
        std::optional<AnalyticsReadiness> answered;
        client.CheckReadiness([&](AnalyticsReadiness r) { answered = r; });
        // Blocks until the worker has finished, so the next check does not race with it. It does
        // not run the continuation; that needs the Step below.
        ASSERT_TRUE(client.WaitForCheck());
        EXPECT_EQ(client.readiness(), result) << "the flag is set by the worker";
        EXPECT_FALSE(answered) << "the continuation waits for the main thread";
        world.Step();
        EXPECT_EQ(answered, result);
    }
}

TEST(AnalyticsInfo, DeviceAndAppInfoCarryTheirFieldsInOrderWithIntegerNumbers) {
    const AnalyticsParams device = AnalyticsInfo::DeviceInfo();
    std::vector<std::string> names;
    for (const auto& [name, value] : device) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"device_os", "device_model", "device_ram", "device_cpu", "device_cpu_freq",
                                               "device_cpu_core", "device_gpu", "device_gpu_vendor", "device_gpu_ram",
                                               "device_gpu_shader"}));
    // The values depend on the machine running the test, so only their type is checked: they must
    // be stored as integers, not as text.
    for (const char* number : {"device_ram", "device_cpu_freq", "device_cpu_core", "device_gpu_ram", "device_gpu_shader"})
        EXPECT_TRUE(std::holds_alternative<std::int64_t>(device.Find(number)->value())) << number;

    names.clear();
    for (const auto& [name, value] : AnalyticsInfo::AppInfo()) names.push_back(name);
    // Names and order are compared but not values, since those vary with the build and the system.
    EXPECT_EQ(names, (std::vector<std::string>{"app_installer", "app_install_mode", "app_system_language",
                                               AnalyticsInfo::kEngineVersionKey, "app_version", "app_platform"}));
}
