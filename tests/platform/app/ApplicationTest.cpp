#include "platform/app/Application.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/app/GC.hpp"
#include "platform/app/SystemInfo.hpp"
#include "platform/app/TempDataFolder.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/Component.hpp"
#include "platform/storage/ScopedEnv.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;
using pimo::test::ScopedEnv;
using pimo::test::TempDataFolder;

namespace {

// Application and SystemInfo keep their state for the whole process. Without this reset an opener,
// a chosen language or a device id set in one test would still be there in the next.
class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        Application::Reset();
        SystemInfo::Reset();
    }
};

// Frees assets the way the screen managers do: wait, free, wait until done, collect.
class AssetSweeper : public Component {
public:
    PIMO_COMPONENT(AssetSweeper)
    void Start() override { StartRoutine(Sweep()); }
    Routine Sweep() {
        AsyncOperation op = Application::UnloadUnusedAssets();
        startFrame = Time::frameCount();
        // Read before the first wait, this shows that the operation does not finish within the
        // call that starts it.
        doneAtOnce = op.isDone();
        // The lambda holds a copy of the handle, and the copy sees the operation finish, so
        // handles share one state. The second call further down awaits the operation itself, which
        // is the shorter way.
        co_await WaitUntil([op] { return op.isDone(); });
        freedFrame = Time::frameCount();
        co_await Application::UnloadUnusedAssets();
        GC::Collect();
        collectedFrame = Time::frameCount();
    }
    // The -1 values mark steps not reached. If the routine never ran, the frame comparisons in the
    // test would fail, because -1 is not one more than -1.
    std::int64_t startFrame = -1, freedFrame = -1, collectedFrame = -1;
    bool doneAtOnce = true;
};

}  // namespace

TEST_F(ApplicationTest, OnlyHttpHttpsAndMailtoAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
        const char* why;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true, "https"},
        {"http://example.com", true, "http"},
        {"HTTPS://Example.com/", true, "schemes are case-insensitive"},
        {"mailto:support@example.com?subject=Pimo", true, "the mail program"},
        {"javascript:alert(1)", false, "script"},
        {"file:///etc/passwd", false, "local files"},
        {"intent://scan/#Intent;scheme=zxing;end", false, "OS intents"},
        {"tel:+620000", false, "phone"},
        {"www.example.com", false, "no scheme"},
        {"https:example.com", false, "no //"},
        {"https://", false, "no host"},
        {"mailto:", false, "no address"},
        {"https://example.com/\nINFO fake line", false, "control characters"},
        {"", false, "empty"},
    };
    std::vector<std::string> opened;
    // The replaced opener records addresses instead of handing them to the system, so the test
    // starts no browser or mail program.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenURL: " + c.url));
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL: refused"));
            // An empty text is contained in any line, so the check makes sense only for a real
            // one. Refused text stays out of the log because a line break in it could pass for a
            // separate log entry.
            if (!c.url.empty()) {
                EXPECT_FALSE(log.Contains(c.url)) << "the refused text is not echoed";
            }
        }
    }
}

TEST_F(ApplicationTest, TheDeviceIdIsMadeOnceAndStaysTheSameForItsDataFolder) {
    TempDataFolder first;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(first.folder().Read("device_id"), id + "\n");

    // Forgets the id held in memory, so the next call has to read it back from the file.
    SystemInfo::Reset();  // as a new run of the app
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    {
        TempDataFolder second;
        // There is no reset before this, so the remembered id belongs to its folder and a change
        // of folder is noticed.
        EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id) << "another data folder is another device";
    }
    // The second folder is gone by now, so the first is made current again and its file still
    // gives the old id.
    DataFolder::Set(first.Path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, AnUnreadableDeviceIdFileIsReplacedAndAnUnwritableFolderKeepsTheIdForTheRun) {
    TempDataFolder data;
    data.folder().Write("device_id", "not an id");
    {
        LogCapture log;
        const std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
        EXPECT_EQ(data.folder().Read("device_id"), id + "\n");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Device id file is unreadable"));
    }
    // An ordinary file is used as the data folder. Nothing can be created below a file, so saving
    // the id fails whatever rights the test runs with.
    data.folder().Write("blocker", "x");
    DataFolder::Set(data.Path() / "blocker");
    LogCapture log;
    const std::string runOnly = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds for this run only"));
    // The id was not saved, so this second call has to get it from memory; making a new one each
    // time would give the app several ids in one run.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), runOnly);
}

TEST_F(ApplicationTest, FreeingUnusedAssetsFinishesInTheNextFrameAndCanBeAwaited) {
    HeadlessScene world;
    auto& sweeper = world.Add<AssetSweeper>();
    world.Step(4);
    EXPECT_FALSE(sweeper.doneAtOnce);
    // The wait ends one frame after the start, and the awaited second operation takes one frame
    // more, so the two comparisons cover both ways of waiting.
    EXPECT_EQ(sweeper.freedFrame, sweeper.startFrame + 1);
    EXPECT_EQ(sweeper.collectedFrame, sweeper.freedFrame + 1);
}

TEST_F(ApplicationTest, TheDeviceLanguageComesFromTheLocaleUnlessSet) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Letter case and the part after the language code do not matter, and "in" is the older code
    // for Indonesian. Languages without a value of their own, "C" and an empty locale all give
    // Other.
    const Case cases[] = {
        {"id_ID.UTF-8", SystemLanguage::Indonesian}, {"in_ID", SystemLanguage::Indonesian},
        {"ko_KR.UTF-8", SystemLanguage::Korean},     {"KO", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},    {"fr_FR.UTF-8", SystemLanguage::Other},
        {"C", SystemLanguage::Other},                {"", SystemLanguage::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;

    // LC_ALL outranks the other two variables, so a value from the machine running the test would
    // hide what is checked here.
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", "ko_KR.UTF-8");
    ScopedEnv lang("LANG", "id_ID.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean) << "LC_MESSAGES before LANG";
    // The environment still says Korean, so the new answer shows that a language set by hand wins
    // over the locale.
    Application::SetSystemLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Indonesian);
}

TEST_F(ApplicationTest, QuitEndsTheRunningEngineAndTheVersionIsMajorMinorPatch) {
    HeadlessScene world;
    EXPECT_FALSE(world.engine().quitRequested());
    // Quit takes no engine as an argument and finds the running one itself, so the scene has to
    // exist first. It leaves a request that the engine can act on; the test goes on after the
    // call.
    Application::Quit();
    EXPECT_TRUE(world.engine().quitRequested());
    // regex_match has to fit the whole text, so a suffix such as "1.2.3-beta" would fail.
    EXPECT_TRUE(std::regex_match(Application::version(), std::regex(R"(\d+\.\d+\.\d+)"))) << Application::version();
}
