// The content step of the start-up against a stand-in content server serving
// the shipped content as the build packs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AssetManagerNew.hpp"
#include "core/ContentSettings.hpp"
#include "core/DeviceLanguage.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/bundles/BundleSpec.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPump.hpp"
#include "shell/PopUpUpdateAssetBundle.hpp"
#include "shell/minimal/LoadingScreen.hpp"
#include "StartupWorld.hpp"
#include "support/StandInContentServer.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The bundles a first start downloads: every one of the manifest but "stage", "boss" and "quillonhouse".
const std::set<std::string> kDownloaded = {"config", "lang", "ambreltown", "brackelcave", "sewer"};

// A copy of the shipped content sources and the served folder built from them.
class ContentFolder {
public:
    // The tests edit and rebuild these copies, which leaves the repository's own content
    // untouched.
    ContentFolder() {
        const fs::path repo = fs::path(PIMO_SOURCE_DIR).parent_path();
        fs::copy(repo / "content", sources / "content", fs::copy_options::recursive);
        // Copying a folder creates its last directory but not the parents, so "assets" has to
        // exist before the loop copies "Lang" and "World" into it.
        fs::create_directories(sources / "assets");
        for (const char* folder : {"Lang", "World"})
            fs::copy(repo / "assets" / folder, sources / "assets" / folder, fs::copy_options::recursive);
        Build();
    }
    // Rebuilds the served bundles after a change of the sources.
    void Build() {
        const auto spec = platform::BundleSpec::Load(sources / "content" / "bundles.txt");
        // The spec is tested before it is used, so an unreadable bundles.txt fails the assert. The
        // output goes to "android", which is the first part of the paths requested from the
        // server.
        ASSERT_TRUE(spec && spec->Build(served / "android"));
    }
    // Changes the first occurrence only and leaves the served bundles as they were; call Build
    // afterwards to bring the edit into them.
    void Replace(const std::string& source, const std::string& from, const std::string& to) {
        std::string text = sources.Read(source);
        const std::size_t at = text.find(from);
        // Without this check a text that is no longer in the source would leave the content
        // unedited, and the test would fail later for no visible reason.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        sources.Write(source, text);
    }

    TempFolder sources;
    TempFolder served;
};

// The names of the analytics events of that name in the data folder, with their "AssetBundleName".
std::vector<std::string> BundleEvents(const fs::path& data, const std::string& event) {
    std::vector<std::string> names;
    // Events still waiting to be written are pushed to the file first, or the read below could
    // miss the latest ones.
    platform::AnalyticsFile::Flush();
    for (const platform::AnalyticsRecord& record : platform::AnalyticsFile::Read(data / "analytics.jsonl")) {
        // A record without this parameter still adds an empty string, so the size of the result
        // equals the number of matching events.
        const platform::AnalyticsValue* name = record.params.Find("AssetBundleName");
        if (record.name == event)
            names.push_back(name ? std::get<std::string>(name->value()) : std::string());
    }
    return names;
}

class ContentUpdateTest : public ::testing::Test {
protected:
    // The override is static and would send the next test to a server that no longer runs.
    void TearDown() override { ContentSettings::ClearContentOverride(); }

    // A start-up world on the shared data folder, talking to `server` when given.
    std::unique_ptr<StartupWorld> NewGame(StandInContentServer* server) { return NewGame(server, data); }
    std::unique_ptr<StartupWorld> NewGame(StandInContentServer* server, const TempFolder& folder) {
        auto game = std::make_unique<StartupWorld>();
        // The folder, the preferences and the server address are set after the world is
        // constructed and before Build, so the start-up works with these values.
        platform::DataFolder::Set(folder.Path());
        platform::Preferences::Instance().Load(folder.Path());
        ContentSettings::ClearContentOverride();
        if (server) ContentSettings::SetContentOverride(server->BaseUrl());
        else ContentSettings::SetContentOverride("http://127.0.0.1:9/");  // nobody listens there
        game->Build();
        return game;
    }
    // Steps, giving transfers real time, until `done` holds.
    static bool RunUntil(StartupWorld& game, const std::function<bool()>& done) {
        // Transfers run in real time, so the limit is 30 real seconds; a negative result means
        // that it ran out.
        return PumpUntil(game.world, done, 30s) >= 0;
    }
    static PopUpUpdateAssetBundle* OpenPopup(StartupWorld& game) {
        // Passing false leaves inactive popups out, so a result other than null means that the
        // popup is really open.
        return game.world.scene().FindObjectOfType<PopUpUpdateAssetBundle>(false);
    }
    static AssetManagerNew& Assets(StartupWorld& game) {
        return *dynamic_cast<AssetManagerNew*>(game.manager->assetManager());
    }

