#include "core/IAssetManager.hpp"

namespace pimo {

// Defaults for a manager without a content server: nothing new, nothing cached.

platform::Routine IAssetManager::GetNewVersionSize(SizeCallback callback) {
    if (callback) callback(0.0f, false, true);
    co_return;
}

platform::Routine IAssetManager::LoadFromLocalCache() { co_return; }

const platform::AssetBundleManifest& IAssetManager::GetManifest() const {
    static const platform::AssetBundleManifest empty;
    return empty;
}

platform::Routine IAssetManager::ExecuteAssetBundleDownloadStack(std::string, platform::Hash128, std::function<void()>,
                                                                 std::function<void(const std::string&)>) {
    co_return;
}

}  // namespace pimo
