#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.hpp"

namespace fs = std::filesystem;

namespace {

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pimo-app-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

int RunPimo(const std::string& arguments) {
    const std::string command = std::string(PIMO_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(HeadlessRun, RunsForTheGivenGameTimeAndLeavesValidPreferences) {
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
    EXPECT_FALSE(pimo::app::ParseCommandLine({"--seconds", "-1"}, error));
    EXPECT_FALSE(pimo::app::ParseCommandLine({"--data-dir"}, error));
}
