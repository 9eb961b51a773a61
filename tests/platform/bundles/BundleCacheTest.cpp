// The bundle download cache and cached GETs against a loopback content server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/AssetBundleWriter.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/bundles/BundlePacker.hpp"
#include "platform/bundles/BundleRequest.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/scene/Component.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"
#include "platform/web/WebPump.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"
#include "support/Loopback.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using platform::AssetBundle;
using platform::AssetBundleManifest;
using platform::AssetBundleWriter;
using platform::BundleCache;
using platform::BundleHashCheck;
using platform::BundlePacker;
using platform::BundleRequest;
using platform::Bytes;
using platform::Hash128;
using platform::LogLevel;
using platform::WebResult;

// Builds a bundle with a single entry and returns its container bytes. The name must be a valid
// lower-case bundle name, because the result of Finish is used without a check and a bad name
// gives no value.
Bytes BundleBytes(const std::string& name, const std::string& path, const std::string& text) {
    AssetBundleWriter writer(name);
    writer.Add(path, Bytes(text.begin(), text.end()));
    return *writer.Finish();
}

// Connects the parts of a download: a content folder served over loopback, a data folder that
// holds the cache, and a scene whose steps deliver finished requests. A test usually puts a bundle
// into the served folder, asks the cache for it by name and hash, and pumps the scene until the
// request is done.
class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a test builds a BundleCache, which takes its location from the data
        // folder.
        platform::DataFolder::Set(data.Path());
        fs::create_directories(served.Path() / "android");
        ASSERT_TRUE(server.ServeFolder("/android/", served.Path() / "android"));
    }
    // Runs before the members are destroyed, so the data folder setting is dropped while the
    // temporary folder still exists.
    void TearDown() override { platform::DataFolder::Reset(); }

    // Writes a content bundle into the served folder, as the content server holds it.
    Hash128 Serve(const std::string& name, const std::string& text) {
        // The entry path follows from the name: "config" holds
        // assets/externalresources/config.txt. Serving a name again overwrites the earlier bundle,
        // which is how a test changes content behind a listed hash.
        const Bytes bytes = BundleBytes(name, "assets/externalresources/" + name + ".txt", text);
        served.Write("android/" + name, std::string(bytes.begin(), bytes.end()));
        // The hash covers the whole container, which is what a manifest lists and what the cache
        // compares a download with.
        return Hash128::Of(bytes);
    }
    std::string Url(const std::string& name) const { return server.Url("/android/" + name); }

    std::shared_ptr<BundleRequest> Fetch(const std::shared_ptr<BundleRequest>& request) {
        // -1 means the request did not finish in the time allowed. An ASSERT can't be used here,
        // since it returns without a value and this function must return the request.
        EXPECT_NE(PumpUntil(world, [&] { return request->isDone(); }), -1);
        return request;
    }

    // Members are destroyed in reverse order, so the server and the scene are gone before the
    // folders they use.
    TempFolder data;
    TempFolder served;
    HeadlessScene world;
    LoopbackServer server;
};

TEST_F(BundleCacheTest, LivesInTheBundlesFolderUnderTheDataFolder) {
    EXPECT_EQ(BundleCache().folder(), data.Path() / "bundles");
}

TEST_F(BundleCacheTest, StoresVersionsByNameAndHashAndClearsThemByTheRules) {
    const BundleCache cache;
    // Any distinct bytes will do here, as the hashes only serve as version keys.
    const Hash128 v1 = Hash128::Of(Bytes{1});
    const Hash128 v2 = Hash128::Of(Bytes{2});
    const Hash128 v3 = Hash128::Of(Bytes{3});
    // Store does not compare the content with the key: the same single byte is accepted under
    // three different hashes. Checking is left to the download and to the later read through Get.
    for (const Hash128& v : {v1, v2, v3}) ASSERT_TRUE(cache.Store("lang", v, Bytes{9}));
    ASSERT_TRUE(cache.Store("config", v1, Bytes{9}));
    EXPECT_TRUE(fs::is_regular_file(data.Path() / "bundles" / "lang" / (v2.ToString() + ".bundle")));
    EXPECT_TRUE(cache.IsCached("lang", v2));
    EXPECT_FALSE(cache.IsCached("Lang", v2)) << "names are exact";
    EXPECT_EQ(cache.CachedVersions("lang").size(), 3u);

    // Removes v1 and v3 and keeps v2; the single entry left in the list shows that both are gone.
    EXPECT_TRUE(cache.ClearAllExcept("lang", v2));
    EXPECT_EQ(cache.CachedVersions("lang"), (std::vector<Hash128>{v2}));
    EXPECT_TRUE(cache.IsCached("config", v1)) << "other names are left alone";

    EXPECT_TRUE(cache.ClearAllVersions("lang"));
    EXPECT_FALSE(cache.IsCached("lang", v2));
    EXPECT_TRUE(cache.CachedVersions("lang").empty());
    // Clearing a name with nothing stored counts as success, so callers needn't check first.
    EXPECT_TRUE(cache.ClearAllVersions("never-stored"));
    EXPECT_TRUE(cache.IsCached("config", v1));
}

