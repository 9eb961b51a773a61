// The content bundle manager against a stand-in content server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetManagerNew.hpp"
#include "core/ContentSettings.hpp"
#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/bundles/BundleSpec.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"
#include "platform/web/WebPump.hpp"
#include "platform/web/WebTransport.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"
#include "support/StandInContentServer.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::BundleCache;
using platform::Hash128;
using platform::LogLevel;
using platform::Routine;

// Each indented line maps an asset path inside a bundle to a source file that Publish writes.
// "stage" and "sewer" share one source, so a change to sewer.json changes both hashes. The "extra"
// entry is served but is not among the bundles the manifest lists.
constexpr std::string_view kSpec = R"(bundle config
  assets/externalresources/GameplayConfig.asset = config.json
bundle lang
  assets/externalresources/Lang/en.csv = en.csv
bundle stage
  assets/externalresources/world/stage/Sewer.txt = sewer.json
bundle sewer
  assets/externalresources/Sewer/area.txt = sewer.json
extra ruvivedmanifest
  Assets/ExternalResources/RuviVedManifest.asset = run.json
manifest android
)";

// What a size check reported.
struct SizeReport {
    // Zero calls and a size of -1 mean the callback never ran, which keeps that case apart from a
    // reported size of 0.
    int calls = 0;
    float size = -1.0f;
    bool forced = false;
    bool success = false;
};

// What one download stack did.
struct DownloadReport {
    bool done = false;
    int failures = 0;
    std::vector<std::string> successes;
};

// The server reads from `served`, which Publish builds out of `sources`, while the managers cache
// under `data`. Changing the server's content thus never touches the cache, and a second manager
// on the same `data` stands for a restarted game.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any manager exists, so that every cache access of the test lands in the
        // temporary folder.
        platform::DataFolder::Set(data.Path());
        fs::create_directories(served / "android");
        server = std::make_unique<StandInContentServer>(served.Path());
        ASSERT_TRUE(server->IsRunning());
        ContentSettings::SetActive({server->BaseUrl(), server->BaseUrl()});
        // The content has to be served before a test's first size check, which fetches the
        // manifest.
        Publish();
        manager = &NewManager();
    }
    void TearDown() override {
        ContentSettings::ResetActive();
        platform::DataFolder::Reset();
    }

    // Builds the served content from the sources; `changes` replace files first.
    void Publish(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
        // The defaults are written only once, so a later Publish keeps the files changed by an
        // earlier one.
        if (!fs::exists(sources / "config.json")) {
            sources.Write("config.json", R"({"speed": 3})");
            sources.Write("en.csv", "LABEL_GENERAL_OK,Okay,,\n");
            sources.Write("sewer.json", R"({"name": "Sewer from the bundle"})");
            sources.Write("run.json", R"({"forceUpdate": true})");
        }
        // Written after the defaults, so a change wins even in the very first call.
        for (const auto& [name, text] : changes) sources.Write(name, text);
        const auto spec = platform::BundleSpec::Parse(kSpec, sources.Path());
        ASSERT_TRUE(spec && spec->Build(served / "android"));
    }
    Hash128 ServedHash(const std::string& name) const {
        // Hashes what the server offers at this moment. A test that needs the hash of the old
        // content must take it before it publishes again.
        const std::string bytes = served.Read("android/" + name);
        return Hash128::Of(platform::Bytes(bytes.begin(), bytes.end()));
    }
    std::size_t ServedSize(const std::string& name) const { return served.Read("android/" + name).size(); }

    // The new manager has no bundle loaded but sees everything already cached on disk. The world
    // owns it; callers only hold a reference.
    AssetManagerNew& NewManager() { return world.Add<AssetManagerNew>(); }

    // Runs a routine of the manager to its end, giving transfers real time.
    void Run(Routine routine, AssetManagerNew* on = nullptr) {
        bool finished = false;
        AssetManagerNew& host = on ? *on : *manager;
        // The routine and the flag are passed as parameters and not captured: a coroutine keeps
        // its parameters in its own frame, while captures would die with this temporary lambda at
        // its first suspension.
        host.StartRoutine([](Routine inner, bool& flag) -> Routine {
            co_await std::move(inner);
            flag = true;
        }(std::move(routine), finished));
        // -1 means the 20 s passed without the flag being set, so a routine that hangs fails the
        // test and does not block it.
        ASSERT_NE(PumpUntil(world, [&] { return finished; }, 20s), -1);
    }
    SizeReport CheckSize(AssetManagerNew* on = nullptr) {
        SizeReport report;
        AssetManagerNew& target = on ? *on : *manager;
        Run(target.GetNewVersionSize([&report](float size, bool forced, bool success) {
            // The old count is read before the assignment replaces the whole report, so a callback
            // that ran twice leaves calls at 2.
            report = {report.calls + 1, size, forced, success};
        }),
            &target);
        return report;
    }
    DownloadReport Download(const std::string& name, Hash128 hash) {
        DownloadReport report;
        // Goes through the `manager` field, so a test that moves to a new manager has to reassign
        // it first.
        Run(manager->ExecuteAssetBundleDownloadStack(
            name, hash, [&report] { ++report.failures; },
            [&report](const std::string& done) { report.successes.push_back(done); }));
        report.done = true;
        return report;
    }

    LogCapture quiet;  // the manager's expected lines stay out of the output
    TempFolder data;
    TempFolder served;
    TempFolder sources;
    HeadlessScene world;
    std::unique_ptr<StandInContentServer> server;
    AssetManagerNew* manager = nullptr;
};

