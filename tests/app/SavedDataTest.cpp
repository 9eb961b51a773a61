// The saved data of a real `pimo` process: one game per data folder, a file that
// cannot be read, and the final save on a closed terminal.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PimoProcess.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pimo::test::Background;
using pimo::test::Finished;
using pimo::test::RunPimo;
using pimo::test::TempFolder;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

TEST(SavedData, ASecondGameOnAFolderInUseExitsTouchingNothing) {
    TempFolder data;
    const std::string prefs = R"({"PIMO":"{\"highScore\":12}"})";
    data.Write("prefs.json", prefs);
    data.Write(".prefs.json.tmp.Stale1", "not the second game's to remove");
    const std::vector<std::string> before = data.Entries();
    // Held here, as a running game holds it, so that nothing else writes in the folder.
    const pimo::platform::FolderLock held = pimo::platform::FolderLock::TryLock(data.Path());
    ASSERT_TRUE(held.locked());

    const Finished second = RunPimo({"--headless", "--seconds", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.output.find("is in use by another running pimo"), std::string::npos) << second.output;
    EXPECT_EQ(data.Entries(), before);
    EXPECT_EQ(data.Read("prefs.json"), prefs);
}

TEST(SavedData, TheFirstGameKeepsTheFolderAndSavesWhenItsTerminalCloses) {
    TempFolder data;
    data.Write(".prefs.json.tmp.Stale1", "left by a killed run");
    Background first({"--headless", "--seconds", "86400", "--data-dir", data.Path().string()});
    ASSERT_TRUE(first.started());
    // The first game removes leftovers once it holds the folder.
    ASSERT_TRUE(WaitFor([&] { return !fs::exists(data / ".prefs.json.tmp.Stale1"); }));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(data / "prefs.json"); }));

    const Finished second = RunPimo({"--headless", "--seconds", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.output.find("is in use by another running pimo"), std::string::npos) << second.output;

    // A closed terminal ends the first game as a terminate would: it saves and exits 0.
    EXPECT_EQ(first.StopWith(SIGHUP), 0);
    const auto prefs = nlohmann::json::parse(data.Read("prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    ASSERT_TRUE(prefs["PIMO"].is_string());
    const auto session = nlohmann::json::parse(prefs["PIMO"].get<std::string>(), nullptr, false);
    ASSERT_TRUE(session.is_object());
    EXPECT_EQ(session["appVersion"], PIMO_VERSION);
}

TEST(SavedData, PreferencesThatCannotBeReadStopTheGameAndStayAsTheyAre) {
    TempFolder data;
    data.Write("prefs.json/inside", "a folder where the file belongs");
    const std::vector<std::string> before = data.Entries();

    const Finished run = RunPimo({"--headless", "--seconds", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("cannot be read; nothing was changed"), std::string::npos) << run.output;
    EXPECT_EQ(data.Entries(), before);
    EXPECT_EQ(data.Read("prefs.json/inside"), "a folder where the file belongs");
}
