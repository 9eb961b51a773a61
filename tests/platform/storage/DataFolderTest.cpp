/*
 * Tests the process-wide data folder: how its default is found, how it is overridden, and how
 * files in it are written, read and swept. The chosen folder is static state, so a test that calls
 * Set depends on the fixture to undo it. Files go into a temporary folder owned by the fixture,
 * and the checks look at the returned value, at what is left on disk and, in several tests, at the
 * captured log.
 */
#include "platform/storage/DataFolder.hpp"

#include <gtest/gtest.h>

#include "platform/storage/ScopedEnv.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::DataFolder;
using pimo::platform::LogLevel;
using pimo::test::LogCapture;
using pimo::test::ScopedEnv;
using pimo::test::TempFolder;
namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT and before temp is destroyed, so the next test does not
    // start with a data folder that has been deleted.
    void TearDown() override { DataFolder::Reset(); }
    TempFolder temp;
};

}  // namespace

TEST_F(DataFolderTest, DefaultFolderFollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
        const char* why;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/pimo", "an absolute XDG_DATA_HOME is used"},
        {std::nullopt, "/home/tester/.local/share/pimo", "unset falls back to the home folder"},
        {"", "/home/tester/.local/share/pimo", "empty counts as unset"},
        {"relative/data", "/home/tester/.local/share/pimo", "a relative value is ignored"},
    };
    // HOME is replaced too, so the fallback rows do not depend on the account that runs the tests.
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A nullopt clears the variable, while "" sets it to empty text; both have to end at the
        // home folder.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
        // With no Set in force, Path has to follow the environment on each call: a path cached in
        // the first row would fail the second.
        EXPECT_EQ(DataFolder::Path(), c.expected);
    }
}

TEST_F(DataFolderTest, SetFolderIsUsedUntilResetAndEnsureExistsCreatesIt) {
    const fs::path folder = temp / "a/b/pimo";
    DataFolder::Set(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    // Set only records the path. The missing levels a, b and pimo appear when EnsureExists runs.
    EXPECT_FALSE(DataFolder::Exists());
    EXPECT_TRUE(DataFolder::EnsureExists());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DataFolder::Join("GachaBallCoinData.gbd"), folder / "GachaBallCoinData.gbd");

    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), DataFolder::DefaultPath());
}

TEST_F(DataFolderTest, EnsureExistsFailsWithALogLineWhenAFileIsInTheWay) {
    temp.Write("blocker", "x");
    // The parent is a regular file, so no directory can be made below it, whatever rights the test
    // runs with.
    DataFolder::Set(temp / "blocker/pimo");
    LogCapture log;
    EXPECT_FALSE(DataFolder::EnsureExists());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));
}

TEST_F(DataFolderTest, JoinRefusesNamesThatLeaveTheFolder) {
    DataFolder::Set(temp.Path());
    struct Case {
        const char* name;
        bool accepted;
        const char* why;
    };
    // Two dots climb only as a whole component, so ..hidden and a..b pass. In cache/../../x the
    // path goes down one level and then up two, ending one level above the folder. A backslash is
    // an ordinary name character on Linux, yet here it has to count as a separator.
    const Case cases[] = {
        {"GachaBallCoinData.gbd", true, "plain file name"},
        {"cache/bundle.bin", true, "nested name"},
        {"..hidden", true, "dots inside a name are fine"},
        {"a..b", true, "dots inside a name are fine"},
        {"", false, "empty"},
        {"..", false, "parent"},
        {"../prefs.json", false, "climbs out"},
        {"cache/../../x", false, "climbs out further down"},
        {"cache\\..\\..\\x", false, "backslash separators"},
        {"/etc/passwd", false, "absolute"},
        {"\\share\\x", false, "leading backslash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each row keeps an earlier refusal from satisfying, or spoiling, the
        // log check below.
        LogCapture log;
        const auto joined = DataFolder::Join(c.name);
        EXPECT_EQ(joined.has_value(), c.accepted) << c.name;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "refused"), !c.accepted);
        if (joined) {
            EXPECT_EQ(*joined, temp.Path() / c.name);
        }
    }
}

