#pragma once
// PNG files through libpng: the screenshot writer and the reader of small
// sprite pictures.
#include <filesystem>
#include <optional>

#include "platform/crypto/Bytes.hpp"
#include "platform/presenter/PixelImage.hpp"

namespace pimo::platform {

class PngFile {
public:
    // Writes an 8-bit RGBA PNG; false (and an error line) when the picture is
    // empty or the file cannot be written. The file is written beside the
    // target and renamed into place, so a failed write leaves no half file.
    static bool Write(const std::filesystem::path& path, const PixelImage& image);
    // Any PNG, converted to 8-bit RGBA; nullopt (and a warning) when the file
    // is missing or not a readable PNG.
    static std::optional<PixelImage> Read(const std::filesystem::path& path);
    // The same two in memory: an 8-bit RGBA PNG of the picture, and any PNG's
    // pixels (nullopt and a warning for bytes that are not a readable PNG).
    static std::optional<Bytes> Encode(const PixelImage& image);
    static std::optional<PixelImage> Decode(ByteView bytes);
};

}  // namespace pimo::platform
