/*
 * Keeps loaded content bundles by name in one map, filled either by a download from the content
 * server or by a load of what the download cache holds. GetNewVersionSize fetches and checks the
 * manifest, adds up the sizes of bundles the cache lacks and stores the manifest;
 * LoadFromLocalCache reads such a stored copy back and loads the cached bundles it lists. The
 * routines suspend between requests and frames, and share the map, m_manifest and the progress
 * display. Readers get pointers that the map still owns, so unloading a bundle ends them.
 */
#include "core/AssetManagerNew.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ContentSettings.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/RuviVedAssetBundle.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/bundles/BundleRequest.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo {

using platform::AssetBundle;
using platform::BundleRequest;
using platform::Hash128;
using platform::Log;
using platform::Routine;
using platform::WebRequest;

namespace {

// The "Content-Length" of a reply; nullopt when it has none that reads.
std::optional<std::uint64_t> DeclaredLength(const WebRequest& reply) {
    const std::optional<std::string> header = reply.GetResponseHeader("Content-Length");
    if (!header) return std::nullopt;
    std::uint64_t length = 0;
    // from_chars does not skip leading blanks, so they are stepped over by hand: " 2048" reads as
    // 2048.
    const char* begin = header->data();
    const char* end = begin + header->size();
    while (begin != end && *begin == ' ') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, length);
    // The number must fill the rest of the header. "12ab" stops at the letter and a value beyond
    // 64 bits sets the error, and both give nullopt rather than a partial length.
    if (error != std::errc() || stop != end) return std::nullopt;
    return length;
}

// The "Content-Length" of a reply as a number of bytes; 0 when it has none that reads.
float ContentLength(const WebRequest& reply) { return static_cast<float>(DeclaredLength(reply).value_or(0)); }

// Clears a flag when the routine that raised it ends or is stopped.
struct FlagHold {
    bool& flag;
    // The flag goes up on construction and down on destruction, so each co_return of the routine
    // clears it, as does destroying the routine while it is suspended. The flag must outlive the
    // hold.
    explicit FlagHold(bool& f) : flag(f) { flag = true; }
    ~FlagHold() { flag = false; }
};

}  // namespace

AssetManagerNew::~AssetManagerNew() = default;

std::string AssetManagerNew::PIMO_SERVER() { return ContentSettings::Active().BaseForThisBuild(); }

// The match is exact and case-sensitive. LoadFromLocalCache does not ask this, so a copy of these
// bundles that is already in the cache is still loaded from there.
bool AssetManagerNew::IsLeftOutOfUpdates(std::string_view name) {
    return name == "quillonhouse" || name == Paths::ASSET_BOSS || name == "stage";
}

void AssetManagerNew::Start() {
    // The component on the same object comes first and the global instance is the fallback. Until
    // this has run the pointer is null, and ShowProgress passes the bare text key to the display.
    m_mainGameManager = gameObject().GetComponent<IMainGameManager>();
    if (!m_mainGameManager) m_mainGameManager = IMainGameManager::Instance();
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// map keeps ownership of the bundle returned, and null means that it is not loaded.
AssetBundle* AssetManagerNew::Loaded(std::string_view name) const {
    const auto it = m_loadedAssetBundle.find(name);
    return it == m_loadedAssetBundle.end() ? nullptr : it->second.get();
}

std::vector<std::string> AssetManagerNew::LoadedBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : m_loadedAssetBundle) names.push_back(name);
    return names;
}

void AssetManagerNew::ShowProgress(float progress, float size, std::string_view key) const {
    // Progress is optional: with no display set, the routines run the same way and report nothing.
    if (!m_downloadBar) return;
    const std::string text = m_mainGameManager ? m_mainGameManager->language().GetText(key) : std::string(key);
    m_downloadBar(progress, size, text);
}

// --- readers ---

std::string AssetManagerNew::GetTextAsset(std::string_view name, std::string_view localPath) {
    // The loaded stage bundle goes before the built-in text. For the name "a1" and the local path
    // "Texts/", the entry tried is ASSET_STAGE_PATH followed by "a1.txt", then the resource
    // "Texts/a1" without an extension.
    if (const AssetBundle* stage = Loaded("stage"); stage && !useLocalResources) {
        std::string entry(Paths::ASSET_STAGE_PATH);
        entry += name;
        entry += ".txt";
        if (stage->Contains(entry))
            if (std::optional<std::string> text = stage->LoadText(entry)) return std::move(*text);
    }
    std::string path(localPath);
    path += name;
    // A text found in neither place comes back as an empty string, so a caller cannot tell it from
    // an empty text.
    if (!platform::Resources::Exists(path)) return {};
    return platform::Resources::LoadText(path).value_or(std::string());
}

