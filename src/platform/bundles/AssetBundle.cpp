/*
 * Turns the bytes of a container into a bundle whose entries are looked up by path. FromFile reads
 * a file and passes its bytes to FromBytes, which walks the header and index with Reader, checks
 * each row against the data behind it, sorts the entries by lower-case key and only then takes
 * over the buffer. Find is a binary search that relies on that order; View cuts an entry out of
 * the buffer, and LoadBytes and LoadText copy what View returns. After Unload, lookups find
 * nothing.
 */
#include "platform/bundles/AssetBundle.hpp"

#include <algorithm>
#include <string_view>

#include "platform/bundles/BundleName.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo::platform {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Orders a lower-case key against a path taken in any case.
bool KeyBeforePath(std::string_view key, std::string_view path) {
    const std::size_t n = std::min(key.size(), path.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char a = key[i];
        const char b = LowerAscii(path[i]);
        // Compared as unsigned char, as std::string's operator< does, because Find must search in
        // the same order FromBytes sorted by. With a signed char, a UTF-8 byte such as 0xC3 would
        // land before the letters.
        if (a != b) return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    }
    return key.size() < path.size();
}

bool KeyMatchesPath(std::string_view key, std::string_view path) {
    if (key.size() != path.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] != LowerAscii(path[i])) return false;
    return true;
}

// Bounds-checked little-endian reads over the container.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_bytes(bytes) {}
    // Subtracting from the size, not adding to m_at, keeps a huge n from wrapping round. left()
    // counts on m_at never passing the end, which holds because Read and Text advance only after
    // this check.
    bool Has(std::size_t n) const { return m_at <= m_bytes.size() && m_bytes.size() - m_at >= n; }
    std::size_t left() const { return m_bytes.size() - m_at; }
    std::size_t at() const { return m_at; }
    template <class T>
    std::optional<T> Read() {
        if (!Has(sizeof(T))) return std::nullopt;
        T value = 0;
        // Builds the value from the lowest byte up, whatever the host's byte order: the hex bytes
        // 34 12 read as a u16 give 0x1234.
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{m_bytes[m_at + i]} << (8 * i));
        m_at += sizeof(T);
        return value;
    }
    std::optional<std::string> Text(std::size_t n) {
        if (!Has(n)) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), n);
        m_at += n;
        return text;
    }

private:
    ByteView m_bytes;
    std::size_t m_at = 0;
};

std::unique_ptr<AssetBundle> Refuse(std::string_view why) {
    Log::Error("AssetBundle: not a sound bundle: " + std::string(why));
    return nullptr;
}

}  // namespace

