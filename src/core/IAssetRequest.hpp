#pragma once
// A request for the loaded content bundle of a name, filled in by
// IAssetManager::GetObjectAsset.
#include <string>

namespace pimo {

namespace platform {
class AssetBundle;
}

class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;
    virtual const std::string& GetAssetName() const = 0;
    virtual void SetAssetName(std::string name) = 0;
    // The bundle found, or nullptr.
    virtual const platform::AssetBundle* GetResult() const = 0;
    virtual void SetResult(const platform::AssetBundle* bundle) = 0;
};

class AssetRequest final : public IAssetRequest {
public:
    AssetRequest() = default;
    explicit AssetRequest(std::string name) : assetName(std::move(name)) {}

    const std::string& GetAssetName() const override { return assetName; }
    void SetAssetName(std::string name) override { assetName = std::move(name); }
    const platform::AssetBundle* GetResult() const override { return bundle; }
    void SetResult(const platform::AssetBundle* result) override { bundle = result; }

    std::string assetName;
    const platform::AssetBundle* bundle = nullptr;  // borrowed from the asset manager
};

}  // namespace pimo
