#pragma once
// A picture record: a size, a pixel format and, optionally, its pixel bytes
// (rows from the bottom). Headless nothing samples it; a name and a size are
// often all there is (a texture named in a material).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.hpp"

namespace pimo::platform {

enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };

class Texture2D final : public Texture {
public:
    // Negative sizes count as 0 (a record without pixels).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, std::string name = {});
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             std::string name = {});

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    TextureFormat format() const { return m_format; }
    static int BytesPerPixel(TextureFormat format);

    bool hasPixels() const { return !m_pixels.empty(); }
    const std::vector<std::uint8_t>& rawData() const { return m_pixels; }
    // Takes width x height x bytes-per-pixel bytes; another count is refused
    // with a warning and keeps the old pixels.
    bool LoadRawTextureData(std::vector<std::uint8_t> bytes);

private:
    int m_width;
    int m_height;
    TextureFormat m_format;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace pimo::platform
