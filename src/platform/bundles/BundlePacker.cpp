/*
 * Turns a folder into bundle bytes, writes them to an output folder and keeps the JSON manifest
 * there in step with them. PackInto reads the manifest first, packs in memory through PackFolder,
 * writes the bundle file and only then the updated manifest, so a failure before the writes leaves
 * the files in the output folder untouched. WriteManifestBundle wraps the manifest already on disk
 * in a bundle of its own, so it belongs after the last PackInto. Failures come back as nullopt.
 */
#include "platform/bundles/BundlePacker.hpp"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleWriter.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/text/InvariantText.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

bool WriteBundle(const fs::path& file, const Bytes& bytes) {
    std::error_code error;
    if (fs::is_directory(file, error)) {
        Log::Error("BundlePacker: \"" + file.string() + "\" is a folder");
        return false;
    }
    return DataFolder::WriteFileAtomic(file, AsText(bytes));
}

// A bundle name that may also name a file in the output folder.
bool IsOutputName(std::string_view name) {
    if (!BundleName::IsValid(name)) {
        Log::Error("BundlePacker: \"" + std::string(name) +
                   "\" is not a bundle name (lower-case a-z, 0-9, _ - ., at most 64)");
        return false;
    }
    // "manifest.json" passes the character rules, but a bundle of that name would overwrite the
    // manifest beside it.
    if (name == BundlePacker::kManifestFileName) {
        Log::Error("BundlePacker: a bundle cannot be named like the manifest file");
        return false;
    }
    return true;
}

}  // namespace

std::optional<Bytes> BundlePacker::PackFolder(const fs::path& folder, std::string_view name) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Error("BundlePacker: \"" + folder.string() + "\" is not a folder");
        return std::nullopt;
    }
    std::vector<std::pair<std::string, fs::path>> files;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        files.emplace_back(fs::relative(it->path(), folder, error).generic_string(), it->path());
    }
    if (error) {
        Log::Error("BundlePacker: cannot list \"" + folder.string() + "\": " + error.message());
        return std::nullopt;
    }
    // Directory iteration order is unspecified; sorting the pairs orders them by entry path first.
    std::sort(files.begin(), files.end());

    AssetBundleWriter writer{std::string(name)};
    for (const auto& [path, file] : files) {
        const std::optional<std::string> bytes = DataFolder::ReadFile(file);
        if (!bytes) {
            Log::Error("BundlePacker: cannot read \"" + file.string() + "\"");
            return std::nullopt;
        }
        if (!writer.Add(path, Bytes(bytes->begin(), bytes->end()))) return std::nullopt;
    }
    return writer.Finish();
}

std::optional<AssetBundleManifest> BundlePacker::ReadManifest(const fs::path& outDir) {
    const fs::path file = outDir / std::string(kManifestFileName);
    std::error_code error;
    // A missing file counts as an empty manifest so that the first pack can start one; nullopt is
    // kept for a file that is there but fails to load, which makes callers stop instead of
    // replacing its entries.
    if (!fs::exists(file, error)) return AssetBundleManifest{};
    const std::optional<std::string> text = DataFolder::ReadFile(file);
    if (!text) return std::nullopt;
    return AssetBundleManifest::Parse(*text);
}

std::optional<PackedBundle> BundlePacker::PackInto(const fs::path& folder, const fs::path& outDir, std::string name) {
    if (name.empty()) {
        // The path is made absolute first so that "." also has a name. A trailing separator leaves
        // no file name, so one step up is taken: "art/Lang/" run in /work becomes
        // "/work/art/Lang/", then "/work/art/Lang", and the name is "lang".
        fs::path full = fs::absolute(folder).lexically_normal();
        if (!full.has_filename()) full = full.parent_path();
        name = InvariantText::ToLower(full.filename().string());
    }
    // Checked after the default is filled in, so a folder called "My Art" is refused as "my art"
    // because of the space.
    if (!IsOutputName(name)) return std::nullopt;
    std::optional<AssetBundleManifest> manifest = ReadManifest(outDir);
    if (!manifest) {
        Log::Error("BundlePacker: " + (outDir / std::string(kManifestFileName)).string() +
                   " cannot be read; nothing written");
        return std::nullopt;
    }
    const std::optional<Bytes> bytes = PackFolder(folder, name);
    if (!bytes) return std::nullopt;

    std::error_code error;
    fs::create_directories(outDir, error);
    PackedBundle packed{name, Hash128::Of(*bytes), outDir / name, 0, bytes->size()};
    packed.entryCount = AssetBundle::FromBytes(*bytes)->entryCount();
    // The bundle file goes first, so the manifest on disk is not given a hash whose file failed to
    // be written.
    if (!WriteBundle(packed.file, *bytes)) return std::nullopt;
    manifest->Set(name, packed.hash);
    if (!DataFolder::WriteFileAtomic(outDir / std::string(kManifestFileName), manifest->ToJson())) return std::nullopt;
    return packed;
}

std::optional<PackedBundle> BundlePacker::WriteManifestBundle(const fs::path& outDir, std::string_view bundleName) {
    if (!IsOutputName(bundleName)) return std::nullopt;
    const std::optional<AssetBundleManifest> manifest = ReadManifest(outDir);
    if (!manifest) return std::nullopt;
    // A content bundle of this name uses the same output file, which would be overwritten here.
    // The manifest bundle is not recorded in the manifest itself, so running this again under the
    // same name passes.
    if (manifest->GetAssetBundleHash(bundleName)) {
        Log::Error("BundlePacker: \"" + std::string(bundleName) + "\" is a content bundle in the manifest");
        return std::nullopt;
    }
    AssetBundleWriter writer{std::string(bundleName)};
    const std::string json = manifest->ToJson();
    writer.Add(std::string(AssetBundleManifest::kAssetName), Bytes(json.begin(), json.end()));
    const std::optional<Bytes> bytes = writer.Finish();
    if (!bytes) return std::nullopt;
    std::error_code error;
    fs::create_directories(outDir, error);
    PackedBundle packed{std::string(bundleName), Hash128::Of(*bytes), outDir / std::string(bundleName), 1,
                        bytes->size()};
    if (!WriteBundle(packed.file, *bytes)) return std::nullopt;
    return packed;
}

}  // namespace pimo::platform
