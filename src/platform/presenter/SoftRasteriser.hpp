#pragma once
// Fills the world's triangles straight into 32-bit ARGB pixels, pixel for
// pixel as SDL's software renderer fills them: corners cut to whole pixels,
// each pixel centre tested against the edges with the top-left rule,
// colours interpolated per pixel in whole numbers. Opaque triangles are
// written as SDL fills untextured ones; see-through ones are blended as SDL
// blends a white picture tinted by the corners' colours. It walks spans
// rather than testing every pixel of a triangle's box, and queues nothing.
// A whole view is filled near to far, each pixel once: what a nearer opaque
// triangle covers is skipped, see-through ones are blended last, far to near,
// where nothing opaque lies over them.
#include <cstddef>

#include <SDL.h>

namespace pimo::platform {

// Pixels to draw into: the view's top-left pixel, its size and the part of
// it that may change.
struct PixelTarget {
    Uint32* pixels = nullptr;  // ARGB8888
    int pitch = 0;             // pixels from one row to the next
    int width = 0;
    int height = 0;
    SDL_Rect clip{0, 0, 0, 0};  // inside the view

    // The surface's pixels inside `view`, clipped to the surface and to `clip` when given.
    static PixelTarget Of(SDL_Surface& surface, const SDL_Rect& view, const SDL_Rect* clip = nullptr);
    Uint32* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

class SoftRasteriser {
public:
    // Rows [y0, y1) of one flat colour, as SDL fills a rectangle.
    struct Band {
        int y0 = 0;
        int y1 = 0;
        SDL_Color color{0, 0, 0, 255};
    };

    // Fills the background bands, then the triangles (three corners each,
    // back to front) over them, into the target's clip.
    static void Draw(const PixelTarget& target, const Band* background, int bands, const SDL_Vertex* vertices,
                     std::size_t count);
    // The same into each of `clips` (boxes inside the view that do not
    // overlap) in place of the target's clip, the triangles walked once.
    static void Draw(const PixelTarget& target, const SDL_Rect* clips, std::size_t clipCount, const Band* background,
                     int bands, const SDL_Vertex* vertices, std::size_t count);

    // One triangle alone: SDL's untextured fill when opaque, else its blend
    // of a tinted white picture.
    static void FillTriangle(const PixelTarget& target, const SDL_Vertex* corners);
};

}  // namespace pimo::platform
