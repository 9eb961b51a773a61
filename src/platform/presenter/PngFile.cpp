#include "platform/presenter/PngFile.hpp"

#include <png.h>

#include <cstring>
#include <system_error>

#include "platform/log/Log.hpp"

namespace pimo::platform {

bool PngFile::Write(const std::filesystem::path& path, const PixelImage& image) {
    if (image.empty()) {
        Log::Error("PNG: nothing to write to " + path.string());
        return false;
    }
    std::filesystem::path partial = path;
    partial += ".partial";
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    const int ok = png_image_write_to_file(&png, partial.c_str(), 0, image.bytes().data(), 0, nullptr);
    if (!ok) {
        Log::Error("PNG: could not write " + path.string() + ": " + png.message);
        png_image_free(&png);
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        Log::Error("PNG: could not move the picture to " + path.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

std::optional<PixelImage> PngFile::Read(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Log::Warning("PNG: could not read " + path.string() + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // Larger pictures are not sprites; refuse rather than allocate without bound.
    constexpr png_uint_32 kMaxSide = 8192;
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        Log::Warning("PNG: " + path.string() + " has an unusable size");
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.bytes().data(), 0, nullptr)) {
        Log::Warning("PNG: " + path.string() + " is damaged: " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace pimo::platform