    // Two games of one test that share this folder also share its bundle cache and analytics file,
    // which is what lets an offline start follow an online one.
    TempFolder data;
    ContentFolder content;
};

TEST_F(ContentUpdateTest, AFirstStartDownloadsAndCachesEveryBundleAndAnOfflineStartLoadsThemFromTheCache) {
    StandInContentServer server(content.served.Path());
    {
        auto game = NewGame(&server);
        // The condition passed to RunUntil doubles as an observer: each time it is asked, it notes
        // the message and the highest progress. Both pass by during the download and could not be
        // read afterwards.
        std::set<std::string> texts;
        float topProgress = 0.0f;
        ASSERT_TRUE(RunUntil(*game, [&] {
            // The loading screen may not be there yet, or no longer, so null just skips the
            // sample.
            if (auto* loading = game->ui().GetUI<LoadingScreen>(Paths::UI_LOADING_SCREEN)) {
                texts.insert(loading->message());
                topProgress = std::max(topProgress, loading->targetValue());
            }
            return game->HasStep("track");
        }));
        EXPECT_TRUE(texts.count(game->manager->language().GetText(LangID::LABEL_GENERAL_DOWNLOADING)))
            << "the loading screen shows the download: " << ::testing::PrintToString(texts);
        EXPECT_FLOAT_EQ(topProgress, 1.0f) << "each download reports its end";
        // Sets are compared because the order in which bundles load does not matter here.
        const std::vector<std::string> loaded = Assets(*game).LoadedBundleNames();
        EXPECT_EQ(std::set<std::string>(loaded.begin(), loaded.end()), kDownloaded);
        const std::vector<std::string> events = BundleEvents(data.Path(), "assetbundle_success");
        EXPECT_EQ(std::set<std::string>(events.begin(), events.end()), kDownloaded);
        // The request method is ignored, so even a question about the size of one of these bundles
        // would fail the check.
        for (const LoopbackRequest& request : server.http().Requests())
            for (const std::string name : {"stage", "boss", "quillonhouse"})
                EXPECT_NE(request.path, "/android/" + name) << name << " is never measured or downloaded";
        ASSERT_TRUE(RunUntil(*game, [&] { return game->HasStep("initialized"); }));
    }
    // The first game has gone out of scope; the data folder is pointed at the shared one again
    // before the cache is opened.
    platform::DataFolder::Set(data.Path());
    const platform::BundleCache cache;
    for (const std::string& name : kDownloaded) EXPECT_EQ(cache.CachedVersions(name).size(), 1u) << name;

    // From here no bundle can come over the network, so whatever the second start loads must come
    // from the cache.
    server.Stop();
    auto offline = NewGame(nullptr);
    ASSERT_TRUE(RunUntil(*offline, [&] { return OpenPopup(*offline) != nullptr; })) << "the size check fails";
    PopUpUpdateAssetBundle* popup = OpenPopup(*offline);
    EXPECT_EQ(popup->labelYes->text(), offline->manager->language().GetText(LangID::LABEL_RETRY_BUTTON));
    // Declining skips the update and lets the start-up go on with the cached bundles.
    popup->buttonNo->onClick().Invoke();  // skip
    ASSERT_TRUE(RunUntil(*offline, [&] { return offline->HasStep("initialized"); }));
    const std::vector<std::string> loaded = Assets(*offline).LoadedBundleNames();
    EXPECT_EQ(std::set<std::string>(loaded.begin(), loaded.end()), kDownloaded);
    EXPECT_EQ(BundleEvents(data.Path(), "assetbundle_skip").size(), 1u);
}

