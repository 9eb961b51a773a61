// Scripted runs from the command line: the same seed, data and script give the
// same run; a script file is read with a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.hpp"
#include "app/PimoProcess.hpp"
#include "platform/storage/TempFolder.hpp"

namespace pimo {
namespace {

// A file that cannot be opened reads as an empty string. For PlaySeeded that means no events, and
// preferences that fail its is_object() check.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the fields that hold moments or this machine's identity, at any depth.
void DropVarying(nlohmann::json& value) {
    // Add a key here when a new field depends on the clock or the machine; otherwise two runs with
    // equal seeds compare as different.
    static const char* const kVarying[] = {"lastSaveTime", "dateCreated", "device_id", "deviceId"};
    if (value.is_object()) {
        // Erasing an absent key does nothing. It happens before the descent, so a dropped field's
        // own contents are never visited.
        for (const char* key : kVarying) value.erase(key);
        for (auto& [key, item] : value.items()) DropVarying(item);
    } else if (value.is_array()) {
        for (auto& item : value) DropVarying(item);
    }
}

struct RunRecord {
    std::vector<nlohmann::json> events;  // analytics.jsonl, one event a line
    // Stays null when the preferences hold no "PIMO" entry, and becomes a discarded value when
    // that entry is not valid JSON.
    nlohmann::json session;              // the saved player session
};

// A fresh data folder, the tutorial run played by the script, seeded with `seed`.
RunRecord PlaySeeded(const test::TempFolder& folder, const std::string& name, int seed, const std::string& script) {
    // Each run gets its own subfolder by name, so no saved session or event of one run can leak
    // into the next.
    const std::string data = (folder.Path() / name).string();
    // Offline: a server's answers arrive when its transfers end, which no seed pins.
    const test::Finished run = test::RunPimo({"--headless", "--seconds", "40", "--data-dir", data, "--input", script,
                                              "--seed", std::to_string(seed), "--offline"});
    EXPECT_EQ(run.code, 0) << run.output;
    RunRecord record;
    std::istringstream lines(ReadFile(data + "/analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form. A bad line is therefore reported and still kept, so the event count matches the
        // file's lines.
        EXPECT_FALSE(event.is_discarded()) << line;
        DropVarying(event);
        record.events.push_back(std::move(event));
    }
    const nlohmann::json prefs = nlohmann::json::parse(ReadFile(data + "/prefs.json"), nullptr, false);
    EXPECT_TRUE(prefs.is_object());
    // The session is JSON stored as a string inside the outer JSON, hence the second parse. The
    // two tests before it keep at() from throwing on a broken file, so the failure shows as a
    // failed check.
    if (prefs.is_object() && prefs.contains("PIMO"))
        record.session = nlohmann::json::parse(prefs.at("PIMO").get<std::string>(), nullptr, false);
    DropVarying(record.session);
    return record;
}

}  // namespace

TEST(ScriptedRun, TheSameSeedAndScriptGiveTheSameRunAndAnotherSeedAnother) {
    test::TempFolder folder;
    const std::string script = (folder.Path() / "run.txt").string();
    // The script's 38 seconds end inside the 40 that PlaySeeded runs; change the two together.
    test::WriteSwipeScript(script, 38.0);
    const RunRecord first = PlaySeeded(folder, "a", 7, script);
    const RunRecord second = PlaySeeded(folder, "b", 7, script);
    const RunRecord other = PlaySeeded(folder, "c", 8, script);
    // Two runs that recorded nothing would compare equal, so a minimum of events is required
    // before the comparison means anything.
    ASSERT_GT(first.events.size(), 10u);
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(first.events.size(), second.events.size());
    for (std::size_t i = 0; i < first.events.size(); ++i)
        EXPECT_EQ(first.events[i], second.events[i]) << "event " << i;
    EXPECT_EQ(first.session, second.session);
    // One difference in either place is enough. The seed need not change both the events and the
    // saved session.
    EXPECT_TRUE(first.events != other.events || first.session != other.session) << "seed 8 plays another run";
}

TEST(ScriptedRun, AnInputFileOverTheBoundStopsTheProgramAtOnce) {
    test::TempFolder folder;
    const auto started = std::chrono::steady_clock::now();
    const test::Finished run =
        test::RunPimo({"--headless", "--seconds", "5", "--data-dir", (folder.Path() / "data").string(), "--input",
                       "/dev/zero"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("/dev/zero: is larger than 1 MB"), std::string::npos) << run.output;
    // The device never reaches an end of file, so only a bounded read can return. Finishing within
    // the 5 seconds asked for also shows that the game did not play its time out first.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data")) << "nothing ran";
}

TEST(ScriptedRun, TheSeedIsAWholeNumberAndTheHelpListsItAndTyping) {
    std::string error;
    // 4294967295 is 2^32 - 1, the largest value 32 unsigned bits hold; the 4294967296 in the list
    // below is the first one past it.
    auto line = app::ParseCommandLine({"--seed", "4294967295"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(*line->seed, 4294967295u);
    // Each entry breaks one rule: empty, signed, one too large, a fraction, a word, and a number
    // followed by a space, which a parser that stops at the first non-digit would accept.
    for (const char* bad : {"", "-1", "4294967296", "7.5", "seven", "7 "}) {
        EXPECT_FALSE(app::ParseCommandLine({"--seed", bad}, error)) << bad;
        EXPECT_NE(error.find("--seed needs a whole number"), std::string::npos) << error;
    }
    const std::string usage = app::Usage();
    EXPECT_NE(usage.find("--seed N"), std::string::npos);
    EXPECT_NE(usage.find("type [NAME] TEXT"), std::string::npos);
}

}  // namespace pimo
