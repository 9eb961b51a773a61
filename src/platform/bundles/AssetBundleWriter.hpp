#pragma once
// Builds the bytes of a bundle container (the format AssetBundle reads).
// Entries keep the order they were added in; the reader's lookups do not
// depend on it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName);

    // False (logged) for an invalid path or one already added in any case.
    bool Add(std::string path, Bytes bytes);
    std::size_t size() const { return m_entries.size(); }

    // The container; nullopt (logged) when the bundle name is invalid.
    std::optional<Bytes> Finish() const;

private:
    struct Entry {
        std::string path;
        std::string key;  // lower-case
        Bytes bytes;
    };
    std::string m_name;
    std::vector<Entry> m_entries;
};

}  // namespace pimo::platform
