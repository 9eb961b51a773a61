#pragma once
// The content manifest: every bundle's name and version hash, in a fixed
// order. Stored as JSON, on its own ("manifest.json" beside the bundles) and
// as the entry "AssetBundleManifest" of the manifest bundle:
//   {"version":1,"bundles":[{"name":"config","hash":"<32 hex digits>"}, ...]}
// A manifest comes from outside, so reading it is strict: a bad name or hash,
// or a name given twice, refuses the whole manifest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/Hash128.hpp"

namespace pimo::platform {

class AssetBundle;

class AssetBundleManifest {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr int kFormatVersion = 1;

    struct Entry {
        std::string name;
        Hash128 hash;
    };

    // Nullopt (logged) for malformed JSON or any bad entry.
    static std::optional<AssetBundleManifest> Parse(std::string_view json);
    // The manifest stored in a bundle under kAssetName.
    static std::optional<AssetBundleManifest> FromBundle(const AssetBundle& bundle);

    std::string ToJson() const;

    // Names in manifest order.
    std::vector<std::string> GetAllAssetBundles() const;
    std::optional<Hash128> GetAssetBundleHash(std::string_view name) const;
    const std::vector<Entry>& entries() const { return m_entries; }

    // Adds the bundle at the end, or gives a listed one its new hash in place.
    // False (logged) for an invalid name.
    bool Set(std::string name, Hash128 hash);

private:
    std::vector<Entry> m_entries;
};

}  // namespace pimo::platform
