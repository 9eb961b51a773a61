#pragma once
// The content bundle manager as the rest of the game sees it: the size check,
// downloads and the load from the cache that the start-up drives, and the
// readers' questions (stage texts, the loaded bundle of an area, whether a
// world's content is available).
#include <functional>
#include <string>
#include <string_view>

#include "core/IAssetRequest.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/Hash128.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IAssetManager {
public:
    // (size in bytes of the new content, forced update, success).
    using SizeCallback = std::function<void(float size, bool forced, bool success)>;
    // (progress 0..1, size in bytes, status text).
    using ProgressDisplay = std::function<void(float progress, float size, std::string_view text)>;

    virtual ~IAssetManager() = default;
    // The text of a stage: the "stage" bundle's copy when loaded, else the
    // built-in resource localPath + name; empty when neither exists.
    virtual std::string GetTextAsset(std::string_view name, std::string_view localPath) = 0;
    // The loaded bundle of exactly that name; nullptr for an empty name or one not loaded.
    virtual const platform::AssetBundle* GetLoadedAssetBundle(std::string_view /*name*/) const { return nullptr; }
    // Fills the request with the loaded bundle of its name in lower case;
    // finishes in its first step.
    virtual platform::Routine GetObjectAsset(IAssetRequest& request) = 0;
    // The size check: ends by calling `callback` exactly once.
    virtual platform::Routine GetNewVersionSize(SizeCallback callback);
    // Loads the cached manifest and every bundle the cache holds in its current version.
    virtual platform::Routine LoadFromLocalCache();
    // The progress display of later loads and downloads.
    virtual void SetDownloadProgressDisplayAction(ProgressDisplay /*display*/) {}
    // A bundle download runs.
    virtual bool IsDownloading() const { return false; }
    // True when the built-in template "Prefab/" + name + "/Chunks/ChunkForward"
    // exists, else whether a bundle of that name in lower case is loaded.
    virtual bool IsAssetAvailable(std::string_view name) = 0;
    // Unloads the bundle of that name in lower case; what was taken from it stays.
    virtual void UnloadAssetModel(std::string_view /*name*/) {}
    // The manifest read last (empty until one was read).
    virtual const platform::AssetBundleManifest& GetManifest() const;
    // Downloads and loads one bundle: onSuccessDownload(name) when it loaded,
    // onFailure when it did not; neither when it was loaded already.
    virtual platform::Routine ExecuteAssetBundleDownloadStack(std::string name, platform::Hash128 hash,
                                                              std::function<void()> onFailure,
                                                              std::function<void(const std::string&)> onSuccessDownload);
    // Unloads every loaded bundle with every object taken from it (before a restart).
    virtual void UnloadAllAssetBundle() {}
};

}  // namespace pimo
