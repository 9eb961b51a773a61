#include "core/AssetManagerNew.hpp"

#include <string>

#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

std::string AssetManagerNew::GetTextAsset(std::string_view name, std::string_view localPath) {
    std::string path(localPath);
    path += name;
    if (!platform::Resources::Exists(path)) return {};
    return platform::Resources::LoadText(path).value_or(std::string());
}

platform::Routine AssetManagerNew::GetObjectAsset(IAssetRequest& request) {
    // No bundle is loaded: the request keeps no result.
    request.SetResult(nullptr);
    co_return;
}

bool AssetManagerNew::IsAssetAvailable(std::string_view name) {
    std::string path = "Prefab/";
    path += name;
    path += "/Chunks/ChunkForward";
    return platform::Prefabs::Has(path);
}

}  // namespace pimo
