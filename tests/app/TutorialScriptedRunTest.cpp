#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/PimoProcess.hpp"
#include "platform/storage/TempFolder.hpp"

namespace pimo {

// A new player's first run played from the command line: Play, then the four
// swipes over and over (the tutorial takes each when it asks for it and
// ignores the others) until the tutorial has ended.
TEST(TutorialScriptedRun, AFreshStartPlaysTheTutorialRunToItsEndFromTheCommandLine) {
    test::TempFolder folder;
    const std::string script = (folder.Path() / "tutorial.txt").string();
    test::WriteSwipeScript(script, 80.0);
    const std::string data = (folder.Path() / "data").string();
    const test::Finished run =
        test::RunPimo({"--headless", "--seconds", "84", "--data-dir", data, "--input", script});
    ASSERT_EQ(run.code, 0) << run.output;

    std::ifstream prefs(data + "/prefs.json");
    const nlohmann::json stored = nlohmann::json::parse(prefs);
    const nlohmann::json session = nlohmann::json::parse(stored.at("PIMO").get<std::string>());
    EXPECT_TRUE(session.at("tf").get<bool>()) << "the tutorial is saved as finished";
    EXPECT_EQ(session.at("playTimes").get<int>(), 1);
}

}  // namespace pimo