bool AssetBundle::IsValidEntryPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxEntryPathLength || path.front() == '/') return false;
    for (const char c : path)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    std::size_t start = 0;
    // The <= gives a path that ends in a slash one more round: for "a/" it starts at 2, the size,
    // finds an empty part and refuses. For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(Bytes bytes) {
    // The reader only views `bytes`, so the buffer is moved into the bundle at the very end, once
    // nothing more is read through it.
    Reader reader(bytes);
    const std::optional<std::string> magic = reader.Text(kMagic.size());
    if (!magic || *magic != kMagic) return Refuse("no bundle header");
    const auto version = reader.Read<std::uint32_t>();
    if (!version || *version != kFormatVersion)
        return Refuse("format version " + (version ? std::to_string(*version) : std::string("missing")));
    const auto nameLength = reader.Read<std::uint16_t>();
    const std::optional<std::string> name = nameLength ? reader.Text(*nameLength) : std::nullopt;
    if (!name || !BundleName::IsValid(*name)) return Refuse("bad bundle name");
    const auto count = reader.Read<std::uint32_t>();
    // Each index row takes at least 19 bytes, which bounds a forged count.
    if (!count || *count > reader.left() / 19) return Refuse("bad entry count in \"" + *name + "\"");

    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_name = *name;
    bundle->m_entries.reserve(*count);
    // The offset and size of each row as stored, in the same order as m_entries. They wait here
    // until the end of the index shows where the data starts.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    spans.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto length = reader.Read<std::uint16_t>();
        std::optional<std::string> path = length ? reader.Text(*length) : std::nullopt;
        const auto offset = reader.Read<std::uint64_t>();
        const auto size = reader.Read<std::uint64_t>();
        if (!path || !offset || !size) return Refuse("index cut short in \"" + *name + "\"");
        if (!IsValidEntryPath(*path)) return Refuse("bad entry path in \"" + *name + "\"");
        std::string key = InvariantText::ToLower(*path);
        bundle->m_entries.push_back({std::move(*path), std::move(key), 0, 0});
        spans.emplace_back(*offset, *size);
    }
    const std::size_t dataStart = reader.at();
    const std::uint64_t dataSize = bytes.size() - dataStart;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [offset, size] = spans[i];
        // Testing offset first keeps the subtraction from going below zero, and no sum is formed
        // that could overflow. With 10 data bytes, offset 8 and size 3 are refused since 3 > 2,
        // while offset 10 and size 0 pass as an empty entry.
        if (offset > dataSize || size > dataSize - offset)
            return Refuse("entry \"" + bundle->m_entries[i].path + "\" lies outside \"" + *name + "\"");
        bundle->m_entries[i].offset = dataStart + static_cast<std::size_t>(offset);
        bundle->m_entries[i].size = static_cast<std::size_t>(size);
    }
    // Sorting has to wait until the spans are matched by index above. It also puts equal keys side
    // by side, so comparing neighbours finds paths that differ only in case, such as "A.txt" and
    // "a.txt".
    std::sort(bundle->m_entries.begin(), bundle->m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    const auto twin = std::adjacent_find(bundle->m_entries.begin(), bundle->m_entries.end(),
                                         [](const Entry& a, const Entry& b) { return a.key == b.key; });
    if (twin != bundle->m_entries.end()) return Refuse("entry \"" + twin->path + "\" given twice in \"" + *name + "\"");
    bundle->m_data = std::move(bytes);
    return bundle;
}

std::unique_ptr<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = DataFolder::ReadFile(file, WebRequest::kMaxBodyBytes);
    if (!bytes) {
        Log::Error("AssetBundle: cannot read \"" + file.string() + "\"");
        return nullptr;
    }
    return FromBytes(Bytes(bytes->begin(), bytes->end()));
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view path) const {
    if (!m_loaded) return nullptr;
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), path,
                                        [](const Entry& entry, std::string_view p) { return KeyBeforePath(entry.key, p); });
    // lower_bound gives the first key not before the path, which may be a different one, so
    // equality is checked separately.
    if (found == m_entries.end() || !KeyMatchesPath(found->key, path)) return nullptr;
    return &*found;
}

bool AssetBundle::Contains(std::string_view path) const { return Find(path) != nullptr; }

std::optional<ByteView> AssetBundle::View(std::string_view path) const {
    const Entry* entry = Find(path);
    if (entry == nullptr) {
        Log::Warning("AssetBundle \"" + m_name + "\": " + (m_loaded ? "no entry \"" : "unloaded, no entry \"") +
                     std::string(path) + "\"");
        return std::nullopt;
    }
    // FromBytes checked the range, so the cut needs no test here. The view shares m_data's memory
    // and dangles after Unload.
    return ByteView(m_data).subspan(entry->offset, entry->size);
}

std::optional<Bytes> AssetBundle::LoadBytes(std::string_view path) const {
    const std::optional<ByteView> view = View(path);
    if (!view) return std::nullopt;
    return Bytes(view->begin(), view->end());
}

std::optional<std::string> AssetBundle::LoadText(std::string_view path) const {
    const std::optional<ByteView> view = View(path);
    if (!view) return std::nullopt;
    return std::string(view->begin(), view->end());
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_loaded) return names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.path);
    return names;
}

void AssetBundle::Unload() {
    m_loaded = false;
    m_entries.clear();
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    Bytes().swap(m_data);
}

}  // namespace pimo::platform
