#pragma once
// A request for the loaded content bundle of a name, filled in by
// IAssetManager::GetObjectAsset.
#include <string>

namespace pimo {

// A loaded content bundle (opaque until content bundles are loaded).
class ContentBundle;

class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;
    virtual const std::string& GetAssetName() const = 0;
    virtual void SetAssetName(std::string name) = 0;
    // The bundle found, or nullptr.
    virtual const ContentBundle* GetResult() const = 0;
    virtual void SetResult(const ContentBundle* bundle) = 0;
};

class AssetRequest final : public IAssetRequest {
public:
    AssetRequest() = default;
    explicit AssetRequest(std::string name) : assetName(std::move(name)) {}

    const std::string& GetAssetName() const override { return assetName; }
    void SetAssetName(std::string name) override { assetName = std::move(name); }
    const ContentBundle* GetResult() const override { return bundle; }
    void SetResult(const ContentBundle* result) override { bundle = result; }

    std::string assetName;
    const ContentBundle* bundle = nullptr;  // borrowed from the asset manager
};

}  // namespace pimo