TEST_F(AssetManagerTest, TheSizeCheckCountsOnlyUncachedBundlesThatUpdatesTake) {
    const SizeReport first = CheckSize();
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    // The three bundles that updates take, none of them cached yet. The manifest bundle itself is
    // not counted either.
    EXPECT_FLOAT_EQ(first.size, static_cast<float>(ServedSize("config") + ServedSize("lang") + ServedSize("sewer")))
        << "\"stage\" is left out";
    EXPECT_TRUE(first.forced) << "from the run manifest";
    EXPECT_EQ(manager->GetManifest().GetAllAssetBundles(),
              (std::vector<std::string>{"config", "lang", "stage", "sewer"}));
    // Leaving "stage" out means more than not adding its size: the server is not even asked for
    // it.
    EXPECT_EQ(server->RequestCount("/android/stage"), 0u);

    ASSERT_EQ(Download("config", ServedHash("config")).successes, std::vector<std::string>{"config"});
    // Caching "config" lowers the total by exactly its size, which shows that the cache is
    // consulted again at each check.
    EXPECT_FLOAT_EQ(CheckSize().size, static_cast<float>(ServedSize("lang") + ServedSize("sewer")));
    Download("lang", ServedHash("lang"));
    Download("sewer", ServedHash("sewer"));

    // From here on the count covers only the check made with everything up to date.
    server->http().ClearRequests();
    const SizeReport upToDate = CheckSize();
    EXPECT_TRUE(upToDate.success);
    EXPECT_FLOAT_EQ(upToDate.size, 0.0f);
    // The server still offers forceUpdate as true, but the run manifest that says so is not
    // fetched when nothing is new.
    EXPECT_FALSE(upToDate.forced);
    EXPECT_EQ(server->RequestCount("/android/ruvivedmanifest"), 0u) << "fetched only when there is something new";
    EXPECT_EQ(server->http().RequestCount(), 1u) << "only the manifest bundle";
}

