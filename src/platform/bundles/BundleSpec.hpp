#pragma once
// A text that says which files make which bundles, so a whole content
// folder for the content server is built in one go (`pimo-bundle build`):
//
//   # a comment
//   bundle config                                     a bundle listed in the manifest
//     assets/externalresources/GameplayConfig.asset = GameplayConfig.asset
//   bundle lang
//     assets/externalresources/Lang/*.csv = ../assets/Lang/*.csv
//   extra ruvivedmanifest                             packed beside, not listed
//     Assets/ExternalResources/RuviVedManifest.asset = RuviVedManifest.asset
//   manifest android                                  the manifest bundle
//
// An entry line is "ENTRY = SOURCE"; sources are relative to the folder of the bundle list.
// A "*" in the source's file name takes every file of that folder that
// matches, in name order (none is fine), and stands for the same text in the
// entry path. The output folder gets one file per bundle, "manifest.json"
// and the manifest bundle. The same sources always give the same bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundles/BundlePacker.hpp"

namespace pimo::platform {

class BundleSpec {
public:
    struct Entry {
        std::string path;             // inside the bundle, may hold one "*"
        std::filesystem::path source;  // absolute, may hold one "*" in its file name
    };
    struct Bundle {
        std::string name;
        bool listed = true;  // false for an "extra" bundle
        std::vector<Entry> entries;
    };

    // Nullopt (logged, with the line) when a line cannot be read.
    static std::optional<BundleSpec> Parse(std::string_view text, const std::filesystem::path& baseFolder);
    static std::optional<BundleSpec> Load(const std::filesystem::path& specFile);

    // Writes every bundle, manifest.json and the manifest bundle into outDir.
    // Nullopt (logged) when a source cannot be read or a name or path is bad;
    // what was written before stays.
    std::optional<std::vector<PackedBundle>> Build(const std::filesystem::path& outDir) const;

    const std::vector<Bundle>& bundles() const { return m_bundles; }
    const std::string& manifestBundle() const { return m_manifestBundle; }

private:
    std::vector<Bundle> m_bundles;
    std::string m_manifestBundle;
};

}  // namespace pimo::platform
