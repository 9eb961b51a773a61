#pragma once
// The content bundle manager. For now it serves the built-in resources only:
// no bundle is ever loaded, so every answer comes from assets/ and the prefab
// registry.
#include "core/IAssetManager.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class AssetManagerNew final : public platform::Component, public IAssetManager {
public:
    PIMO_COMPONENT(AssetManagerNew)

    std::string GetTextAsset(std::string_view name, std::string_view localPath) override;
    platform::Routine GetObjectAsset(IAssetRequest& request) override;
    bool IsAssetAvailable(std::string_view name) override;
    // No bundle is ever loaded yet: nothing to unload.
    void UnloadAllAssetBundle() override {}
};

}  // namespace pimo