TEST_F(DataFolderTest, AtomicWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const fs::path file = temp / "balls.gbd";
    // The length is passed because the text starts with a zero byte, which would end a C string at
    // once: 3 escaped bytes and 8 characters make 11.
    const std::string bytes("\x00\x01\xff binary\n", 11);
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, "old contents that are longer"));
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, bytes));

    EXPECT_EQ(DataFolder::ReadFile(file), bytes);
    // Entries lists hidden names as well, so a leftover dot file would show up here.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"balls.gbd"});
}

TEST_F(DataFolderTest, ReadingAMissingFileGivesNothingQuietly) {
    LogCapture log;
    EXPECT_EQ(DataFolder::ReadFile(temp / "absent"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DataFolderTest, FailedAtomicWriteIsReportedAndCleansUp) {
    struct Case {
        const char* target;
        const char* why;
    };
    // A non-empty folder cannot be renamed over; a missing folder cannot take the temporary file.
    temp.Write("taken/inside", "keep");
    const Case cases[] = {
        {"taken", "the target is a folder"},
        {"missing/file", "the target's folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        EXPECT_FALSE(DataFolder::WriteFileAtomic(temp / c.target, "new"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.target));
    }
    // The write must not create missing parents: a new folder named missing would appear in this
    // list, as would a leftover temporary file.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"taken"});
    EXPECT_EQ(temp.Read("taken/inside"), "keep");
}

TEST_F(DataFolderTest, TemporaryFilesLeftByAKilledSaveAreRemovedAndNothingElse) {
    struct Case {
        const char* name;
        bool removed;
        const char* why;
    };
    // The rows pin down the name pattern: a leading dot, a file name, .tmp. and six characters.
    // Thus .prefs.json.tmp.abc stays because it ends in three, and .tmp.abcdef because nothing
    // stands before .tmp.
    const Case cases[] = {
        {".prefs.json.tmp.a1B2c3", true, "the preferences' temporary file"},
        {".GachaBallCoinData.gbd.tmp.ZZZZZZ", true, "another file's temporary file"},
        {"prefs.json", false, "the file itself"},
        {"prefs.json.corrupt", false, "a kept copy"},
        {"notes.tmp.abcdef", false, "not hidden: not ours"},
        {".prefs.json.tmp.abc", false, "not the temporary name's length"},
        {".tmp.abcdef", false, "no file name before it"},
    };
    for (const Case& c : cases) temp.Write(c.name, "bytes");
    temp.Write(".folder.tmp.abcdef/inside", "a folder is left alone");

    LogCapture log;
    EXPECT_EQ(DataFolder::RemoveStaleTemporaries(temp.Path()), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fs::exists(temp / c.name), !c.removed);
    }
    EXPECT_TRUE(fs::exists(temp / ".folder.tmp.abcdef/inside"));
    EXPECT_TRUE(log.Contains("removed 2 temporary file(s)"));
}

TEST_F(DataFolderTest, ACheckedReadTellsAMissingFileFromOneThatCannotBeRead) {
    temp.Write("file", "bytes");
    fs::create_directory(temp / "folder");
    // The link is followed and its target does not exist, so this read reports Missing.
    // Preferences is stricter and reports such a link as Unreadable.
    fs::create_symlink(temp / "gone", temp / "dangling");
    using Outcome = DataFolder::FileRead::Outcome;
    struct Case {
        const char* name;
        Outcome outcome;
        const char* why;
    };
    const Case cases[] = {
        {"file", Outcome::Read, "a file"},
        {"absent", Outcome::Missing, "nothing there"},
        {"dangling", Outcome::Missing, "a link to nothing"},
        {"folder", Outcome::Unreadable, "a folder in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DataFolder::FileRead read = DataFolder::ReadFileChecked(temp / c.name);
        EXPECT_EQ(read.outcome, c.outcome);
        // The error text is filled exactly when the outcome is Unreadable; a missing file leaves
        // it empty.
        EXPECT_EQ(read.error.empty(), c.outcome != Outcome::Unreadable);
    }
    EXPECT_EQ(DataFolder::ReadFileChecked(temp / "file").bytes, "bytes");
}