// The name is compared as given, whereas GetObjectAsset, IsAssetAvailable and UnloadAssetModel
// lower it first. Those three therefore find a bundle only if it was stored under a lower-case
// name.
const AssetBundle* AssetManagerNew::GetLoadedAssetBundle(std::string_view name) const {
    if (name.empty()) return nullptr;
    return Loaded(name);
}

// The request is held by reference and must outlive the routine. When the name is empty or its
// bundle is not loaded, the request gets no result and no error is raised.
Routine AssetManagerNew::GetObjectAsset(IAssetRequest& request) {
    if (request.GetAssetName().empty()) co_return;
    if (const AssetBundle* bundle = Loaded(platform::InvariantText::ToLower(request.GetAssetName())))
        request.SetResult(bundle);
    co_return;
}

// A built-in chunk prefab is enough to answer yes; otherwise the bundle must be loaded already. A
// bundle that is only in the cache or on the server does not count.
bool AssetManagerNew::IsAssetAvailable(std::string_view name) {
    std::string path = "Prefab/";
    path += name;
    path += "/Chunks/ChunkForward";
    if (platform::Prefabs::Has(path)) return true;
    return Loaded(platform::InvariantText::ToLower(name)) != nullptr;
}

void AssetManagerNew::UnloadAssetModel(std::string_view name) {
    const auto it = m_loadedAssetBundle.find(platform::InvariantText::ToLower(name));
    if (it == m_loadedAssetBundle.end()) return;
    // Unload runs while the map still owns the bundle; erasing the entry then destroys it and ends
    // the pointers that readers were given.
    it->second->Unload();
    m_loadedAssetBundle.erase(it);
}

void AssetManagerNew::UnloadAllAssetBundle() {
    for (auto& [name, bundle] : m_loadedAssetBundle) bundle->Unload();
    m_loadedAssetBundle.clear();
}

// --- size check ---

