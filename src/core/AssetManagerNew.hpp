#pragma once
// The content bundle manager, a component on the main object: measures how
// much new content the static content server offers, downloads bundles into
// the download cache, loads cached bundles when nothing new is offered, and
// keeps every loaded bundle by name for the readers. The start-up decides
// when each runs (MainGameManager).
//
// The server, under the base address of ContentSettings:
//   android/android          the manifest bundle ("AssetBundleManifest")
//   android/<name>           one bundle: HEAD for its size, GET cached by hash
//   android/ruvivedmanifest  the run manifest with its forced-update flag
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/IAssetManager.hpp"
#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class IMainGameManager;

class AssetManagerNew final : public platform::Component, public IAssetManager {
public:
    PIMO_COMPONENT(AssetManagerNew)

    // Time-out of the manifest, run manifest and size requests.
    static constexpr double TIMEOUT = 6.0;
    // Time-out of the loads from the cache.
    static constexpr double kCacheTimeout = 1.0;
    // The manifest bundle's fixed cache key: both halves 123, for every version.
    static constexpr platform::Hash128 kManifestHash = platform::Hash128::FromHalves(123, 123);
    static constexpr std::string_view kManifestBundle = "android";
    static constexpr std::string_view kRunManifestBundle = "ruvivedmanifest";
    static constexpr std::string_view kRunManifestAsset = "Assets/ExternalResources/RuviVedManifest.asset";
    static constexpr std::string_view kPlatformFolder = "android/";

    AssetManagerNew() = default;
    // A copy keeps the settings only; bundles belong to the one that loaded them.
    AssetManagerNew(const AssetManagerNew& other)
        : Component(other), useLocalResources(other.useLocalResources),
          downloadStallTimeout(other.downloadStallTimeout) {}
    ~AssetManagerNew() override;

    // Stage texts always from the built-in resources.
    bool useLocalResources = false;
    // A bundle download that receives nothing for this long fails.
    double downloadStallTimeout = 15.0;

    // The content server's base address for this build; empty when none is configured.
    static std::string PIMO_SERVER();
    // The bundles the size check and the start-up's download leave out.
    static bool IsLeftOutOfUpdates(std::string_view name);

    // --- IAssetManager ---
    std::string GetTextAsset(std::string_view name, std::string_view localPath) override;
    const platform::AssetBundle* GetLoadedAssetBundle(std::string_view name) const override;
    platform::Routine GetObjectAsset(IAssetRequest& request) override;
    platform::Routine GetNewVersionSize(SizeCallback callback) override;
    platform::Routine LoadFromLocalCache() override;
    void SetDownloadProgressDisplayAction(ProgressDisplay display) override { m_downloadBar = std::move(display); }
    bool IsDownloading() const override { return m_isDownloading; }
    bool IsAssetAvailable(std::string_view name) override;
    void UnloadAssetModel(std::string_view name) override;
    const platform::AssetBundleManifest& GetManifest() const override { return m_manifest; }
    platform::Routine ExecuteAssetBundleDownloadStack(std::string name, platform::Hash128 hash,
                                                      std::function<void()> onFailure,
                                                      std::function<void(const std::string&)> onSuccessDownload) override;
    void UnloadAllAssetBundle() override;

    // Names of the loaded bundles, in name order.
    std::vector<std::string> LoadedBundleNames() const;

    void Start() override;

private:
    platform::Routine LoadCachedBundle(std::string name, platform::Hash128 hash);
    void ShowProgress(float progress, float size, std::string_view key) const;
    // The download cache under the data folder in use.
    static platform::BundleCache Cache() { return platform::BundleCache(); }
    // The loaded bundle of that exact name.
    platform::AssetBundle* Loaded(std::string_view name) const;

    std::map<std::string, std::unique_ptr<platform::AssetBundle>, std::less<>> m_loadedAssetBundle;
    ProgressDisplay m_downloadBar;
    platform::AssetBundleManifest m_manifest;
    IMainGameManager* m_mainGameManager = nullptr;  // on the same object
    bool m_isDownloading = false;
};

}  // namespace pimo
