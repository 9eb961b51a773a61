/*
 * Reads a picture's pixel size from its encoded bytes without decoding it. PNG has the size at a
 * fixed place, while JPEG needs a walk over its segments up to the frame header. Every read is
 * preceded by a length check, so cut-off or foreign data ends in nullopt.
 */
#include "platform/web/WebTexture.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace pimo::platform {

namespace {

// Most significant byte first. The caller must make sure that at + 3 is inside the view. Widening
// before the shift keeps a high top byte out of the sign bit of an int.
std::uint32_t ReadBig32(ByteView b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

std::uint32_t ReadBig16(ByteView b, std::size_t at) { return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]}; }

// The sizes end up as int, so zero and anything above INT_MAX is refused before the cast.
bool Fits(std::uint32_t width, std::uint32_t height) {
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return width > 0 && height > 0 && width <= kMax && height <= kMax;
}

std::optional<WebTexture::Size> ReadPngSize(ByteView b) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (b[i] != kSignature[i]) return std::nullopt;
    // The chunk's type follows the 8 signature bytes and a 4-byte length, hence offset 12; width
    // and height then fill bytes 16 to 23, which is where the 24-byte minimum comes from.
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    const std::uint32_t width = ReadBig32(b, 16);
    const std::uint32_t height = ReadBig32(b, 20);
    if (!Fits(width, height)) return std::nullopt;
    return WebTexture::Size{static_cast<int>(width), static_cast<int>(height)};
}

bool IsFrameMarker(std::uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps from marker to marker, with `at` on the 0xFF that opens each one, until a frame header
// gives the size.
std::optional<WebTexture::Size> ReadJpegSize(ByteView b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 1 < b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        std::uint8_t marker = b[at + 1];
        at += 2;
        if (marker == 0xFF) {  // fill byte
            // Goes back one so that this 0xFF can open the real marker: in FF FF C0 the second
            // pass reads FF C0.
            --at;
            continue;
        }
        // These markers stand alone, so the next marker follows directly.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;            // image data before a frame
        if (at + 2 > b.size()) return std::nullopt;
        const std::uint32_t length = ReadBig16(b, at);
        // The length counts its own two bytes, so less than 2 is malformed, and the segment must
        // end inside the data.
        if (length < 2 || at + length > b.size()) return std::nullopt;
        if (IsFrameMarker(marker)) {
            // Length, precision, height, width.
            if (length < 7) return std::nullopt;
            // Height comes before width. A segment starting 00 11 08 01 2C 01 90 gives height 300
            // and width 400.
            const std::uint32_t height = ReadBig16(b, at + 3);
            const std::uint32_t width = ReadBig16(b, at + 5);
            if (!Fits(width, height)) return std::nullopt;
            return WebTexture::Size{static_cast<int>(width), static_cast<int>(height)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<WebTexture::Size> WebTexture::ReadSize(ByteView bytes) {
    if (auto png = ReadPngSize(bytes)) return png;
    return ReadJpegSize(bytes);
}

std::optional<WebTexture> WebTexture::FromImage(Bytes bytes) {
    // The size must be read before the bytes are moved into the texture.
    const std::optional<Size> size = ReadSize(bytes);
    if (!size) return std::nullopt;
    return WebTexture{size->width, size->height, std::move(bytes)};
}

}  // namespace pimo::platform
