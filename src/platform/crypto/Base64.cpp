/*
 * Converts bytes to Base64 text and back in two variants that share one encoder and one decoder.
 * The variants differ only in the alphabet passed in and in the padding, which the standard Encode
 * adds and Decode strips before the shared decoder runs. Decoding looks each character up in a
 * table built once per alphabet and gives up at the first bad one.
 */
#include "platform/crypto/Base64.hpp"

#include <array>

#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {

namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(ByteView bytes, const char* alphabet, bool pad) {
    std::string text;
    // Rounds up to whole groups of four characters: 4 bytes reserve (4 + 2) / 3 * 4 = 8. Without
    // padding this is slightly more than needed.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit indexes from the top: 0x4D 0x61 0x6E gives
        // 19, 22, 5, 46, which is "TWFu".
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(alphabet[(group >> 6) & 63]);
        text.push_back(alphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte needs two symbols, the second filled up with four zero bits: 0x4D gives 19
    // and 16, so "TQ", or "TQ==" with padding.
    if (rest == 1) {
        const std::uint32_t group = bytes[i] << 16;
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        if (pad) text.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(alphabet[(group >> 6) & 63]);
        if (pad) text.push_back('=');
    }
    return text;
}

std::array<std::int8_t, 256> MakeTable(const char* alphabet) {
    std::array<std::int8_t, 256> table{};
    // Every character outside the alphabet, '=' included, stays at -1, which the decoder takes as
    // a refusal.
    table.fill(-1);
    for (int v = 0; v < 64; ++v) table[static_cast<unsigned char>(alphabet[v])] = static_cast<std::int8_t>(v);
    return table;
}

// Decodes unpadded symbols; `symbols` excludes any padding.
std::optional<Bytes> DecodeSymbols(std::string_view symbols, const std::array<std::int8_t, 256>& table) {
    // A single leftover symbol carries only 6 bits, too few for a byte, so no encoder output has
    // this length.
    if (symbols.size() % 4 == 1) return std::nullopt;
    Bytes bytes;
    bytes.reserve(symbols.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int count = 0;
    for (char c : symbols) {
        const std::int8_t v = table[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        // Two symbols hold 12 bits, of which the low 4 are filler. "TQ" gives 1232, whose low bits
        // are zero, and 1232 >> 4 is 0x4D; "TR" gives 1233 and is refused, so each byte sequence
        // has just one accepted text.
        if (group & 0x0F) return std::nullopt;  // spare bits must be zero
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (count == 3) {
        // Three symbols hold 18 bits: two bytes and 2 filler bits.
        if (group & 0x03) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) { return EncodeWith(bytes, kStandard, true); }

std::string Base64::Encode(std::string_view text) { return Encode(TextBytes::View(text)); }

std::optional<Bytes> Base64::Decode(std::string_view text) {
    static const auto table = MakeTable(kStandard);
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two trailing '=' are removed. A third one, or one further inside, stays in the text
    // and is refused by the table lookup.
    if (!text.empty() && text.back() == '=') padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    return DecodeSymbols(text.substr(0, text.size() - padding), table);
}

std::string Base64::EncodeUrl(ByteView bytes) { return EncodeWith(bytes, kUrlSafe, false); }

std::string Base64::EncodeUrl(std::string_view text) { return EncodeUrl(TextBytes::View(text)); }

std::optional<Bytes> Base64::DecodeUrl(std::string_view text) {
    static const auto table = MakeTable(kUrlSafe);
    return DecodeSymbols(text, table);
}

}  // namespace pimo::platform
