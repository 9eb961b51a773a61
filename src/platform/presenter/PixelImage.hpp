#pragma once
// An RGBA picture in memory: 8 bits a channel, rows from the top.
#include <cstdint>
#include <vector>

namespace pimo::platform {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

class PixelImage {
public:
    PixelImage() = default;
    // Transparent black of the given size (negative sizes count as 0).
    PixelImage(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    // width x height x 4 bytes, R G B A, rows from the top.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

    // Pixel x, y from the top-left; outside the picture reads transparent black.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace pimo::platform
