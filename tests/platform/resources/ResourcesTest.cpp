/*
 * Checks how a resource path without an extension is turned into a file below the root folder, and
 * which paths are turned down. Each test gets a temporary assets folder as the static root, and
 * the root is reset afterwards. Loading reports a failure by an empty optional and a warning,
 * while the existence test reports it by its result alone. The last test drops that root to check
 * the default.
 */
#include "platform/resources/Resources.hpp"

#include <gtest/gtest.h>

#include "platform/storage/ScopedEnv.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::LogLevel;
using pimo::platform::Resources;
using pimo::test::LogCapture;
using pimo::test::ScopedEnv;
using pimo::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Assets live in <temp>/assets; <temp>/secret.txt sits just outside them.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.Write("secret.txt", "outside");
        // Writing any file makes the assets folder exist, even for tests that add no asset.
        temp.Write("assets/.keep", "");
        Resources::SetRoot(temp / "assets");
    }
    void TearDown() override { Resources::ResetRoot(); }
    void Asset(std::string_view name, std::string_view text) { temp.Write("assets/" + std::string(name), text); }

    TempFolder temp;
};

}  // namespace

TEST_F(ResourcesTest, APathFindsItsFileByExtensionInOrderJsonCsvTxt) {
    Asset("All.json", "json");
    Asset("All.csv", "csv");
    Asset("All.txt", "txt");
    Asset("Lang/en.csv", "csv");
    Asset("Lang/en.txt", "txt");
    Asset("Notes.txt", "txt");
    // A trap for "Lang/en.csv": the exact file must win over the name with .json appended.
    Asset("Lang/en.csv.json", "appended");
    Asset("Data/v1.2.json", "dotted");
    Asset("Data/PowerUp.json", "power");  // and Data/ itself is a folder
    // "Data" is now both a folder and a file name, and the path must lead to the file.
    Asset("Data.json", "data file");
    Asset("Raw.bin", "other format");
    struct Case {
        const char* path;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"All", "json", ".json before the others"},
        {"Lang/en", "csv", ".csv before .txt"},
        {"Notes", "txt", ".txt last"},
        {"Data/PowerUp", "power", "nested path"},
        {"Lang/en.csv", "csv", "a path that already names its file"},
        {"Data/v1.2", "dotted", "a dot that is not an extension"},
        {"Data", "data file", "a folder of that name is not a resource"},
        {"Raw.bin", "other format", "an exact file name of any format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Resources::LoadText(c.path), c.text);
        EXPECT_TRUE(Resources::Exists(c.path));
    }
    // The .bin extension is not among those tried, so this file is found by its full name alone.
    EXPECT_FALSE(Resources::Exists("Raw"));
}

TEST_F(ResourcesTest, AMissingResourceWarnsWithItsPathAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Data/Absent"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Data/Absent\""));

    // The existence test is quiet.
    LogCapture quiet;
    EXPECT_FALSE(Resources::Exists("Data/Absent"));
    EXPECT_TRUE(quiet.lines.empty());
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    struct Case {
        std::string path;
        const char* why;
    };
    // The file secret.txt does exist outside the root, so a path that got through would return
    // "outside" and fail the test. Backslashes have to count as separators even where the system
    // treats them as ordinary characters.
    const Case cases[] = {
        {"../secret", "parent folder"},
        {"Data/../../secret", "climbs out below a folder"},
        {"Data\\..\\..\\secret", "backslash separators"},
        {(temp / "secret").string(), "absolute path"},
        {"\\secret", "leading backslash"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(c.path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(c.path));
        // The word tells a refusal apart from a file that was merely not found.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
    }
}

TEST_F(ResourcesTest, ALeadingByteOrderMarkIsDropped) {
    // The three bytes are the UTF-8 byte order mark. The k after \xBF is no hex digit, so the
    // escape ends there and the key stays whole.
    Asset("Lang/id.csv", "\xEF\xBB\xBFkey,text\n");
    EXPECT_EQ(Resources::LoadText("Lang/id"), "key,text\n");
}

TEST_F(ResourcesTest, TheDefaultRootIsPimoAssetsElseTheSourceAssets) {
    // Undoes the root set by SetUp, so that the default applies.
    Resources::ResetRoot();
    {
        ScopedEnv env("PIMO_ASSETS", (temp / "assets").string());
        EXPECT_EQ(Resources::Root(), temp / "assets");
    }
    // Removes the variable for the rest of the test, whatever the caller's environment holds.
    // Root() must notice the change and not keep its earlier answer.
    ScopedEnv unset("PIMO_ASSETS", std::nullopt);
    std::error_code ec;
    // On Linux this link names the running binary. With an error code a failure gives an empty
    // path and throws nothing.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
    if (fs::is_directory(beside)) GTEST_SKIP() << "an assets folder sits beside the test binary";
    EXPECT_EQ(Resources::Root(), fs::path(PIMO_SOURCE_ASSETS));
}
