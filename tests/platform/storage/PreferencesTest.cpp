/*
 * Tests the key-value store kept in prefs.json: setters and deletes change memory, Save commits
 * them to the file, and Load or a new instance reads them back. Many tests write through one
 * instance and check through another or through the raw file, so that values in memory cannot pass
 * for stored ones. Others put damaged, unreadable, linked or read-only files in place, then check
 * that the existing bytes survive, that Save reports failure and that the log says why.
 */
#include "platform/storage/Preferences.hpp"

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::DataFolder;
using pimo::platform::LogLevel;
using pimo::platform::Preferences;
using pimo::test::LogCapture;
using pimo::test::TempFolder;
using Status = Preferences::LoadStatus;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Runs this thread's file access as `user`. Leaving root also drops its power to read
// any file; coming back restores it.
class ScopedFileUser {
public:
    // setfsuid returns the id that was in force before the call, which is what the destructor puts
    // back.
    explicit ScopedFileUser(uid_t user) : m_previous(static_cast<uid_t>(::setfsuid(user))) {}
    ~ScopedFileUser() { ::setfsuid(m_previous); }
    // A copy would restore the id a second time, possibly in the middle of another scope.
    ScopedFileUser(const ScopedFileUser&) = delete;
    ScopedFileUser& operator=(const ScopedFileUser&) = delete;

private:
    uid_t m_previous;
};

class PreferencesTest : public ::testing::Test {
protected:
    // Parses the file without going through Preferences, so tests see the stored types. A missing
    // file reads as empty text, which makes parse throw and the test fail.
    nlohmann::json FileJson() const { return nlohmann::json::parse(temp.Read("prefs.json")); }

    TempFolder temp;
};

}  // namespace

TEST_F(PreferencesTest, ValuesCommittedByOneInstanceAreReadByTheNext) {
    // JSON inside a string value: its quotes, backslashes and Korean letters have to survive
    // another round of escaping in the file.
    const std::string session = R"({"name":"Pimo \"2\"","nick":"피모","coins":[1,2]})";
    {
        Preferences prefs(temp.Path());
        prefs.SetString("PIMO", session);
        prefs.SetString("CountdonwGachaAdsStartTime", "1700000000");
        prefs.SetInt("CostumeSelected", 5002);
        prefs.SetInt("negative", -7);
        ASSERT_TRUE(prefs.Save());
    }
    // The stored types matter, because a number kept as text would later read as the default.
    const nlohmann::json file = FileJson();
    ASSERT_TRUE(file.is_object());
    EXPECT_TRUE(file["CostumeSelected"].is_number_integer());
    EXPECT_TRUE(file["PIMO"].is_string());

    Preferences next(temp.Path());
    EXPECT_EQ(next.GetString("PIMO"), session);
    EXPECT_EQ(next.GetString("CountdonwGachaAdsStartTime"), "1700000000");
    // The default 5001 differs from the stored 5002, so a lost key cannot pass unnoticed.
    EXPECT_EQ(next.GetInt("CostumeSelected", 5001), 5002);
    EXPECT_EQ(next.GetInt("negative"), -7);
    EXPECT_EQ(next.Load(temp.Path()), Status::Loaded);
}

TEST_F(PreferencesTest, MissingKeysGiveTheirDefaults) {
    Preferences prefs(temp.Path());
    EXPECT_EQ(prefs.GetString("orvel_id"), "");
    EXPECT_EQ(prefs.GetString("orvel_id", "No User Id Available"), "No User Id Available");
    EXPECT_EQ(prefs.GetInt("CostumeSelected", 5001), 5001);
    EXPECT_FALSE(prefs.HasKey("orvel_id"));
    // A missing file has its own status, apart from Corrupt and Unreadable, because starting
    // without a save is not a failure.
    EXPECT_EQ(prefs.Load(temp.Path()), Status::NoFile);
}

