/*
 * Reads a text list of bundles and builds all of them into one output folder. Parse walks the text
 * line by line, attaches entries to the latest bundle and checks names and patterns without
 * opening a source, so a missing source shows up only in Build. Build expands patterns through
 * Expand, packs each bundle in memory and writes it, then writes manifest.json and finally the
 * manifest bundle, which BundlePacker makes from that file. Both stop at the first problem they
 * report.
 */
#include "platform/bundles/BundleSpec.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/AssetBundleWriter.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// Dropping "\r" lets text with Windows line ends parse. All-blank text returns early, since substr
// would throw when begin is npos.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool Fail(int line, const std::string& problem) {
    Log::Error("BundleSpec: line " + std::to_string(line) + ": " + problem);
    return false;
}

std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The files an entry names, with the entry path each one takes.
std::optional<std::vector<std::pair<std::string, fs::path>>> Expand(const BundleSpec::Entry& entry) {
    std::vector<std::pair<std::string, fs::path>> files;
    const std::string pattern = entry.source.filename().string();
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) {
        files.emplace_back(entry.path, entry.source);
        return files;
    }
    const std::string before = pattern.substr(0, star);
    const std::string after = pattern.substr(star + 1);
    const fs::path folder = entry.source.parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;  // nothing matches
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        // The length test keeps prefix and suffix from sharing characters: "aba" starts with "ab"
        // and ends with "ba", yet against "ab*ba" it has 3 characters where 4 are needed, and the
        // subtraction below would wrap around.
        if (name.size() < before.size() + after.size() || !name.starts_with(before) || !name.ends_with(after)) continue;
        const std::string middle = name.substr(before.size(), name.size() - before.size() - after.size());
        std::string path = entry.path;
        path.replace(path.find('*'), 1, middle);
        files.emplace_back(std::move(path), it->path());
    }
    if (error) {
        Log::Error("BundleSpec: cannot list \"" + folder.string() + "\": " + error.message());
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<BundleSpec> BundleSpec::Parse(std::string_view text, const fs::path& baseFolder) {
    BundleSpec spec;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines count too, so a logged number is the line's place in the text,
        // starting at 1.
        ++number;
        // A "#" starts a comment anywhere in a line, so neither entry paths nor sources can
        // contain it.
        std::string_view line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // Any "=" makes the line an entry, even after the word "bundle". The first one splits it,
        // so a source may contain "=" but an entry path may not.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            const std::size_t blank = line.find_first_of(" \t");
            const std::string_view word = line.substr(0, blank);
            const std::string name(blank == std::string_view::npos ? std::string_view() : Trim(line.substr(blank)));
            if (word != "bundle" && word != "extra" && word != "manifest")
                return Fail(number, "expected \"bundle NAME\", \"extra NAME\", \"manifest NAME\" or \"ENTRY = SOURCE\""),
                       std::nullopt;
            if (!BundleName::IsValid(name) || name == BundlePacker::kManifestFileName)
                return Fail(number, "\"" + name + "\" is not a bundle name"), std::nullopt;
            // Names share one output folder, so a repeat, even between a bundle and the manifest
            // bundle, would overwrite a file.
            const bool taken = name == spec.m_manifestBundle ||
                               std::any_of(spec.m_bundles.begin(), spec.m_bundles.end(),
                                           [&name](const Bundle& b) { return b.name == name; });
            if (taken) return Fail(number, "\"" + name + "\" is named twice"), std::nullopt;
            if (word == "manifest") {
                if (!spec.m_manifestBundle.empty()) return Fail(number, "a second manifest bundle"), std::nullopt;
                spec.m_manifestBundle = name;
            } else {
                spec.m_bundles.push_back({name, word == "bundle", {}});
            }
            continue;
        }
        // Entries go to the last bundle or extra named; a manifest line in between does not change
        // that.
        if (spec.m_bundles.empty()) return Fail(number, "an entry before any bundle"), std::nullopt;
        const std::string path(Trim(line.substr(0, equals)));
        const std::string source(Trim(line.substr(equals + 1)));
        // Dots are resolved in the text alone: "../assets/a.csv" with base folder /work/spec
        // becomes "/work/assets/a.csv".
        const fs::path sourcePath = (baseFolder / source).lexically_normal();
        const auto stars = [](std::string_view s) { return std::count(s.begin(), s.end(), '*'); };
        const std::string fileName = sourcePath.filename().string();
        if (path.empty() || source.empty()) return Fail(number, "an entry needs a path and a source"), std::nullopt;
        if (stars(path) != stars(fileName) || stars(path) > 1 || stars(source) != stars(fileName))
            return Fail(number, "\"*\" must appear once in the entry path and the source's file name, or in neither"),
                   std::nullopt;
        if (!AssetBundle::IsValidEntryPath(stars(path) ? std::string(path).replace(path.find('*'), 1, "x") : path))
            return Fail(number, "\"" + path + "\" is not an entry path"), std::nullopt;
        spec.m_bundles.back().entries.push_back({path, sourcePath});
    }
    return spec;
}

