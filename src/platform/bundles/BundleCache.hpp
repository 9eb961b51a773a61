#pragma once
// The download cache of content bundles, keyed by (name, version hash):
// <data folder>/bundles/<name>/<32 hex digits>.bundle. Writes are atomic, and
// names are checked before they touch the file system, so a manifest cannot
// steer a write outside the cache.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/Hash128.hpp"
#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class BundleRequest;

// What a cached GET checks a bundle against before storing or loading it.
enum class BundleHashCheck {
    Content,  // the hash is the MD5 of the bundle's bytes (every manifest-listed bundle)
    KeyOnly,  // the hash is only a version label, as for the manifest bundle's fixed key
};

class BundleCache {
public:
    static constexpr std::string_view kFolderName = "bundles";
    static constexpr std::string_view kFileExtension = ".bundle";

    // The cache under the data folder in use now.
    BundleCache();
    explicit BundleCache(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }

    bool IsCached(std::string_view name, Hash128 hash) const;
    // The versions stored for a name, in hash order.
    std::vector<Hash128> CachedVersions(std::string_view name) const;
    // Removes every stored version of the name. False (logged) on a bad name or a failed removal.
    bool ClearAllVersions(std::string_view name) const;
    // Removes every stored version of the name but `keep`.
    bool ClearAllExcept(std::string_view name, Hash128 keep) const;

    // The bundle (name, hash): loaded from the cache when stored there, with no
    // request; otherwise downloaded from `url`, checked, stored and loaded.
    // Only a Content-checked bundle is ever downloaded, and only from an http(s)
    // `url`: an empty `url` or a KeyOnly check reads the cache alone. A damaged
    // cached version is removed (logged) before any download.
    // A download whose bytes fail the check is refused (DataError) and not
    // stored. Completion comes in a later mailbox phase, never inside this call.
    // `timeoutSeconds` <= 0: none. `stallTimeoutSeconds` > 0 ends a download
    // that receives nothing for that long (see WebRequest::SetStallTimeout).
    std::shared_ptr<BundleRequest> Get(std::string url, std::string name, Hash128 hash, double timeoutSeconds = 0.0,
                                       BundleHashCheck check = BundleHashCheck::Content,
                                       double stallTimeoutSeconds = 0.0) const;

    // The file of a version; nullopt (logged) for a bad name.
    std::optional<std::filesystem::path> FileFor(std::string_view name, Hash128 hash) const;
    // Atomic create-or-replace of a version. False (logged) on failure.
    bool Store(std::string_view name, Hash128 hash, ByteView bytes) const;
    std::optional<Bytes> Read(std::string_view name, Hash128 hash) const;
    bool Remove(std::string_view name, Hash128 hash) const;

private:
    std::optional<std::filesystem::path> FolderFor(std::string_view name) const;

    std::filesystem::path m_folder;
};

}  // namespace pimo::platform