TEST_F(PreferencesTest, UncommittedWritesAreLostOnReload) {
    Preferences prefs(temp.Path());
    prefs.SetString("PIMO", "saved");
    ASSERT_TRUE(prefs.Save());
    prefs.SetString("PIMO", "changed");
    prefs.SetInt("CostumeSelected", 5003);
    // The changed text, the new key and this deletion exist only in memory; Load has to drop all
    // three.
    prefs.DeleteKey("PIMO");

    EXPECT_EQ(prefs.Load(temp.Path()), Status::Loaded);
    EXPECT_EQ(prefs.GetString("PIMO"), "saved");
    EXPECT_FALSE(prefs.HasKey("CostumeSelected"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFileOnCommit) {
    Preferences prefs(temp.Path());
    prefs.SetString("PIMO", "session");
    prefs.SetString("orvel_id", "u1");
    prefs.SetInt("CostumeSelected", 5002);
    ASSERT_TRUE(prefs.Save());

    prefs.DeleteKey("orvel_id");
    // Deleting an absent key does nothing and must not disturb the Save that follows.
    prefs.DeleteKey("never-set");
    EXPECT_FALSE(prefs.HasKey("orvel_id"));
    ASSERT_TRUE(prefs.Save());
    // A temporary instance reads the file afresh, so this shows that the deletion reached the
    // disk.
    EXPECT_FALSE(Preferences(temp.Path()).HasKey("orvel_id"));
    EXPECT_TRUE(Preferences(temp.Path()).HasKey("PIMO"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("PIMO"));
    ASSERT_TRUE(prefs.Save());
    // The file stays, holding an empty object, instead of being removed.
    EXPECT_EQ(FileJson(), nlohmann::json::object());
    Preferences next(temp.Path());
    EXPECT_FALSE(next.HasKey("PIMO"));
    EXPECT_EQ(next.GetInt("CostumeSelected", 5001), 5001);
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheDefaultAndSurvivesACommit) {
    temp.Write("prefs.json", R"({"text":"5002","int":5002,"float":1.5,"flag":true,"big":4294967296,
                               "list":[1],"null":null})");
    Preferences prefs(temp.Path());
    struct Case {
        const char* key;
        const char* why;
    };
    const Case notInts[] = {{"text", "numeric text is still text"}, {"float", "a fraction"},
                            {"flag", "a bool"},                     {"big", "beyond 32 bits"},
                            {"list", "a list"},                     {"null", "null"}};
    for (const Case& c : notInts) {
        SCOPED_TRACE(c.why);
        // Converting would give other numbers, such as 5002 for the text, 1 for 1.5 cut short, or
        // 0 for 4294967296 cut to its low 32 bits. Getting -1 shows that the default was used.
        // HasKey still finds the key: a value of the wrong type is not an absent one.
        EXPECT_EQ(prefs.GetInt(c.key, -1), -1);
        EXPECT_TRUE(prefs.HasKey(c.key));
    }
    EXPECT_EQ(prefs.GetString("int", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetString("flag", "fallback"), "fallback");

    // Setting a key of the other type replaces it.
    prefs.SetInt("text", 7);
    EXPECT_EQ(prefs.GetInt("text"), 7);
    // A key holds one value, not one for each type, so the old text is gone.
    EXPECT_EQ(prefs.GetString("text"), "");

    // Values the game never wrote are kept as they are.
    ASSERT_TRUE(prefs.Save());
    const nlohmann::json file = FileJson();
    EXPECT_EQ(file["float"], 1.5);
    // GetInt refused this value, but Save keeps it whole: entries that were not set must not pass
    // through the 32-bit type on their way back to the file.
    EXPECT_EQ(file["big"], 4294967296LL);
    EXPECT_EQ(file["list"], nlohmann::json::array({1}));
}

TEST_F(PreferencesTest, ACorruptFileLoadsAsEmptyIsLoggedAndIsKeptAside) {
    struct Case {
        std::string contents;
        const char* why;
    };
    // Two kinds of damage count as corrupt: text that does not parse, and valid JSON whose top
    // level is not an object. The nested row is well formed and is refused for its depth; code
    // that recursed once per level could run out of stack on it. The binary row passes its length,
    // 11, because it starts with a zero byte.
    const Case cases[] = {
        {R"({"PIMO":"{\"name\":\"Pi)", "truncated mid-write"},
        {"", "empty file"},
        {"[1,2,3]", "an array, not an object"},
        {"\"text\"", "a lone string"},
        {std::string("\x00\xff\xfe garbage", 11), "binary garbage"},
        {"{\"PIMO\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested 100,000 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row needs its own folder, since a copy kept from the previous row would change the
        // name given to the next one.
        TempFolder folder;
        folder.Write("prefs.json", c.contents);
        LogCapture log;

        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetString("PIMO"), "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
        EXPECT_TRUE(log.Contains("prefs.json"));
        // The damaged file is moved, not copied: prefs.json is gone and the kept copy holds the
        // same bytes.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json.corrupt"});
        EXPECT_EQ(folder.Read("prefs.json.corrupt"), c.contents);

        // The next commit writes a fresh file and leaves the kept copy alone.
        prefs.SetString("PIMO", "fresh");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(folder.Path()).GetString("PIMO"), "fresh");
        EXPECT_EQ(folder.Read("prefs.json.corrupt"), c.contents);
    }
}

TEST_F(PreferencesTest, AnOlderCorruptCopyIsNeverReplaced) {
    // The plain name and .1 are both taken, so the copy has to go to the next free one, .2.
    temp.Write("prefs.json.corrupt", "first");
    temp.Write("prefs.json.corrupt.1", "second");
    temp.Write("prefs.json", "{\"third");

    LogCapture log;
    // Built without a folder so that the Load below is the first read and its status can be
    // checked. That read moves the damaged file away, so a later one would no longer find it.
    Preferences prefs;
    EXPECT_EQ(prefs.Load(temp.Path()), Status::Corrupt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt.2"));
    EXPECT_EQ(temp.Read("prefs.json.corrupt"), "first");
    EXPECT_EQ(temp.Read("prefs.json.corrupt.1"), "second");
    EXPECT_EQ(temp.Read("prefs.json.corrupt.2"), "{\"third");
    EXPECT_FALSE(fs::exists(temp / "prefs.json"));
}

TEST_F(PreferencesTest, ACommitBeforeAnyReadKeepsTheStoredValues) {
    temp.Write("prefs.json", R"({"PIMO":"session","CostumeSelected":5004})");
    {
        Preferences prefs(temp.Path());
        prefs.SetString("orvel_id", "u1");
        // Save writes the whole file, so the stored entries must be in memory by then; otherwise
        // PIMO and CostumeSelected would be lost.
        ASSERT_TRUE(prefs.Save());
    }
    Preferences next(temp.Path());
    EXPECT_EQ(next.GetString("PIMO"), "session");
    EXPECT_EQ(next.GetInt("CostumeSelected"), 5004);
    EXPECT_EQ(next.GetString("orvel_id"), "u1");
}

TEST_F(PreferencesTest, CommitCreatesTheFolderAndLeavesOnlyTheFile) {
    const fs::path folder = temp / "data/pimo";
    Preferences prefs(folder);
    prefs.SetString("PIMO", "x");
    prefs.SetString("PIMO", "y");
    ASSERT_TRUE(prefs.Save());
    ASSERT_TRUE(prefs.Save());
    std::vector<std::string> names;
    // Listed by hand because TempFolder::Entries shows only its own top level, and this folder is
    // two levels down.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, AFailedCommitIsReportedAndKeepsTheValuesInMemory) {
    temp.Write("blocker", "x");
    // blocker is a regular file, so the folder below it cannot be created and Save has nowhere to
    // write.
    Preferences prefs(temp / "blocker/pimo");
    prefs.SetString("PIMO", "unsaved");
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));
    // A failed Save must not drop the values, so that the session can go on and a later Save can
    // try again.
    EXPECT_EQ(prefs.GetString("PIMO"), "unsaved");
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsStillCommitted) {
    Preferences prefs(temp.Path());
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    // The byte FF never occurs in valid UTF-8.
    prefs.SetString("bad", "a\xff" "b");
    prefs.SetString("PIMO", "good");
    LogCapture log;
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UTF-8"));
    Preferences next(temp.Path());
    EXPECT_EQ(next.GetString("PIMO"), "good");
    // Only the key is checked, which leaves open how the bad byte is stored. What counts is that
    // one bad value does not cost the others.
    EXPECT_TRUE(next.HasKey("bad"));
}

TEST_F(PreferencesTest, TheSharedInstanceUsesTheDataFolderAndCanBePointedElsewhere) {
    Preferences& prefs = Preferences::Instance();
    EXPECT_EQ(&prefs, &Preferences::Instance());

    DataFolder::Set(temp / "default");
    // The instance lives as long as the process and may still hold another test's folder and
    // values. Reset drops them, and the instance then uses the data folder set just above.
    prefs.Reset();
    prefs.SetInt("CostumeSelected", 5002);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(fs::exists(temp / "default/prefs.json"));
    EXPECT_EQ(prefs.FilePath(), temp / "default/prefs.json");

    // Pointing it at another folder reloads from there; the data folder no longer matters.
    TempFolder other;
    other.Write("prefs.json", R"({"CostumeSelected":5009})");
    EXPECT_EQ(prefs.Load(other.Path()), Status::Loaded);
    DataFolder::Reset();
    EXPECT_EQ(prefs.GetInt("CostumeSelected"), 5009);
    EXPECT_EQ(prefs.Folder(), other.Path());

    // The instance outlives this test, so it must not keep pointing at other, which is about to be
    // deleted.
    prefs.Reset();
}

TEST_F(PreferencesTest, TheFileGrowsWithItsContentNotWithHowDeepItNests) {
    // As deep as a file may nest: written indented, this would take some 60 KB.
    const std::string deep = std::string(250, '[') + std::string(250, ']');
    temp.Write("prefs.json", "{\"deep\":" + deep + ",\"PIMO\":\"x\"}");
    Preferences prefs(temp.Path());
    ASSERT_EQ(prefs.Load(temp.Path()), Status::Loaded);
    prefs.SetInt("CostumeSelected", 5002);
    ASSERT_TRUE(prefs.Save());

    // Only the top level is spread over lines; the nested value stays on one, so its 500 brackets
    // take 500 bytes. Keys are sorted by byte value, upper case before lower case, which puts deep
    // last.
    EXPECT_EQ(temp.Read("prefs.json"), "{\n  \"CostumeSelected\": 5002,\n  \"PIMO\": \"x\",\n  \"deep\": " + deep + "\n}\n");
    EXPECT_EQ(Preferences(temp.Path()).GetString("PIMO"), "x");
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    struct Case {
        bool permission;  // else a folder stands in the file's place
        const char* why;
    };
    const Case cases[] = {{true, "no read permission"}, {false, "a folder named prefs.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        if (c.permission) {
            folder.Write("prefs.json", R"({"PIMO":"the player's session"})");
            fs::permissions(folder / "prefs.json", fs::perms::none);
            // The temporary folder starts out private to its owner. It is opened to others so that
            // the other user can reach the file and is stopped by the file's own mode, not by the
            // folder's.
            fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
        } else {
            // Write creates parent folders, so prefs.json itself becomes a folder here.
            folder.Write("prefs.json/inside", "x");
        }
        LogCapture log;
        Preferences prefs;
        {
            // Root reads every file; as another user it cannot.
            const ScopedFileUser nobody(c.permission ? kNobody : ::geteuid());
            // The folder row passes the current id, so its switch changes nothing. Without root
            // rights the switch has no effect either, but a file with no permission bits is then
            // closed to its owner as well.
            EXPECT_EQ(prefs.Load(folder.Path()), Status::Unreadable);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
        EXPECT_EQ(prefs.loadStatus(), Status::Unreadable);

        prefs.SetString("PIMO", "a fresh session");
        // The original user is back and may be able to write, yet Save must still refuse: the
        // stored values were never loaded, so writing would replace them with this one key.
        EXPECT_FALSE(prefs.Save());
        // Unreadable is not corrupt, so nothing is moved aside and no copy is made.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"});
        if (c.permission) {
            // Read permission is given back only so that the test can compare the bytes.
            fs::permissions(folder / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(folder.Read("prefs.json"), R"({"PIMO":"the player's session"})");
        }
    }
}

TEST_F(PreferencesTest, ALinkInTheSavesPlaceOrAReadOnlySaveIsLeftAsItIs) {
    struct Case {
        const char* why;
        bool link;       // else the save is read-only
        bool dangling;   // a link to nothing
        Status load;
        const char* logged;
    };
    const Case cases[] = {
        {"a link to another file", true, false, Status::Unreadable, "symbolic link"},
        {"a link to nothing", true, true, Status::Unreadable, "symbolic link"},
        {"a read-only save", false, false, Status::Loaded, "read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        TempFolder elsewhere;
        const std::string kept = R"({"PIMO":"the player's session"})";
        if (c.link) {
            // A link can be made without its target, so the dangling row just skips this file.
            if (!c.dangling) elsewhere.Write("target.json", kept);
            fs::create_symlink(elsewhere / "target.json", folder / "prefs.json");
        } else {
            folder.Write("prefs.json", kept);
            // The mode alone would not stop a save. Root ignores it, and renaming a new file over
            // this one needs rights on the folder only, so Save has to check the mode itself.
            fs::permissions(folder / "prefs.json", fs::perms::owner_read | fs::perms::group_read);
        }
        LogCapture log;
        Preferences prefs;
        // A read-only save still loads and only Save refuses it, while a link is turned down
        // already at load.
        EXPECT_EQ(prefs.Load(folder.Path()), c.load);
        prefs.SetString("PIMO", "a fresh session");
        EXPECT_FALSE(prefs.Save()) << "it says it cannot save";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"}) << "nothing beside it";
        // is_symlink looks at the link itself. Renaming a temporary file over it would have left a
        // regular file here.
        EXPECT_EQ(fs::is_symlink(folder / "prefs.json"), c.link);
        if (c.link && !c.dangling) {
            EXPECT_EQ(elsewhere.Read("target.json"), kept) << "nothing written through it";
        }
        if (c.link && c.dangling) {
            // Opening a dangling link for writing can create its target, so the target must still
            // be absent.
            EXPECT_FALSE(fs::exists(elsewhere / "target.json"));
        }
        if (!c.link) {
            EXPECT_EQ(folder.Read("prefs.json"), kept);
            // Save must not lift the protection to get its write through, so the owner's write bit
            // has to be clear still.
            EXPECT_EQ(fs::status(folder / "prefs.json").permissions() & fs::perms::owner_write, fs::perms::none);
        }
    }
}

TEST_F(PreferencesTest, ACopyOfTheFileKeepsItsBytesAsTheyAreOnDisk) {
    // The spacing and the line break differ from what Save writes, so a copy made from the parsed
    // values would not match these bytes.
    const std::string bytes = "{ \"PIMO\" : {\"highScore\": 5},\n\"b\":1 }";
    temp.Write("prefs.json", bytes);
    Preferences prefs(temp.Path());
    // KindOf names the JSON type of the stored value, which tells an object under PIMO from an
    // absent key; HasString is false for it, since only text counts there.
    EXPECT_EQ(prefs.KindOf("PIMO"), "object");
    EXPECT_FALSE(prefs.HasString("PIMO"));
    EXPECT_EQ(prefs.KindOf("absent"), "");

    const auto copy = prefs.KeepFileCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->filename(), Preferences::kKeptCopyName);
    EXPECT_EQ(temp.Read(Preferences::kKeptCopyName), bytes);
}
