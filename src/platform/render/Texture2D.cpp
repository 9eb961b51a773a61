/*
 * Describes a picture whose size and format are set at construction and whose pixels arrive later
 * in one block. LoadRawTextureData() checks the block against both, so the stored bytes are either
 * absent or exactly the expected count.
 */
#include "platform/render/Texture2D.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"

namespace pimo::platform {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name)), m_width(std::max(0, width)), m_height(std::max(0, height)), m_format(format) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
    return std::make_shared<Texture2D>(width, height, format, std::move(name));
}

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            return 4;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::Alpha8:
            return 1;
    }
    // Reached just by a value outside the enum.
    return 4;
}

bool Texture2D::LoadRawTextureData(std::vector<std::uint8_t> bytes) {
    // Widened before multiplying, so large sizes do not overflow int. A 4 x 2 RGB24 picture
    // expects 24 bytes; one of zero width accepts only an empty block.
    const std::size_t expected =
        static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * BytesPerPixel(m_format);
    if (bytes.size() != expected) {
        Log::Warning("Texture2D \"" + name() + "\": " + std::to_string(bytes.size()) + " bytes of pixels, " +
                     std::to_string(expected) + " expected");
        return false;
    }
    m_pixels = std::move(bytes);
    return true;
}

}  // namespace pimo::platform
