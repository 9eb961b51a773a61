/*
 * Converts between the JSON form of the manifest and an ordered list of names and hashes. Parse
 * reads the text into plain records and then checks them one by one, building the list as it goes;
 * FromBundle fetches the text from a bundle and hands it to Parse. Set changes the list under the
 * same name rule, and ToJson writes it back through the same records.
 */
#include "platform/bundles/AssetBundleManifest.hpp"

#include <algorithm>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {

struct ManifestEntryRecord {
    std::string name;
    std::string hash;
    PIMO_JSON_FIELDS(ManifestEntryRecord, name, hash)
};

struct ManifestRecord {
    // Stays 0 unless a value is read into it, and 0 is not kFormatVersion.
    int version = 0;
    std::vector<ManifestEntryRecord> bundles;
    PIMO_JSON_FIELDS(ManifestRecord, version, bundles)
};

std::optional<AssetBundleManifest> Refuse(const std::string& why) {
    Log::Error("AssetBundleManifest: refused: " + why);
    return std::nullopt;
}

}  // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
    const std::optional<json::JsonValue> value = json::ParseJson(json);
    if (!value) return Refuse("not JSON");
    // The list is looked for in the raw value, so a document without one is refused instead of
    // passing for an empty manifest. The key is known to exist before it is subscripted.
    if (!value->is_object() || !value->contains("bundles") || !(*value)["bundles"].is_array())
        return Refuse("no bundle list");
    ManifestRecord record;
    if (!json::FromJsonValueOverwrite(*value, record)) return Refuse("not an object");
    if (record.version != kFormatVersion) return Refuse("format version " + std::to_string(record.version));

    AssetBundleManifest manifest;
    manifest.m_entries.reserve(record.bundles.size());
    for (const ManifestEntryRecord& entry : record.bundles) {
        if (!BundleName::IsValid(entry.name)) return Refuse("bad bundle name \"" + entry.name + "\"");
        const std::optional<Hash128> hash = Hash128::Parse(entry.hash);
        if (!hash) return Refuse("bad hash for \"" + entry.name + "\"");
        // Asks the part built so far, so the second of two equal names is caught. Each entry scans
        // those before it: 100 names cost at most 4950 comparisons.
        if (manifest.GetAssetBundleHash(entry.name)) return Refuse("\"" + entry.name + "\" listed twice");
        manifest.m_entries.push_back({entry.name, *hash});
    }
    return manifest;
}

std::optional<AssetBundleManifest> AssetBundleManifest::FromBundle(const AssetBundle& bundle) {
    // Asked first because Contains does not log, so a bundle without the entry gives this one
    // error and not View's warning.
    if (!bundle.Contains(kAssetName)) return Refuse("bundle \"" + bundle.name() + "\" holds no manifest");
    const std::optional<std::string> text = bundle.LoadText(kAssetName);
    if (!text) return std::nullopt;
    return Parse(*text);
}

std::string AssetBundleManifest::ToJson() const {
    ManifestRecord record;
    record.version = kFormatVersion;
    for (const Entry& entry : m_entries) record.bundles.push_back({entry.name, entry.hash.ToString()});
    return json::ToJson(record);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

std::optional<Hash128> AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    for (const Entry& entry : m_entries)
        if (entry.name == name) return entry.hash;
    return std::nullopt;
}

// A refused name leaves the list as it was. Names are compared exactly, with no case folding.
bool AssetBundleManifest::Set(std::string name, Hash128 hash) {
    if (!BundleName::IsValid(name)) {
        Log::Error("AssetBundleManifest: \"" + name + "\" is not a bundle name");
        return false;
    }
    for (Entry& entry : m_entries) {
        if (entry.name == name) {
            entry.hash = hash;
            return true;
        }
    }
    m_entries.push_back({std::move(name), hash});
    return true;
}

}  // namespace pimo::platform
