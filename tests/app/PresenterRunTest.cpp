/*
 * Runs the built game as a process to check its screenshots and its window, and tests the parser
 * of --size on its own. Most runs go through RunWithoutDisplay, which takes the display variables
 * out of the environment, so a screenshot must work without a screen and a window must fail. The
 * window test hands the game to a script instead. Exit codes carry the result: 0 for a good run
 * and 1 for one that could not write its image or open its window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.hpp"
#include "platform/presenter/PngFile.hpp"

namespace fs = std::filesystem;
using pimo::platform::PngFile;

namespace {

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pimo-present-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

// Runs pimo with no display at all: no X or Wayland server, no SDL driver chosen.
int RunWithoutDisplay(const std::string& arguments) {
    // env -u removes the variables for this one command only; the test process keeps its own.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(PIMO_BINARY) +
                                " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenshotRun, WritesAPngOfTheChosenSizeWithoutADisplay) {
    struct Case {
        std::string size;  // --size argument, "" for the default
        int width, height;
        const char* why;
    };
    const Case cases[] = {
        {"", 720, 1280, "the default portrait size"},
        {"320x180", 320, 180, "a given size"},
    };
    const fs::path dir = MakeTempFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The size is part of the name, giving shot.png and shot320x180.png, so the second case
        // cannot read the first one's picture.
        const fs::path shot = dir / ("shot" + c.size + ".png");
        std::string arguments = "--screenshot " + shot.string() + " --seconds 3 --data-dir " + (dir / "data").string();
        // Left out for the empty size, so that the first case exercises the game's own default.
        if (!c.size.empty()) arguments += " --size " + c.size;
        ASSERT_EQ(RunWithoutDisplay(arguments), 0);
        const auto image = PngFile::Read(shot);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width);
        EXPECT_EQ(image->height(), c.height);
        EXPECT_TRUE(fs::exists(dir / "data" / "prefs.json")) << "saved before exiting";
    }
    fs::remove_all(dir);
}

TEST(ScreenshotRun, AnUnwritableFileFailsTheRun) {
    const fs::path dir = MakeTempFolder();
    // The parent folders do not exist, so the image cannot be written. The arguments themselves
    // are valid, which is why the code is 1 and not the 2 of a usage error.
    EXPECT_EQ(RunWithoutDisplay("--screenshot " + (dir / "no" / "such" / "dir.png").string() + " --data-dir " +
                                (dir / "data").string()),
              1);
    fs::remove_all(dir);
}

TEST(WindowRun, WithoutADisplayTheWindowIsRefusedAtOnce) {
    const fs::path dir = MakeTempFolder();
    // Neither --headless nor --screenshot is given, so this run needs a window.
    EXPECT_EQ(RunWithoutDisplay("--seconds 1 --data-dir " + (dir / "data").string()), 1);
    fs::remove_all(dir);
}

TEST(WindowRun, OpensRunsAndQuitsCleanlyWhenTheWindowIsClosed) {
    // scripts/check-window closes the window on a private X server as a window manager would.
    const std::string command = "scripts/check-window " + std::string(PIMO_BINARY);
    // The script's path is relative, so the test has to run from the folder that holds scripts/.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // The script reports missing tools with 77, which has to be sorted out before the check for 0,
    // or a machine without them would fail the test.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "xvfb-run or python3-xlib is not installed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(CommandLine, ParsesTheScreenshotSize) {
    struct Case {
        const char* value;
        bool ok;
        // Compared only when ok is true; the refused cases leave them at 0.
        int width, height;
        const char* why;
    };
    const Case cases[] = {
        {"720x1280", true, 720, 1280, "portrait"},
        {"1920X1080", true, 1920, 1080, "capital X"},
        {"0x100", false, 0, 0, "an empty side"},
        {"100x", false, 0, 0, "a missing side"},
        {"-5x100", false, 0, 0, "negative"},
        {"100x100x3", false, 0, 0, "three numbers"},
        {"99999x100", false, 0, 0, "beyond any screen"},
        {"big", false, 0, 0, "not a size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        const auto line = pimo::app::ParseCommandLine({"--size", c.value}, error);
        // Has to stop on a mismatch, because the lines below read through the result. "1920X1080"
        // must give first = 1920 and second = 1080.
        ASSERT_EQ(line.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(line->size->first, c.width);
            EXPECT_EQ(line->size->second, c.height);
        } else {
            // A refusal must name the option it is about.
            EXPECT_NE(error.find("--size"), std::string::npos);
        }
    }
}

}  // namespace