Routine AssetManagerNew::GetNewVersionSize(SizeCallback callback) {
    // The callback is captured by reference, which holds across suspensions because the parameter
    // lives in the routine's own frame. Each exit of the routine reports once, as size, forced,
    // success.
    const auto report = [&callback](float size, bool forced, bool success) {
        if (callback) callback(size, forced, success);
    };
    const std::string base = PIMO_SERVER();
    if (base.empty()) {
        // A deployment without a content server: nothing new, the cache is what there is.
        Log::Info("No content server is configured; only cached content is loaded");
        report(0.0f, false, true);
        co_return;
    }

    const std::shared_ptr<BundleRequest> manifestRequest =
        BundleRequest::Download(base + std::string(kPlatformFolder) + std::string(kManifestBundle), TIMEOUT);
    BundleRequest& fetched = co_await manifestRequest->Completion();
    std::unique_ptr<AssetBundle> manifestBundle = fetched.succeeded() ? fetched.TakeBundle() : nullptr;
    if (!manifestBundle) {
        Log::Warning("The content manifest could not be fetched: " + fetched.error());
        report(0.0f, false, false);
        co_return;
    }
    // Checked before it may replace the cached one: whole (its declared length) and readable.
    const WebRequest* reply = fetched.download();
    // Without a reply, or with a length that does not read, there is nothing to compare against
    // and the manifest is refused. A reply that declares 5000 bytes but yields 4800 is refused as
    // well.
    const std::optional<std::uint64_t> declared = reply ? DeclaredLength(*reply) : std::nullopt;
    if (!declared || *declared != manifestBundle->data().size()) {
        Log::Warning("The content server's manifest bundle is refused: its length does not match the reply's");
        report(0.0f, false, false);
        co_return;
    }
    std::optional<platform::AssetBundleManifest> manifest;
    if (manifestBundle->name() == kManifestBundle) manifest = platform::AssetBundleManifest::FromBundle(*manifestBundle);
    if (!manifest) {
        Log::Warning("The content server's manifest bundle is refused: it holds no readable manifest");
        report(0.0f, false, false);
        co_return;
    }
    // Replaced only after the checks, so a refused download leaves the earlier manifest in place.
    // From here on GetManifest shows the new list, before any of its bundles has been downloaded.
    m_manifest = std::move(*manifest);

    const platform::BundleCache cache = Cache();
    float size = 0.0f;
    // Only bundles whose current hash is not cached are measured, one request after another. If
    // two are missing, with 3000000 and 1500000 bytes, the sum is 4500000; a HEAD request that
    // fails adds nothing.
    for (const std::string& name : m_manifest.GetAllAssetBundles()) {
        if (IsLeftOutOfUpdates(name)) continue;
        const std::optional<Hash128> hash = m_manifest.GetAssetBundleHash(name);
        if (!hash || cache.IsCached(name, *hash)) continue;
        const std::shared_ptr<WebRequest> head = WebRequest::Head(base + std::string(kPlatformFolder) + name);
        head->SetTimeout(TIMEOUT);
        WebRequest& answered = co_await head->Send();
        if (answered.succeeded()) size += ContentLength(answered);
    }

    // The new manifest is stored before any other version goes, so an offline
    // start always finds one.
    if (cache.Store(kManifestBundle, kManifestHash, manifestBundle->data()))
        cache.ClearAllExcept(kManifestBundle, kManifestHash);
    else
        Log::Warning("The content manifest could not be stored in the download cache");
    // Unloaded only now because Store above still reads the bundle's data.
    manifestBundle->Unload();

    // With nothing to download, the run manifest is not fetched, since its flag matters only for
    // an update.
    if (size <= 0.0f) {
        report(size, false, true);
        co_return;
    }
    // The update is forced only if the run manifest arrives, holds its asset, parses and sets the
    // flag. Any failure on the way leaves it optional, and the size is still reported.
    bool forced = false;
    const std::shared_ptr<BundleRequest> runRequest =
        BundleRequest::Download(base + std::string(kPlatformFolder) + std::string(kRunManifestBundle), TIMEOUT);
    BundleRequest& run = co_await runRequest->Completion();
    if (run.succeeded() && run.bundle()) {
        if (const std::optional<std::string> text = run.bundle()->LoadText(kRunManifestAsset)) {
            RuviVedAssetBundle runManifest;
            if (platform::json::FromJsonOverwrite(*text, runManifest)) forced = runManifest.forceUpdate;
            else Log::Warning("The run manifest is unreadable; the update is not forced");
        }
        std::unique_ptr<AssetBundle> taken = run.TakeBundle();
        taken->Unload();
    }
    report(size, forced, true);
}

// --- download ---

Routine AssetManagerNew::ExecuteAssetBundleDownloadStack(std::string name, Hash128 hash,
                                                         std::function<void()> onFailure,
                                                         std::function<void(const std::string&)> onSuccessDownload) {
    // A bundle already in the map ends the routine without calling either callback, so a caller
    // that waits for one must check for this first.
    if (Loaded(name)) co_return;
    const auto fail = [&onFailure] {
        if (onFailure) onFailure();
    };
    const std::string base = PIMO_SERVER();
    // The name becomes part of the URL and of the cache key, so it is checked before either is
    // used.
    if (base.empty() || !platform::BundleName::IsValid(name)) {
        Log::Error("The bundle \"" + name + "\" cannot be downloaded: " +
                   (base.empty() ? "no content server is configured" : "not a bundle name"));
        fail();
        co_return;
    }
    const platform::BundleCache cache = Cache();
    // Drops what the cache holds under this name except the wanted hash, before the new download
    // takes up room.
    cache.ClearAllExcept(name, hash);
    const std::string url = base + std::string(kPlatformFolder) + name;
    Log::Info("???? " + url);

    const std::shared_ptr<WebRequest> head = WebRequest::Head(url);
    head->SetTimeout(TIMEOUT);
    WebRequest& answered = co_await head->Send();
    // This size is only shown with the progress. If the HEAD request fails, 0 is shown and the
    // download still goes ahead.
    const float size = answered.succeeded() ? ContentLength(answered) : 0.0f;

    // Raised only here, so IsDownloading still answers false during the HEAD request above.
    const FlagHold downloading(m_isDownloading);
    // No limit on the whole transfer, but a stalled one fails.
    const std::shared_ptr<BundleRequest> get =
        cache.Get(url, name, hash, 0.0, platform::BundleHashCheck::Content, downloadStallTimeout);
    // Polls once a frame instead of awaiting completion, so that the display can follow the
    // transfer.
    while (!get->isDone()) {
        ShowProgress(get->progress(), size, LangID::LABEL_GENERAL_DOWNLOADING);
        co_await platform::WaitForEndOfFrame();
    }
    if (!get->succeeded()) {
        Log::Error("The bundle \"" + name + "\" did not download: " + get->error());
        fail();
        co_return;
    }
    std::unique_ptr<AssetBundle> bundle = get->TakeBundle();
    if (!bundle) {
        // A transfer that ended well but gave no bundle is no success.
        Log::Error("The bundle \"" + name + "\" downloaded without a bundle");
        fail();
        co_return;
    }
    m_loadedAssetBundle[name] = std::move(bundle);
    // Called after the bundle is in the map, so the callback can already look it up by name.
    if (onSuccessDownload) onSuccessDownload(name);
    ShowProgress(1.0f, size, LangID::LABEL_GENERAL_DOWNLOADING);
}