std::optional<BundleSpec> BundleSpec::Load(const fs::path& specFile) {
    const std::optional<std::string> text = DataFolder::ReadFile(specFile);
    if (!text) {
        Log::Error("BundleSpec: cannot read \"" + specFile.string() + "\"");
        return std::nullopt;
    }
    // Made absolute first because a bare file name has an empty parent path; relative sources then
    // no longer depend on the working folder.
    return Parse(*text, fs::absolute(specFile).parent_path());
}

std::optional<std::vector<PackedBundle>> BundleSpec::Build(const fs::path& outDir) const {
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error) {
        Log::Error("BundleSpec: cannot make \"" + outDir.string() + "\": " + error.message());
        return std::nullopt;
    }
    std::vector<PackedBundle> packed;
    // Starts empty rather than from the manifest.json on disk, so bundles no longer in the list
    // drop out of it. Their files are not deleted.
    AssetBundleManifest manifest;
    for (const Bundle& bundle : m_bundles) {
        std::vector<std::pair<std::string, fs::path>> files;
        for (const Entry& entry : bundle.entries) {
            std::optional<std::vector<std::pair<std::string, fs::path>>> more = Expand(entry);
            if (!more) return std::nullopt;
            files.insert(files.end(), more->begin(), more->end());
        }
        // Sorted again across all entries, so the order of the entry lines does not affect the
        // bytes.
        std::sort(files.begin(), files.end());
        AssetBundleWriter writer(bundle.name);
        for (const auto& [path, file] : files) {
            const std::optional<std::string> bytes = DataFolder::ReadFile(file);
            if (!bytes) {
                Log::Error("BundleSpec: cannot read \"" + file.string() + "\"");
                return std::nullopt;
            }
            if (!writer.Add(path, Bytes(bytes->begin(), bytes->end()))) return std::nullopt;
        }
        const std::optional<Bytes> bytes = writer.Finish();
        if (!bytes) return std::nullopt;
        const PackedBundle done{bundle.name, Hash128::Of(*bytes), outDir / bundle.name, files.size(), bytes->size()};
        if (!DataFolder::WriteFileAtomic(done.file, AsText(*bytes))) return std::nullopt;
        if (bundle.listed) manifest.Set(bundle.name, done.hash);
        packed.push_back(done);
    }
    if (!DataFolder::WriteFileAtomic(outDir / std::string(BundlePacker::kManifestFileName), manifest.ToJson()))
        return std::nullopt;
    // WriteManifestBundle reads manifest.json back from outDir, so this must follow the write
    // above.
    if (!m_manifestBundle.empty()) {
        std::optional<PackedBundle> bundle = BundlePacker::WriteManifestBundle(outDir, m_manifestBundle);
        if (!bundle) return std::nullopt;
        packed.push_back(*bundle);
    }
    return packed;
}

}  // namespace pimo::platform