TEST_F(AssetManagerTest, TheSizeCheckStoresTheNewManifestBeforeDroppingTheOldOne) {
    CheckSize();
    Download("config", ServedHash("config"));
    // A new run setting on the server; the next size check replaces the cached manifest in one step.
    Publish({{"config.json", R"({"speed": 9})"}});
    server->http().ClearRequests();
    CheckSize();
    EXPECT_EQ(server->RequestCount("/android/android"), 1u) << "no second fetch that could fail";
    const BundleCache cache;
    // The manifest is cached under one constant hash whatever it contains, so a changed manifest
    // has the same key as the old one. That is why the size check must replace it and cannot rely
    // on a new version appearing beside it.
    EXPECT_EQ(cache.CachedVersions("android"), std::vector<Hash128>{AssetManagerNew::kManifestHash});

    // Offline, the new manifest is there: its config is not cached yet, the old one is not taken for it.
    server->Stop();
    AssetManagerNew& offline = NewManager();
    Run(offline.LoadFromLocalCache(), &offline);
    EXPECT_EQ(offline.GetManifest().GetAssetBundleHash("config"), ServedHash("config"));
    // The cache still holds "config" under its earlier hash. The new manifest asks for another, so
    // it counts as not cached.
    EXPECT_EQ(offline.GetLoadedAssetBundle("config"), nullptr);
}

TEST_F(AssetManagerTest, AFailedSizeCheckReportsNoSuccessOnce) {
    server->Stop();
    const SizeReport report = CheckSize();
    EXPECT_EQ(report.calls, 1);
    EXPECT_FALSE(report.success);
    // 0 and not the initial -1, so the callback did report a size with its failure.
    EXPECT_FLOAT_EQ(report.size, 0.0f);
    EXPECT_FALSE(report.forced);
}

TEST_F(AssetManagerTest, ADownloadIsCachedByItsHashLoadedAndReportedWithItsProgress) {
    CheckSize();
    std::vector<std::pair<float, std::string>> shown;
    // The text arrives as a view that owns nothing, so it is copied before the callback returns.
    manager->SetDownloadProgressDisplayAction(
        [&shown](float progress, float, std::string_view text) { shown.emplace_back(progress, std::string(text)); });
    const Hash128 hash = ServedHash("config");
    const DownloadReport report = Download("config", hash);
    EXPECT_EQ(report.successes, std::vector<std::string>{"config"});
    EXPECT_EQ(report.failures, 0);
    EXPECT_TRUE(BundleCache().IsCached("config", hash));
    ASSERT_NE(manager->GetLoadedAssetBundle("config"), nullptr);
    ASSERT_FALSE(shown.empty());
    // The last display must be full progress; the text is the label's key, not its translation.
    EXPECT_EQ(shown.back(), (std::pair<float, std::string>{1.0f, "LABEL_GENERAL_DOWNLOADING"}));
    EXPECT_FALSE(manager->IsDownloading());

    // Loaded already: neither action, no request.
    server->http().ClearRequests();
    // The bundle stays loaded in this manager, so the call ends early. A caller that waits for one
    // of the two actions would wait in vain here.
    const DownloadReport again = Download("config", hash);
    EXPECT_TRUE(again.successes.empty());
    EXPECT_EQ(again.failures, 0);
    EXPECT_EQ(server->http().RequestCount(), 0u);
}

TEST_F(AssetManagerTest, AChangedBundleComesAgainByItsNewHashAndTheOldVersionGoes) {
    // Taken before the second Publish, after which the server no longer has these bytes.
    const Hash128 old = ServedHash("lang");
    Download("lang", old);
    Publish({{"en.csv", "LABEL_GENERAL_OK,Fine,,\n"}});
    const Hash128 changed = ServedHash("lang");
    ASSERT_NE(changed, old);

    // The first manager has "lang" loaded and would skip the download by name, so the change is
    // fetched by a new one, as after a restart.
    AssetManagerNew& next = NewManager();
    manager = &next;
    EXPECT_EQ(Download("lang", changed).successes, std::vector<std::string>{"lang"});
    // Storing the new version removes the old one, so a bundle that changes often does not fill
    // the disk.
    EXPECT_EQ(BundleCache().CachedVersions("lang"), std::vector<Hash128>{changed});
    EXPECT_EQ(next.GetLoadedAssetBundle("lang")->LoadText("assets/externalresources/Lang/en.csv"),
              "LABEL_GENERAL_OK,Fine,,\n");
}

