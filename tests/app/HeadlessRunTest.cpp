/*
 * Runs the built game without a window and checks its exit codes, messages and saved files, and
 * calls the command-line parser directly for single options. The RunPimo defined here takes one
 * shell string and throws the output away, while pimo::test::RunPimo takes a list and keeps the
 * output for the message checks. Runs that save get a new temporary folder, and their results are
 * read from prefs.json once the process has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.hpp"
#include "app/PimoProcess.hpp"
#include "platform/storage/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pimo-app-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

int RunPimo(const std::string& arguments) {
    const std::string command = std::string(PIMO_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // An exit status exists only for a process that ended by itself; anything else becomes -1,
    // which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(HeadlessRun, RunsForTheGivenGameTimeAndLeavesValidPreferences) {
    // The "data" folder does not exist yet, so the game has to create it. The clean-up therefore
    // removes its parent.
    const fs::path dir = MakeTempFolder() / "data";
    EXPECT_EQ(RunPimo("--headless --seconds 5 --data-dir " + dir.string()), 0);
    std::ifstream file(dir / "prefs.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded());
    EXPECT_TRUE(parsed.is_object());
    fs::remove_all(dir.parent_path());
}

TEST(HeadlessRun, ABadArgumentIsAUsageError) {
    // Exit code 2 stands for refused arguments: here a value that is no number, then an unknown
    // option.
    EXPECT_EQ(RunPimo("--seconds soon"), 2);
    EXPECT_EQ(RunPimo("--bogus"), 2);
}

TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    auto line = pimo::app::ParseCommandLine(
        {"--headless", "--seconds", "2.5", "--data-dir", "/tmp/x", "--link", "pimo://open?a=1"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_DOUBLE_EQ(*line->seconds, 2.5);
    EXPECT_EQ(*line->dataDir, "/tmp/x");
    EXPECT_EQ(*line->link, "pimo://open?a=1");
    // Refusals come back as an empty result: first for a negative time, then for an option whose
    // value is missing.
    EXPECT_FALSE(pimo::app::ParseCommandLine({"--seconds", "-1"}, error));
    EXPECT_FALSE(pimo::app::ParseCommandLine({"--data-dir"}, error));
}

TEST(HeadlessRun, ARefusedArgumentExitsTwoAtOnceWithItsMessage) {
    pimo::test::TempFolder temp;
    const std::string data = (temp / "data").string();
    struct Case {
        std::vector<std::string> args;
        // Only a part of the expected output, searched for as a substring.
        const char* message;
        const char* why;
    };
    // The limit is one day, 24 * 3600 = 86400 seconds, so 86400.5 is refused for half a second too
    // much.
    const Case cases[] = {
        {{"--headless", "--seconds", "2e17"}, "--seconds can be at most 86400", "seconds no one would ever reach"},
        {{"--headless", "--seconds", "86400.5"}, "--seconds can be at most 86400", "just past a day"},
        {{"--screenshot", "", "--seconds", "1"}, "--screenshot needs a file name, not an empty text", "no file name"},
        {{"--screenshot", temp.Path().string(), "--seconds", "1"}, "is a folder", "a folder"},
        {{"--screenshot", (temp / "shots/").string(), "--seconds", "1"}, "is a folder", "a name ending in a slash"},
        {{"--headless", "--seconds", "1", "--data-dir", ""}, "--data-dir needs a folder", "an empty data folder"},
        {{"--headless", "--seconds", "1", "--link", "news"}, "--link needs a link", "a link without a scheme"},
        {{"--headless", "--seconds", "1", "--link", "pimo://open\x01"}, "--link needs a link", "a control character"},
        {{"--headless", "--seconds", "1", "--content", "http://cdn.example.com/"}, "--content needs",
         "plain http to another machine"},
        {{"--headless", "--seconds", "1", "--content", "file:///etc/"}, "--content needs", "not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> args = c.args;
        // Cases without a data folder of their own get the shared one, so a run that was wrongly
        // let through would leave it behind for the last check to find. The case with an empty
        // --data-dir keeps its own.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) args.insert(args.end(), {"--data-dir", data});
        // The list version quotes each argument, so the empty text and the control character reach
        // the game as they are.
        const pimo::test::Finished run = pimo::test::RunPimo(args);
        EXPECT_EQ(run.code, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_FALSE(fs::exists(data)) << "nothing ran";
}

TEST(HeadlessRun, TwoNewDataFoldersGetTheirOwnDefaultNicknames) {
    // The randomness is seeded from the system at each launch; a fixed seed
    // would give every new player the same name.
    const fs::path base = MakeTempFolder();
    std::vector<std::string> names;
    // Each run gets its own folder, so none can load the name another has saved.
    for (const char* folder : {"a", "b", "c"}) {
        // Ten seconds take the start-up past the prologue, which saves the session.
        ASSERT_EQ(RunPimo("--headless --seconds 10 --data-dir " + (base / folder).string()), 0);
        std::ifstream file(base / folder / "prefs.json");
        const auto prefs = nlohmann::json::parse(file, nullptr, false);
        // Must stop here when the key is missing, because operator[] on a const JSON object
        // requires it to exist.
        ASSERT_TRUE(prefs.contains("PIMO")) << folder;
        // The session is JSON text stored in a string, hence the second parse.
        const auto session = nlohmann::json::parse(prefs["PIMO"].get<std::string>(), nullptr, false);
        names.push_back(session["playerAccount"]["nickname"].get<std::string>());
        EXPECT_FALSE(names.back().empty());
    }
    // Three equal draws from the name table by chance are all but impossible.
    EXPECT_FALSE(names[0] == names[1] && names[1] == names[2]) << names[0];
    fs::remove_all(base);
}
