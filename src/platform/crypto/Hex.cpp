/*
 * Turns bytes into lower-case hexadecimal text and parses such text back, two digits per byte with
 * the high half first.
 */
#include "platform/crypto/Hex.hpp"

namespace pimo::platform {

namespace {

// Returns 0 to 15 for a hex digit of either case and -1 for anything else, which Decode uses to
// refuse the text.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex::Encode(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

std::optional<Bytes> Hex::Decode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = DigitValue(text[i]);
        const int low = DigitValue(text[i + 1]);
        // Both digits are checked before they are combined, as a -1 would corrupt the byte. "4d"
        // gives 4 and 13, so (4 << 4) | 13 = 77.
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>((high << 4) | low));
    }
    return bytes;
}

}  // namespace pimo::platform