TEST_F(AssetManagerTest, BytesThatDoNotMatchTheManifestHashAreRefusedLoggedAndNotCached) {
    const Hash128 listed = ServedHash("config");
    Publish({{"config.json", R"({"speed": 99})"}});  // the server's bytes no longer match `listed`
    // Begun after SetUp and both publishes, so the line looked for below can only come from this
    // download.
    LogCapture log;
    const DownloadReport report = Download("config", listed);
    EXPECT_EQ(report.failures, 1);
    EXPECT_TRUE(report.successes.empty());
    EXPECT_FALSE(BundleCache().IsCached("config", listed));
    // The bytes are not kept under any other hash either, so a wrong answer cannot be picked up
    // later.
    EXPECT_TRUE(BundleCache().CachedVersions("config").empty());
    EXPECT_EQ(manager->GetLoadedAssetBundle("config"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not match its manifest hash"));
}

TEST_F(AssetManagerTest, AStalledDownloadFailsAfterItsTimeOutInsteadOfHoldingOn) {
    const Hash128 hash = ServedHash("config");
    // HEAD is answered at once, so the only thing that stalls is the body.
    server->http().On("HEAD", "/android/config", [](const LoopbackRequest&) { return LoopbackResponse::Text(""); });
    server->http().On("GET", "/android/config", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("never in time");
        response.delay = 6s;
        return response;
    });
    // The three times must keep their order: the manager gives up after 1 s, the test allows 4 s,
    // the server answers after 6 s. Finishing in under 4 s therefore proves that the time-out
    // ended the wait, not the answer.
    manager->downloadStallTimeout = 1.0;
    const auto started = std::chrono::steady_clock::now();
    const DownloadReport report = Download("config", hash);
    EXPECT_EQ(report.failures, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
    // A failed download must clear the busy state too, or whoever waits on it would never go on.
    EXPECT_FALSE(manager->IsDownloading());
}

TEST_F(AssetManagerTest, OfflineTheCachedManifestAndEveryCachedBundleLoad) {
    CheckSize();
    // Only two of the manifest's four bundles are cached, to show that the others are passed over
    // without failing the load.
    for (const char* name : {"config", "lang"}) Download(name, ServedHash(name));
    server->Stop();

    AssetManagerNew& offline = NewManager();
    Run(offline.LoadFromLocalCache(), &offline);
    EXPECT_EQ(offline.LoadedBundleNames(), (std::vector<std::string>{"config", "lang"})) << "sewer was never cached";
    EXPECT_EQ(offline.GetManifest().GetAllAssetBundles().size(), 4u);
}

TEST_F(AssetManagerTest, ReadersFindBundlesByTheRulesOfTheirNames) {
    // The stage bundle is never downloaded by updates, but loads from the cache.
    CheckSize();
    const Hash128 stageHash = ServedHash("stage");
    Download("stage", stageHash);
    Download("sewer", ServedHash("sewer"));
    // Registers a template under a "Prefab/BuiltInWorld/" path, which is what makes the name
    // "BuiltInWorld" available further down without any bundle.
    platform::Prefabs::Register("Prefab/BuiltInWorld/Chunks/ChunkForward", [](platform::GameObject&) {});

    // Found in the "stage" bundle under world/stage/, although the request says "World/" with a
    // capital.
    EXPECT_EQ(manager->GetTextAsset("Sewer", "World/"), R"({"name": "Sewer from the bundle"})");
    EXPECT_NE(manager->GetTextAsset("AmbrelTown", "World/").find("AmbrelTown"), std::string::npos)
        << "a stage the bundle lacks comes built in";
    // An unknown stage gives an empty text and not an error, so callers have to check for it.
    EXPECT_EQ(manager->GetTextAsset("NoSuchStage", "World/"), "");
    // The switch turns the order round: the same request no longer returns the bundle's text
    // although the bundle is still loaded.
    manager->useLocalResources = true;
    EXPECT_NE(manager->GetTextAsset("Sewer", "World/"), R"({"name": "Sewer from the bundle"})");

    AssetRequest request("Sewer");
    Run(manager->GetObjectAsset(request));
    EXPECT_EQ(request.GetResult(), manager->GetLoadedAssetBundle("sewer")) << "found under the lower-case name";
    // Only the request routine and IsAssetAvailable accept "Sewer" for "sewer"; this getter does
    // not change case, so callers must pass the bundle's own name.
    EXPECT_EQ(manager->GetLoadedAssetBundle("Sewer"), nullptr) << "an exact name";
    EXPECT_EQ(manager->GetLoadedAssetBundle(""), nullptr);
    EXPECT_TRUE(manager->IsAssetAvailable("Sewer"));
    EXPECT_TRUE(manager->IsAssetAvailable("BuiltInWorld")) << "built-in templates, no bundle";
    EXPECT_FALSE(manager->IsAssetAvailable("config2"));

    manager->UnloadAllAssetBundle();
    EXPECT_TRUE(manager->LoadedBundleNames().empty());
}

TEST_F(AssetManagerTest, WithoutAContentServerNothingIsAskedAndOnlyTheCacheLoads) {
    ContentSettings::SetActive({});
    server->http().ClearRequests();
    const SizeReport report = CheckSize();
    EXPECT_EQ(report.calls, 1);
    // Having no server configured counts as success with nothing to fetch, unlike a configured
    // server that does not answer, which reports failure.
    EXPECT_TRUE(report.success);
    EXPECT_FLOAT_EQ(report.size, 0.0f);
    Run(manager->LoadFromLocalCache());
    EXPECT_TRUE(manager->LoadedBundleNames().empty());
    // The hash is read from the served folder on disk, so computing it adds no request to the
    // count below.
    const DownloadReport download = Download("config", ServedHash("config"));
    EXPECT_EQ(download.failures, 1);
    EXPECT_EQ(server->http().RequestCount(), 0u);
}

TEST_F(AssetManagerTest, WithoutAContentServerDamagedCachedEntriesAreDroppedAndNoRequestLeaves) {
    struct Case {
        const char* damaged;  // the cached file spoilt
        std::vector<std::string> loaded;
    };
    // Spoiling "config" costs only that bundle, so "lang" still loads. Spoiling the manifest costs
    // them all, because without it no bundle's name or hash is known.
    const Case cases[] = {{"config", {"lang"}}, {"android", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        // The round before left the settings without a server, so each one turns it on again to
        // refill the cache.
        ContentSettings::SetActive({server->BaseUrl(), server->BaseUrl()});
        AssetManagerNew& online = NewManager();
        CheckSize(&online);
        for (const char* name : {"config", "lang"}) Run(online.ExecuteAssetBundleDownloadStack(name, ServedHash(name), {}, {}), &online);
        const BundleCache cache;
        // The manifest sits under its constant hash, the bundles under the hash of their bytes, so
        // the file to spoil is looked up differently.
        const Hash128 hash = std::string(c.damaged) == "android" ? AssetManagerNew::kManifestHash : ServedHash(c.damaged);
        const fs::path file = *cache.FileFor(c.damaged, hash);
        ASSERT_TRUE(fs::is_regular_file(file));
        platform::DataFolder::WriteFileAtomic(file, "PIMOBNDL damaged");

        ContentSettings::SetActive({});
        LogCapture log;
        // Counted at the transport and not at the server: a request sent to a wrong address would
        // never reach the server, but it would show here.
        const std::size_t sent = platform::WebTransport::Instance().startedCount();
        AssetManagerNew& offline = NewManager();
        Run(offline.LoadFromLocalCache(), &offline);
        EXPECT_EQ(platform::WebTransport::Instance().startedCount(), sent) << "no request left the process";
        EXPECT_EQ(offline.LoadedBundleNames(), c.loaded);
        // Removal lets a later online check see the entry as uncached and fetch it again.
        EXPECT_FALSE(fs::exists(file)) << "the damaged entry is dropped";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is damaged; it is removed"));
        EXPECT_NE(offline.GetTextAsset("AmbrelTown", "World/").find("AmbrelTown"), std::string::npos)
            << "built-in content serves";
    }
}

}  // namespace
}  // namespace pimo::test