TEST_F(BundleCacheTest, NamesThatWouldLeaveTheCacheAreRefused) {
    const BundleCache cache;
    LogCapture log;
    // Lies in the data folder, one level above the cache. Clearing ".." would resolve to that
    // folder and take this file with it.
    data.Write("prefs.json", "{}");
    EXPECT_FALSE(cache.Store("../escaped", Hash128{}, Bytes{1}));
    EXPECT_FALSE(cache.ClearAllVersions(".."));
    EXPECT_FALSE(cache.ClearAllExcept("../..", Hash128{}));
    EXPECT_FALSE(cache.IsCached("/etc", Hash128{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused bundle name"));
    // The place where "bundles/../escaped" would have ended up.
    EXPECT_FALSE(fs::exists(data.Path() / "escaped"));
    EXPECT_TRUE(fs::exists(data.Path() / "prefs.json"));
}

TEST_F(BundleCacheTest, ABundleIsDownloadedOnceThenServedFromTheCacheWithoutARequest) {
    const Hash128 hash = Serve("config", "speed=3");
    const BundleCache cache;

    const auto first = Fetch(cache.Get(Url("config"), "config", hash, 6));
    ASSERT_EQ(first->result(), WebResult::None) << first->error();
    EXPECT_FALSE(first->fromCache());
    // A fetched bundle keeps its web request; one from the cache has none, as the second get
    // shows.
    ASSERT_NE(first->download(), nullptr);
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    ASSERT_NE(first->bundle(), nullptr);
    EXPECT_EQ(first->bundle()->LoadText("Assets/ExternalResources/config.txt"), "speed=3");
    EXPECT_TRUE(cache.IsCached("config", hash));
    EXPECT_EQ(server.RequestCount("/android/config"), 1u);

    // Not passed through Fetch, which would pump at once and hide that the request is still
    // pending when Get returns.
    const auto second = cache.Get(Url("config"), "config", hash, 6);
    EXPECT_FALSE(second->isDone()) << "a cached bundle also arrives in a later mailbox phase";
    world.Step();
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(second->result(), WebResult::None);
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->download(), nullptr);
    // TakeBundle hands ownership to the caller, whereas bundle() only lends a pointer and leaves
    // the bundle with the request.
    const std::unique_ptr<AssetBundle> bundle = second->TakeBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadText("assets/externalresources/config.txt"), "speed=3");
    EXPECT_EQ(server.RequestCount("/android/config"), 1u) << "no second request";
}

TEST_F(BundleCacheTest, ABundleThatDoesNotMatchItsManifestHashIsRefusedAndNotStored) {
    // Keeps the hash of the first content. The next call overwrites the served file, so its bytes
    // no longer have this hash.
    const Hash128 listed = Serve("lang", "hello");
    Serve("lang", "tampered");  // the server now holds other bytes than the manifest lists
    const BundleCache cache;
    LogCapture log;

    const auto request = Fetch(cache.Get(Url("lang"), "lang", listed));
    // The transfer itself succeeded, so this is a data error and not an HTTP or network error.
    EXPECT_EQ(request->result(), WebResult::DataError);
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("does not match its manifest hash"), std::string::npos) << request->error();
    EXPECT_EQ(request->bundle(), nullptr);
    EXPECT_FALSE(cache.IsCached("lang", listed));
    // Nothing may be kept under any key, including the hash that the received bytes really have.
    EXPECT_TRUE(cache.CachedVersions("lang").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not match"));
}

TEST_F(BundleCacheTest, RepliesThatAreNoBundleOrTheWrongOneAreRefused) {
    served.Write("android/junk", "<html>not found</html>");
    // A valid bundle named "boss", served at the address of "config". Its true hash is passed to
    // Get, so the hash check succeeds and only the name inside the bundle can give it away.
    const Bytes other = BundleBytes("boss", "a.txt", "x");
    served.Write("android/config", std::string(other.begin(), other.end()));
    const BundleCache cache;
    LogCapture log;
    struct Case {
        // Held as a function so that each request starts inside the loop. Started together while
        // the table is built, later ones could be done before the check that they are still
        // pending.
        std::function<std::shared_ptr<BundleRequest>()> get;
        WebResult result;
        const char* why;
    };
    const Case cases[] = {
        {[&] { return cache.Get(Url("junk"), "junk", Hash128{}, 0, BundleHashCheck::KeyOnly); }, WebResult::DataError,
         "bytes that are no bundle"},
        {[&] { return cache.Get(Url("config"), "config", Hash128::Of(other)); }, WebResult::DataError,
         "a sound bundle under another name"},
        {[&] { return cache.Get(Url("missing"), "missing", Hash128{}); }, WebResult::HttpError, "a 404"},
        {[&] { return cache.Get(Url("config"), "Config", Hash128::Of(other)); }, WebResult::DataError,
         "a name not in lower case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto request = c.get();
        EXPECT_FALSE(request->isDone()) << "failures too arrive in a later mailbox phase";
        Fetch(request);
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(request->bundle(), nullptr);
    }
    // A refused reply leaves no trace, not even an empty folder for its name.
    EXPECT_FALSE(fs::exists(data.Path() / "bundles" / "config"));
    EXPECT_FALSE(fs::exists(data.Path() / "bundles" / "junk"));
    EXPECT_EQ(server.RequestCount("/android/Config"), 0u);
}

TEST_F(BundleCacheTest, ADamagedCachedCopyIsDroppedAndDownloadedAgain) {
    const Hash128 hash = Serve("stage", "stage 1");
    const BundleCache cache;
    // Store takes the bytes as given, so this puts three bytes that are no bundle under the hash
    // of the real one.
    ASSERT_TRUE(cache.Store("stage", hash, Bytes{'b', 'a', 'd'}));
    LogCapture log;

    // One request covers the whole recovery: the cached copy is read and found damaged, it is
    // dropped, and the bundle is downloaded, checked and stored.
    const auto request = Fetch(cache.Get(Url("stage"), "stage", hash));
    ASSERT_EQ(request->result(), WebResult::None) << request->error();
    EXPECT_FALSE(request->fromCache());
    EXPECT_EQ(server.RequestCount("/android/stage"), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    const std::optional<Bytes> stored = cache.Read("stage", hash);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Hash128::Of(*stored), hash) << "the cache holds the sound copy now";
}

TEST_F(BundleCacheTest, TheManifestBundleIsCachedUnderItsFixedVersionKeyAndNeverFetchedUnchecked) {
    AssetBundleManifest manifest;
    manifest.Set("config", Serve("config", "c"));
    AssetBundleWriter writer("android");
    const std::string json = manifest.ToJson();
    writer.Add(std::string(AssetBundleManifest::kAssetName), Bytes(json.begin(), json.end()));
    const Bytes manifestBundle = *writer.Finish();
    served.Write("android/android", std::string(manifestBundle.begin(), manifestBundle.end()));
    // A fixed key and not the hash of any content, so bytes stored under it can't be checked
    // against it. KeyOnly tells Get to use the hash just to find the cached copy.
    const Hash128 fixed = Hash128::FromHalves(123, 123);
    const BundleCache cache;
    LogCapture log;

    // The size check reads it without the cache, checks it and stores it ...
    const auto plain = Fetch(BundleRequest::Download(Url("android"), 6));
    ASSERT_EQ(plain->result(), WebResult::None) << plain->error();
    // A plain download does not touch the cache; storing is a separate step for the caller.
    EXPECT_FALSE(cache.IsCached("android", fixed));
    // ... a get under the fixed key that names no content never downloads it ...
    const auto absent = Fetch(cache.Get(Url("android"), "android", fixed, 1, BundleHashCheck::KeyOnly));
    EXPECT_EQ(absent->result(), WebResult::DataError);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing to check it against"));
    // The bytes kept by the downloaded bundle are its complete container, so they can be read back
    // from the cache as a bundle.
    ASSERT_TRUE(cache.Store("android", fixed, plain->bundle()->data()));
    // ... and the start-up reads it from the cache.
    const auto again = Fetch(cache.Get(Url("android"), "android", fixed, 1, BundleHashCheck::KeyOnly));
    EXPECT_TRUE(again->fromCache());
    const std::optional<AssetBundleManifest> read = AssetBundleManifest::FromBundle(*again->bundle());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->GetAssetBundleHash("config"), manifest.GetAssetBundleHash("config"));

    // A damaged copy is dropped, not replaced by whatever the server holds.
    ASSERT_TRUE(cache.Store("android", fixed, Bytes{'b', 'a', 'd'}));
    // With a content hash this would lead to a new download. Here there is nothing to check one
    // against, so the request fails and the cache is left without a copy.
    const auto damaged = Fetch(cache.Get(Url("android"), "android", fixed, 1, BundleHashCheck::KeyOnly));
    EXPECT_EQ(damaged->result(), WebResult::DataError);
    EXPECT_FALSE(cache.IsCached("android", fixed));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged; it is removed"));
    // The plain download is the one request counted; none of the three gets under the fixed key
    // reached the server.
    EXPECT_EQ(server.RequestCount("/android/android"), 1u) << "only the size check's download";

    // Without KeyOnly the hash is taken as the hash of the content, and the served manifest bundle
    // does not have this one.
    const auto strict = Fetch(cache.Get(Url("android"), "android", Hash128::FromHalves(1, 2)));
    EXPECT_EQ(strict->result(), WebResult::DataError) << "a content check would refuse it";
}

TEST_F(BundleCacheTest, WithNoServerADamagedCopyIsDroppedAndNothingIsFetched) {
    const Hash128 hash = Serve("stage", "stage 1");
    const BundleCache cache;
    LogCapture log;
    struct Case {
        std::string url;
        const char* why;
    };
    // Neither address names a scheme and a host, so there is nowhere to send a request to.
    const Case cases[] = {{"", "no server"}, {"android/stage", "a base-less address"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Stored again for each row, because the row before ended with its copy removed.
        ASSERT_TRUE(cache.Store("stage", hash, Bytes{'b', 'a', 'd'}));
        const auto request = Fetch(cache.Get(c.url, "stage", hash));
        EXPECT_EQ(request->result(), WebResult::DataError);
        EXPECT_EQ(request->download(), nullptr) << "no request was made";
        EXPECT_FALSE(cache.IsCached("stage", hash));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a web address"));
    EXPECT_EQ(server.RequestCount("/android/stage"), 0u);
}

TEST_F(BundleCacheTest, AbortEndsACachedGetInTheNextMailboxPhase) {
    const Hash128 hash = Serve("config", "c");
    const BundleCache cache;
    // Same name, path and text as the served bundle, so the container bytes are equal and the copy
    // passes the check against the served hash.
    ASSERT_TRUE(cache.Store("config", hash, BundleBytes("config", "assets/externalresources/config.txt", "c")));
    // The 300 ms delay keeps the download open long enough to be aborted. The body is not a
    // bundle, but the abort comes before it matters.
    server.On("GET", "/slow/config", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = std::chrono::milliseconds(300);
        return response;
    });

    const auto cached = cache.Get(Url("config"), "config", hash);
    // The hash of a single byte matches nothing in the cache, which forces this get to go to the
    // server.
    const auto downloading = cache.Get(server.Url("/slow/config"), "config", Hash128::Of(Bytes{7}));
    // Waits until the server has received the request, so the abort hits a download in progress
    // and not one that has yet to start.
    ASSERT_NE(PumpUntil(world, [&] { return server.RequestCount("/slow/config") == 1; }), -1);
    ASSERT_TRUE(cached->isDone()) << "the cached one was done by then";
    cached->Abort();  // done already: no effect
    // Abort only marks the request. It stays pending until the next step, so its end arrives in
    // the same phase as any other result.
    downloading->Abort();
    EXPECT_FALSE(downloading->isDone());
    world.Step();
    ASSERT_TRUE(downloading->isDone());
    EXPECT_EQ(downloading->result(), WebResult::NetworkError);
    EXPECT_EQ(downloading->error(), "Request aborted");
    EXPECT_TRUE(cached->succeeded());

    // A valid copy is in the cache, yet the abort comes before the step that would deliver it, so
    // the request ends as aborted and without a bundle.
    const auto abortedBeforeRead = cache.Get(Url("config"), "config", hash);
    abortedBeforeRead->Abort();
    world.Step();
    EXPECT_EQ(abortedBeforeRead->result(), WebResult::NetworkError);
    EXPECT_EQ(abortedBeforeRead->bundle(), nullptr);
}

// Receives what the routine fetched. The test polls loaded and takes a non-null value as the sign
// that the routine has finished.
class Loader final : public platform::Component {
public:
    PIMO_COMPONENT(Loader)
    std::shared_ptr<AssetBundle> loaded;  // shared: components are copyable
    bool fromCache = false;
};

// Waits for the request and moves its bundle into the component. The request is passed by value so
// that the coroutine keeps its own share of it while suspended; a reference to the temporary made
// by the caller would dangle. The loader is a plain reference, so it must outlive the routine,
// which is started on that same component.
platform::Routine LoadInto(Loader& loader, std::shared_ptr<BundleRequest> request) {
    BundleRequest& done = co_await request->Completion();
    loader.fromCache = done.fromCache();
    // Ownership moves from the request's unique pointer into the shared one held by the component.
    loader.loaded = done.TakeBundle();
}

// The authoring tool's output served as is: packed, listed in the manifest,
// fetched through the cache by a routine, and read from the cache the second time.
TEST_F(BundleCacheTest, ABundlePackedByTheToolIsFetchedThroughTheCacheAndThenReadFromIt) {
    TempFolder content;
    content.Write("assets/externalresources/GameplayConfig.asset", "{\"coins\":5}");
    content.Write("assets/externalresources/supercarData.txt", "car;1");
    const fs::path out = served.Path() / "android";
#ifdef PIMO_BUNDLE_TOOL
    // The paths are in single quotes so that blanks in them don't split the arguments, and the
    // tool's normal output is discarded. The other branch does the same two steps through the
    // library: pack the folder as "config", then write the manifest bundle "android" next to it.
    const std::string command = std::string("'") + PIMO_BUNDLE_TOOL + "' pack '" + content.Path().string() + "' '" +
                                out.string() + "' --name config --manifest-bundle android > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
#else
    ASSERT_TRUE(BundlePacker::PackInto(content.Path(), out, "config").has_value());
    ASSERT_TRUE(BundlePacker::WriteManifestBundle(out, "android").has_value());
#endif
    // Fetched without the cache, since the manifest is what supplies the hash needed to get
    // anything else.
    const auto manifestBundle = Fetch(BundleRequest::Download(Url("android"), 6));
    ASSERT_TRUE(manifestBundle->succeeded()) << manifestBundle->error();
    const auto manifest = AssetBundleManifest::FromBundle(*manifestBundle->bundle());
    ASSERT_TRUE(manifest.has_value());
    // The list holds just "config": the manifest bundle does not list itself.
    ASSERT_EQ(manifest->GetAllAssetBundles(), std::vector<std::string>{"config"});
    const Hash128 hash = *manifest->GetAssetBundleHash("config");
    const BundleCache cache;

    for (bool expectCached : {false, true}) {
        SCOPED_TRACE(expectCached ? "second fetch" : "first fetch");
        // A new component for each pass, so loaded starts out null and the wait can't end on the
        // bundle of the pass before.
        auto& loader = world.Add<Loader>();
        loader.StartRoutine(LoadInto(loader, cache.Get(Url("config"), "config", hash)));
        ASSERT_NE(PumpUntil(world, [&] { return loader.loaded != nullptr; }), -1);
        EXPECT_EQ(loader.fromCache, expectCached);
        EXPECT_EQ(loader.loaded->LoadText("assets/externalresources/gameplayconfig.asset"), "{\"coins\":5}");
        EXPECT_TRUE(loader.loaded->Contains("Assets/ExternalResources/supercarData.txt"));
        // Still 1 after the second pass, which shows that the second bundle came from the cache
        // and not from a repeated download.
        EXPECT_EQ(server.RequestCount("/android/config"), 1u);
    }
}

}  // namespace
}  // namespace pimo::test