TEST_F(ContentUpdateTest, ABundleWhoseBytesDoNotMatchIsRefusedAndTheStartUpOffersTheRetry) {
    struct Case {
        bool forced;
        const char* why;
    };
    for (const Case c : {Case{false, "the update may be declined"}, Case{true, "a forced update only retries"}}) {
        SCOPED_TRACE(c.why);
        // Each case gets its own content, since the edits and the damage of one must not reach the
        // next. Here served.served is the folder that the server reads.
        ContentFolder served;
        if (c.forced) {
            // The first "false" in the manifest becomes "true", which turns this into a forced
            // update; Build then carries the change into the served files.
            served.Replace("content/RuviVedManifest.asset", "false", "true");
            served.Build();
        }
        // The intact bytes are kept so that the server can be mended for the retry.
        const std::string good = served.served.Read("android/config");
        std::string damaged = good;
        // XOR with a value other than zero is certain to change the byte (0x00 becomes 0x5A) and
        // leaves the size alone. A check of the length would pass, so the contents themselves must
        // be checked.
        damaged.back() = static_cast<char>(damaged.back() ^ 0x5A);
        served.served.Write("android/config", damaged);
        StandInContentServer server(served.served.Path());
        // A data folder for each case keeps bundles cached in one from hiding a refused download
        // in the other.
        const TempFolder folder;
        auto game = NewGame(&server, folder);

        ASSERT_TRUE(RunUntil(*game, [&] { return OpenPopup(*game) != nullptr; }));
        PopUpUpdateAssetBundle* popup = OpenPopup(*game);
        EXPECT_EQ(popup->labelMessage->text(),
                  game->manager->language().GetText(LangID::LABEL_MESSAGE_DOWNLOAD_FAIL));
        // A forced update cannot be declined, so it hides the No button and labels the other one
        // OK instead of Yes.
        EXPECT_EQ(popup->buttonNo->gameObject().activeSelf(), !c.forced);
        EXPECT_EQ(popup->labelYes->text(), game->manager->language().GetText(c.forced ? LangID::LABEL_GENERAL_OK
                                                                                      : LangID::LABEL_GENERAL_YES));
        EXPECT_TRUE(platform::BundleCache().CachedVersions("config").empty()) << "refused bytes are not cached";
        // The comparison is exact: one failure event, for "config", and none for another bundle.
        EXPECT_EQ(BundleEvents(folder.Path(), "assetbundle_fail"), std::vector<std::string>{"config"});
        // Only GET counts as a download here; another kind of request for "lang" may come earlier,
        // when sizes are measured.
        for (const LoopbackRequest& request : server.http().Requests())
            EXPECT_FALSE(request.method == "GET" && request.path == "/android/lang") << "the first failure stops the rest";
        // Two more seconds show that the start-up is really held and not just slow to reach its
        // next step.
        game->world.StepSeconds(2.0);
        EXPECT_FALSE(game->HasStep("track")) << "the start-up does not go on as if it had loaded";

        // Mended on the server: the retry loads it and the start-up goes on.
        served.served.Write("android/config", good);
        // The same popup is used again, and without a restart: its Yes button fetches the bundle
        // once more.
        popup->buttonYes->onClick().Invoke();
        ASSERT_TRUE(RunUntil(*game, [&] { return game->HasStep("track"); }));
        EXPECT_NE(Assets(*game).GetLoadedAssetBundle("config"), nullptr);
    }
}

TEST_F(ContentUpdateTest, ConfigAndLangBundlesChangeARunSettingAndAShownText) {
    content.Replace("content/GameplayConfig.asset", "\"maxSpeed\": 47", "\"maxSpeed\": 33");
    content.Replace("assets/Lang/en.csv", "LABEL_MAIN_MENU_PLAY,Play,", "LABEL_MAIN_MENU_PLAY,Run Pimo Run,");
    // One rebuild after both edits is enough, and it must come before the server is used.
    content.Build();
    StandInContentServer server(content.served.Path());
    // The edited text is the English one, so the device must not report a language that has a
    // table of its own. It is set before the game is built because the start-up picks the
    // language.
    DeviceLanguage::Set(SystemLanguage::Other);
    auto game = NewGame(&server);
    ASSERT_TRUE(RunUntil(*game, [&] { return game->HasStep("initialized"); }));
    // The device language is static too, and later tests expect the real one.
    DeviceLanguage::Reset();

    // 33 instead of 47 shows that the value came through the downloaded bundle. The next check
    // follows it one step further, to the copy the run uses.
    EXPECT_FLOAT_EQ(game->manager->gameplaySetting().maxSpeed, 33.0f);
    EXPECT_FLOAT_EQ(game->run().gameplaySetting().maxSpeed, 33.0f) << "the run controller runs with it";
    platform::Transform* play =
        IChangeUI::ObjectOf(game->ui().FindUI(Paths::UI_MAIN_MENU))->transform().Find("StartButton/Text");
    ASSERT_NE(play, nullptr);
    // The text is read from the button's own label, so this covers the whole way from the edited
    // table to the screen.
    EXPECT_EQ(play->gameObject().GetComponent<platform::Text>()->text(), "Run Pimo Run");
}

}  // namespace
}  // namespace pimo::test
