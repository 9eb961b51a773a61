/*
 * Stores pixels in one tightly packed byte array that a bounds-checked reader and writer index by
 * the same formula.
 */
#include "platform/presenter/PixelImage.hpp"

#include <algorithm>
#include <cstddef>

namespace pimo::platform {

PixelImage::PixelImage(int width, int height)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_bytes(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4u, 0) {}

Rgba8 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // Row-major offset, four bytes a pixel: in a picture 3 wide, pixel (1, 1) starts at byte (1 *
    // 3 + 1) * 4 = 16.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4u;
    return {m_bytes[i], m_bytes[i + 1], m_bytes[i + 2], m_bytes[i + 3]};
}

void PixelImage::Set(int x, int y, Rgba8 pixel) {
    // Writes outside the picture are dropped, so callers may draw past its edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4u;
    m_bytes[i] = pixel.r;
    m_bytes[i + 1] = pixel.g;
    m_bytes[i + 2] = pixel.b;
    m_bytes[i + 3] = pixel.a;
}

}  // namespace pimo::platform
