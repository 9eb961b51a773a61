#pragma once
// Authoring side of content bundles: packs a folder into a bundle file and
// keeps the manifest beside it up to date (what tools/pimo-bundle runs).
// An output folder holds, for the content server:
//   <name>          one file per bundle
//   manifest.json   every bundle's name and hash
//   <manifest name> optionally, a bundle holding that manifest as "AssetBundleManifest"
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/Hash128.hpp"
#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

struct PackedBundle {
    std::string name;
    Hash128 hash;
    std::filesystem::path file;
    std::size_t entryCount = 0;
    std::size_t byteCount = 0;
};

class BundlePacker {
public:
    static constexpr std::string_view kManifestFileName = "manifest.json";

    // The bundle `name` of every regular file below `folder`, entry paths
    // relative to it with "/" separators, in path order (so the same folder
    // always gives the same bytes and hash). Nullopt (logged) on a bad name,
    // an unreadable file, or two paths that differ only in case.
    static std::optional<Bytes> PackFolder(const std::filesystem::path& folder, std::string_view name);

    // Packs `folder` into <outDir>/<name> and records its hash in
    // <outDir>/manifest.json, both written atomically. An empty name takes the
    // folder's own name in lower case. A manifest.json that cannot be read is
    // left as it is and nothing is written.
    static std::optional<PackedBundle> PackInto(const std::filesystem::path& folder, const std::filesystem::path& outDir,
                                                std::string name = {});

    // Writes <outDir>/<bundleName> holding manifest.json as "AssetBundleManifest".
    static std::optional<PackedBundle> WriteManifestBundle(const std::filesystem::path& outDir,
                                                           std::string_view bundleName);

    // <outDir>/manifest.json; an empty manifest when there is none yet, nullopt when it is unreadable.
    static std::optional<AssetBundleManifest> ReadManifest(const std::filesystem::path& outDir);
};

}  // namespace pimo::platform
