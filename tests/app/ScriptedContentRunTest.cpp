// A scripted run of the game binary against the local content server, and the
// analytics events it leaves in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PimoProcess.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/StandInContentServer.hpp"

namespace pimo::test {
namespace {

// The events of the analytics file, in order, as (name, params).
std::vector<nlohmann::json> Events(const std::filesystem::path& data) {
    // An unreadable or absent file gives an empty list, which the name checks in the test below
    // then report as missing events.
    std::vector<nlohmann::json> events;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not valid JSON comes back as a discarded value, so
        // it is left out and the lines after it are still read.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_discarded()) events.push_back(std::move(json));
    }
    return events;
}

std::set<std::string> Names(const std::vector<nlohmann::json>& events) {
    std::set<std::string> names;
    // An event without a name enters the set as an empty string. value() throws on anything but a
    // JSON object, so each line of the file has to hold one.
    for (const auto& event : events) names.insert(event.value("name", ""));
    return names;
}

TEST(ScriptedContentRun, TheGameDownloadsTheShippedContentThenSkipsToTheCacheWhenTheServerIsGone) {
    TempFolder data;
    data.Write("first.txt", "6 focus out\n6.5 focus in\n");
    data.Write("second.txt", "3 tap buttonNo\n");
    StandInContentServer server(PIMO_CONTENT_DIR);
    ASSERT_TRUE(server.IsRunning());
    // Both runs use this one folder, so the second finds the bundles the first one cached and adds
    // its events to the same file. The scripts lie beside it, outside the game's own data.
    const std::string dataDir = (data / "game").string();

    const Finished first = RunPimo({"--headless", "--seconds", "8", "--data-dir", dataDir, "--content",
                                    server.BaseUrl(), "--input", (data / "first.txt").string()});
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("Download successful for config"), std::string::npos) << first.output;
    EXPECT_EQ(server.RequestCount("/android/android"), 1u);

    // The server has to be gone before the second run starts: the same address is passed again,
    // and only a dead one makes the game fall back on its cache.
    server.Stop();
    const Finished second = RunPimo({"--headless", "--seconds", "12", "--data-dir", dataDir, "--content",
                                     server.BaseUrl(), "--input", (data / "second.txt").string()});
    ASSERT_EQ(second.code, 0) << second.output;

    // Read once, after both runs: the successes can only come from the first run, as the second
    // has no server to download from.
    const std::vector<nlohmann::json> events = Events(data / "game");
    const std::set<std::string> names = Names(events);
    for (const char* name : {"DeviceInfo", "AppInfo", "AppFocusLost", "assetbundle_success", "assetbundle_skip"})
        EXPECT_TRUE(names.count(name)) << name << " missing from " << ::testing::PrintToString(names);
    std::set<std::string> downloaded;
    // The name is tested first because operator[] on a const JSON value requires the key to exist,
    // and only these events are known to carry "params".
    for (const auto& event : events)
        if (event.value("name", "") == "assetbundle_success") downloaded.insert(event["params"].value("AssetBundleName", ""));
    // Comparing whole sets fails on a missing bundle and on an unexpected one alike, while a name
    // reported twice counts once.
    EXPECT_EQ(downloaded, (std::set<std::string>{"config", "lang", "ambreltown", "brackelcave", "sewer"}));
    for (const auto& event : events)
        if (event.value("name", "") == "AppFocusLost") {
            // This loop checks nothing when there is no such event; the list of required names
            // above is what guarantees at least one.
            EXPECT_EQ(event["params"].value("play_time_category", ""), "Played < 10 minutes");
            EXPECT_GT(event["params"].value("play_time_in_seconds", 0.0), 0.0);
        }
}

}  // namespace
}  // namespace pimo::test