// --- load from the cache ---

Routine AssetManagerNew::LoadFromLocalCache() {
    ShowProgress(0.0f, 0.0f, LangID::LABEL_GENERAL_CHECK_UPDATE);
    const platform::BundleCache cache = Cache();
    if (!cache.IsCached(kManifestBundle, kManifestHash)) {
        // An empty cache is a normal first start: the bar is completed and no warning is logged.
        ShowProgress(1.0f, 0.0f, LangID::LABEL_GENERAL_CHECK_UPDATE);
        co_return;
    }
    // The cache alone: a manifest is only ever stored by the checked size check.
    const std::shared_ptr<BundleRequest> request =
        cache.Get(std::string(), std::string(kManifestBundle), kManifestHash, kCacheTimeout,
                  platform::BundleHashCheck::KeyOnly);
    BundleRequest& done = co_await request->Completion();
    ShowProgress(1.0f, 0.0f, LangID::LABEL_GENERAL_CHECK_UPDATE);
    std::unique_ptr<AssetBundle> manifestBundle = done.succeeded() ? done.TakeBundle() : nullptr;
    if (!manifestBundle) {
        Log::Warning("No content manifest in the download cache; the built-in content serves");
        co_return;
    }
    std::optional<platform::AssetBundleManifest> manifest = platform::AssetBundleManifest::FromBundle(*manifestBundle);
    if (!manifest) {
        Log::Warning("The cached content manifest is unreadable; the built-in content serves");
        co_return;
    }
    m_manifest = std::move(*manifest);
    for (const platform::AssetBundleManifest::Entry& entry : m_manifest.entries()) {
        // Awaited one by one, so the progress shown belongs to a single bundle at a time.
        // LoadCachedBundle skips a bundle it cannot load, and the loop goes on with the next.
        Routine load = LoadCachedBundle(entry.name, entry.hash);
        co_await std::move(load);
    }
    manifestBundle->Unload();
}

Routine AssetManagerNew::LoadCachedBundle(std::string name, Hash128 hash) {
    const platform::BundleCache cache = Cache();
    // Listed bundles that were not downloaded are passed over silently, so the manifest may name
    // more than the cache holds.
    if (Loaded(name) || !cache.IsCached(name, hash)) co_return;
    // A damaged copy is fetched again only from a content server.
    const std::string base = PIMO_SERVER();
    // With no server configured the URL is empty, which leaves the cache as the only source.
    const std::shared_ptr<BundleRequest> get =
        cache.Get(base.empty() ? std::string() : base + std::string(kPlatformFolder) + name, name, hash, kCacheTimeout);
    while (!get->isDone()) {
        ShowProgress(get->progress(), 0.0f, LangID::LABEL_GENERAL_DOWNLOADING);
        co_await platform::WaitForEndOfFrame();
    }
    std::unique_ptr<AssetBundle> bundle = get->succeeded() ? get->TakeBundle() : nullptr;
    if (!bundle) {
        Log::Warning("The cached bundle \"" + name + "\" is skipped: " + get->error());
        co_return;
    }
    m_loadedAssetBundle[name] = std::move(bundle);
    ShowProgress(1.0f, 0.0f, LangID::LABEL_GENERAL_DOWNLOADING);
}

}  // namespace pimo
