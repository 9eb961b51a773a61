/*
 * Maps a bundle name and hash to a file and does the file work on it. FolderFor checks the name
 * and FileFor adds the hash and extension; the methods that look up, list, store, read or remove
 * versions get their paths from these two, so a bad name ends them before the disk is touched. The
 * object holds only its folder and keeps no list of what is stored, so each question is answered
 * from the disk. Get hands the work to a BundleRequest.
 */
#include "platform/bundles/BundleCache.hpp"

#include <algorithm>
#include <system_error>

#include "platform/bundles/BundleName.hpp"
#include "platform/bundles/BundleRequest.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

// The data folder is asked for once, here; a later change of it does not move this cache.
BundleCache::BundleCache() : BundleCache(DataFolder::Path() / std::string(kFolderName)) {}

BundleCache::BundleCache(fs::path folder) : m_folder(std::move(folder)) {}

std::optional<fs::path> BundleCache::FolderFor(std::string_view name) const {
    // Must come before the join: a ".." part would lead out of m_folder, and an absolute path on
    // the right of / would replace it.
    if (!BundleName::IsValid(name)) {
        Log::Error("BundleCache: refused bundle name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return m_folder / std::string(name);
}

std::optional<fs::path> BundleCache::FileFor(std::string_view name, Hash128 hash) const {
    std::optional<fs::path> folder = FolderFor(name);
    if (!folder) return std::nullopt;
    return *folder / (hash.ToString() + std::string(kFileExtension));
}

bool BundleCache::IsCached(std::string_view name, Hash128 hash) const {
    const std::optional<fs::path> file = FileFor(name, hash);
    if (!file) return false;
    std::error_code error;
    // symlink_status does not follow links, so a link in place of the file counts as not cached
    // even when it points to a regular file.
    const fs::file_status status = fs::symlink_status(*file, error);
    if (fs::is_regular_file(status)) return true;
    if (status.type() != fs::file_type::not_found && !error)
        Log::Warning("BundleCache: " + file->string() + " is not a file; that version counts as not cached");
    return false;
}

std::vector<Hash128> BundleCache::CachedVersions(std::string_view name) const {
    std::vector<Hash128> versions;
    const std::optional<fs::path> folder = FolderFor(name);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return versions;
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
        const fs::path& file = entry.path();
        // Files with another extension, and those whose stem is not a hash, are passed over
        // without a log line.
        if (file.extension() != kFileExtension || !entry.is_regular_file(error)) continue;
        if (const auto hash = Hash128::Parse(file.stem().string())) versions.push_back(*hash);
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool BundleCache::ClearAllVersions(std::string_view name) const {
    const std::optional<fs::path> folder = FolderFor(name);
    if (!folder) return false;
    std::error_code error;
    fs::remove_all(*folder, error);
    // A folder that does not exist is no error for remove_all, so clearing a name with nothing
    // stored succeeds.
    if (error) {
        Log::Error("BundleCache: cannot clear \"" + std::string(name) + "\": " + error.message());
        return false;
    }
    return true;
}

bool BundleCache::ClearAllExcept(std::string_view name, Hash128 keep) const {
    const std::optional<fs::path> folder = FolderFor(name);
    if (!folder) return false;
    std::error_code error;
    if (!fs::is_directory(*folder, error)) return true;
    // The comparison is by file name alone. If `keep` is not stored, everything in the folder goes
    // and the call can still return true.
    const std::string kept = keep.ToString() + std::string(kFileExtension);
    bool ok = true;
    // Everything else goes, leftovers of an interrupted write included.
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
        if (entry.path().filename() == kept) continue;
        // Kept apart from `error`, which holds the result of opening the folder and is needed at
        // the return. One failed removal makes the result false but does not stop the others.
        std::error_code removal;
        fs::remove_all(entry.path(), removal);
        if (removal) {
            Log::Error("BundleCache: cannot remove \"" + entry.path().string() + "\": " + removal.message());
            ok = false;
        }
    }
    return ok && !error;
}

bool BundleCache::Store(std::string_view name, Hash128 hash, ByteView bytes) const {
    const std::optional<fs::path> file = FileFor(name, hash);
    if (!file) return false;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    if (error) {
        Log::Error("BundleCache: cannot create \"" + file->parent_path().string() + "\": " + error.message());
        return false;
    }
    return DataFolder::WriteFileAtomic(*file,
                                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Returns the bytes as they are on disk, without comparing them with the hash.
std::optional<Bytes> BundleCache::Read(std::string_view name, Hash128 hash) const {
    const std::optional<fs::path> file = FileFor(name, hash);
    if (!file) return std::nullopt;
    // No bundle is larger than a download may be.
    const std::optional<std::string> bytes = DataFolder::ReadFile(*file, WebRequest::kMaxBodyBytes);
    if (!bytes) return std::nullopt;
    return Bytes(bytes->begin(), bytes->end());
}

bool BundleCache::Remove(std::string_view name, Hash128 hash) const {
    const std::optional<fs::path> file = FileFor(name, hash);
    if (!file) return false;
    std::error_code error;
    // A file that is already gone sets no error, so removing it twice gives true both times.
    fs::remove(*file, error);
    return !error;
}

std::shared_ptr<BundleRequest> BundleCache::Get(std::string url, std::string name, Hash128 hash,
                                                double timeoutSeconds, BundleHashCheck check,
                                                double stallTimeoutSeconds) const {
    auto request = std::make_shared<BundleRequest>(BundleRequest::Tag{}, std::move(url), std::move(name), hash,
                                                   timeoutSeconds, check, *this);
    // Set before Begin, so the limit is in place when the request starts.
    request->m_stallTimeoutSeconds = stallTimeoutSeconds;
    request->Begin();
    return request;
}

}  // namespace pimo::platform
