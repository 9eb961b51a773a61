/*
 * Collects entries in memory and writes them out as one container. Add checks each path and keeps
 * the entry with its lower-case key; Finish checks the bundle name, then writes the header, the
 * index and the data in that order. It leaves the entries untouched, so it can be called again
 * after further Adds.
 */
#include "platform/bundles/AssetBundleWriter.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/InvariantText.hpp"

namespace pimo::platform {

namespace {

template <class T>
void PutLittle(Bytes& out, T value) {
    // The type of the argument sets how many bytes are written, so the casts at the calls are part
    // of the format.
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, const std::string& text) {
    // Add limits entry paths to 1024 bytes, well within the 16-bit length.
    PutLittle(out, static_cast<std::uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

AssetBundleWriter::AssetBundleWriter(std::string bundleName) : m_name(std::move(bundleName)) {}

bool AssetBundleWriter::Add(std::string path, Bytes bytes) {
    if (!AssetBundle::IsValidEntryPath(path)) {
        Log::Error("AssetBundleWriter: refused entry path \"" + path + "\"");
        return false;
    }
    std::string key = InvariantText::ToLower(path);
    if (std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; })) {
        Log::Error("AssetBundleWriter: \"" + path + "\" is already in \"" + m_name + "\" (paths match in any case)");
        return false;
    }
    m_entries.push_back({std::move(path), std::move(key), std::move(bytes)});
    return true;
}

std::optional<Bytes> AssetBundleWriter::Finish() const {
    if (!BundleName::IsValid(m_name)) {
        Log::Error("AssetBundleWriter: \"" + m_name + "\" is not a bundle name (lower-case a-z, 0-9, _ - .)");
        return std::nullopt;
    }
    // For the name "config" and one entry "a.csv" of 10 bytes this is 8 + 4 + 2 + 6 + 4 = 24, plus
    // 2 + 5 + 16 + 10 = 33, so 57 in all.
    std::size_t total = AssetBundle::kMagic.size() + 4 + 2 + m_name.size() + 4;
    for (const Entry& entry : m_entries) total += 2 + entry.path.size() + 16 + entry.bytes.size();
    Bytes out;
    out.reserve(total);
    out.insert(out.end(), AssetBundle::kMagic.begin(), AssetBundle::kMagic.end());
    PutLittle(out, AssetBundle::kFormatVersion);
    PutText(out, m_name);
    PutLittle(out, static_cast<std::uint32_t>(m_entries.size()));
    // Counts from the start of the data: entries of 10, 0 and 5 bytes get the offsets 0, 10 and
    // 10. The data loop below must keep the same order.
    std::uint64_t offset = 0;
    for (const Entry& entry : m_entries) {
        PutText(out, entry.path);
        PutLittle(out, offset);
        PutLittle(out, static_cast<std::uint64_t>(entry.bytes.size()));
        offset += entry.bytes.size();
    }
    for (const Entry& entry : m_entries) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    return out;
}

}  // namespace pimo::platform
