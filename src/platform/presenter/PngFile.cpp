/*
 * Converts between PixelImage and PNG data through libpng's simplified API, on disk or in memory.
 * Both readers begin a read from their own source and hand the open png_image to one shared
 * function, which checks the size, allocates the picture and finishes the read. Each call uses a
 * zeroed png_image of its own, so no state is shared between calls. Failures come back as false or
 * nullopt.
 */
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
    // Appends to the full name, so "a.png" is written as "a.png.partial" in the same directory,
    // which keeps the rename within one filesystem.
    partial += ".partial";
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, which is how PixelImage stores them.
    const int ok = png_image_write_to_file(&png, partial.c_str(), 0, image.bytes().data(), 0, nullptr);
    if (!ok) {
        Log::Error("PNG: could not write " + path.string() + ": " + png.message);
        png_image_free(&png);
        std::error_code ignored;
        // The error_code overload does not throw, so a partial file that was never created is no
        // problem here.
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

namespace {

// Reads the pixels of a begun read, refusing sizes no sprite has.
std::optional<PixelImage> FinishRead(png_image& png, const std::string& what) {
    // Larger pictures are not sprites; refuse rather than allocate without bound.
    constexpr png_uint_32 kMaxSide = 8192;
    // Only the header has been read so far, so the size is checked before any pixel memory is
    // taken. At the limit a picture needs 8192 * 8192 * 4 bytes, which is 256 MiB.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        Log::Warning("PNG: " + what + " has an unusable size");
        png_image_free(&png);
        return std::nullopt;
    }
    // Set between begin and finish, this makes libpng convert palette, grey or 16-bit input to the
    // four bytes a pixel that the buffer is sized for.
    png.format = PNG_FORMAT_RGBA;
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.bytes().data(), 0, nullptr)) {
        Log::Warning("PNG: " + what + " is damaged: " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<PixelImage> PngFile::Read(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Log::Warning("PNG: could not read " + path.string() + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return FinishRead(png, path.string());
}

std::optional<PixelImage> PngFile::Decode(ByteView bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Empty input skips libpng, which leaves png.message blank, so the warning adds the message
    // only when there were bytes.
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Log::Warning(std::string("PNG: the picture in memory does not read") + (bytes.empty() ? "" : ": ") +
                     (bytes.empty() ? "" : png.message));
        png_image_free(&png);
        return std::nullopt;
    }
    return FinishRead(png, "the picture in memory");
}

std::optional<Bytes> PngFile::Encode(const PixelImage& image) {
    if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports in size how many bytes the PNG
    // needs.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes().data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    Bytes out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.bytes().data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // The second call sets size to the bytes really written, so the buffer is trimmed to exactly
    // the PNG.
    out.resize(size);
    return out;
}

}  // namespace pimo::platform
