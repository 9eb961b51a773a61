#pragma once
// A loaded content bundle: named entries of data (texts, tables, pictures,
// templates as data files) read from our own container, never code.
//
// Container, little-endian throughout:
//   "PIMOBNDL"                 8-byte magic
//   u32 version                kFormatVersion
//   u16 n, n bytes             the bundle name (see BundleName)
//   u32 count                  number of entries
//   count x { u16 n, n bytes   entry path, UTF-8, "/"-separated
//             u64 offset       from the start of the data
//             u64 size }
//   data                       the entries' bytes
//
// Entry paths match in any ASCII case ("Assets/x.csv" finds "assets/X.csv").
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class AssetBundle {
public:
    static constexpr std::string_view kMagic = "PIMOBNDL";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kMaxEntryPathLength = 1024;

    // The bundle in `bytes`; nullptr (logged) when they are not a sound bundle.
    static std::unique_ptr<AssetBundle> FromBytes(Bytes bytes);
    static std::unique_ptr<AssetBundle> FromFile(const std::filesystem::path& file);

    // Relative, "/"-separated, no empty, "." or ".." part, no backslash or control character.
    static bool IsValidEntryPath(std::string_view path);

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }

    bool Contains(std::string_view path) const;
    // The entry's bytes, valid while the bundle is loaded; nullopt (logged) when missing.
    std::optional<ByteView> View(std::string_view path) const;
    std::optional<Bytes> LoadBytes(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    // Entry paths as stored, in path order.
    std::vector<std::string> GetAllAssetNames() const;
    std::size_t entryCount() const { return m_entries.size(); }

    // The whole container as loaded (what the version hash is taken over).
    ByteView data() const { return m_data; }

    // Drops the data. What was loaded from the bundle is the caller's copy
    // and stays; later loads find nothing.
    void Unload();

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

private:
    struct Entry {
        std::string path;  // as stored
        std::string key;   // lower-case, for lookups
        std::size_t offset = 0;  // into m_data
        std::size_t size = 0;
    };

    AssetBundle() = default;
    const Entry* Find(std::string_view path) const;

    std::string m_name;
    Bytes m_data;
    std::vector<Entry> m_entries;  // sorted by key
    bool m_loaded = true;
};

}  // namespace pimo::platform
