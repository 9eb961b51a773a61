#pragma once
// Draws flat shapes as SDL geometry: rounded rectangles, ellipses, rings,
// outlines, soft shadows, thick lines and star-shaped polygons, with
// vertical gradients and a one-pixel soft edge, plus the icons of
// ImageShape built from them. Shapes are given in a rect's own space (y up)
// and placed on the target by a 2D affine map. Buffers are kept between
// draws, so a frame allocates nothing once they have grown.
//
//   ShapePainter::Frame frame{...};      // local units -> target pixels
//   painter.Begin(frame);
//   painter.SoftShadow(rect, 12, 8, shadow);
//   painter.RoundedRect(rect, 12, {top, bottom, rect});
//   painter.Flush();
#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

namespace pimo::platform {

class ShapePainter {
public:
    // Local (y up) to target pixels (y down): p' = (a x + c y + tx, height - (b x + d y + ty)).
    struct Frame {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
        float height = 0.0f;  // target height, pixels
        SDL_FPoint Map(const Vector2& p) const { return {a * p.x + c * p.y + tx, height - (b * p.x + d * p.y + ty)}; }
        // Target pixels per local unit (the mean of the two axes).
        float PixelsPerUnit() const;
    };
    // A colour that runs from `bottom` at `span`'s lower edge to `top` at its upper edge.
    struct Fill {
        Color top;
        Color bottom;
        float yMin = 0.0f;
        float yMax = 0.0f;
        static Fill Flat(const Color& color) { return {color, color, 0.0f, 0.0f}; }
        static Fill Vertical(const Color& top, const Color& bottom, const UiRect& span) {
            return {top, bottom, span.yMin(), span.yMax()};
        }
        Color At(float y) const;
    };

    static constexpr int kMaxPoints = 96;  // of one outline

    // Draws straight onto `renderer`.
    explicit ShapePainter(SDL_Renderer* renderer);
    // Draws into `out`, which outlives the painter.
    explicit ShapePainter(DrawList& out);
    ~ShapePainter();
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    // Starts a batch placed by `frame`; `alpha` multiplies every colour.
    void Begin(const Frame& frame, float alpha = 1.0f);
    // Draws what was added since Begin, in the order it was added.
    void Flush();

    void RoundedRect(const UiRect& rect, float radius, const Fill& fill);
    // A band `width` wide inside the rounded rect's edge.
    void RoundedOutline(const UiRect& rect, float radius, float width, const Color& color);
    // The rounded rect in `color`, fading out over `softness` beyond its edge.
    // `hollow` leaves out the middle, for a shadow that an opaque shape covers.
    void SoftShadow(const UiRect& rect, float radius, float softness, const Color& color, bool hollow = false);
    void Ellipse(const Vector2& centre, const Vector2& radii, const Fill& fill);
    void EllipseRing(const Vector2& centre, const Vector2& radii, float width, const Color& color);
    void Line(const Vector2& from, const Vector2& to, float width, const Color& color);
    // A polygon that every point of sees its mean point (convex shapes, stars).
    void Polygon(const Vector2* points, int count, const Fill& fill);
    // An icon filling the largest centred square of `rect`, shaded from `base`.
    void Icon(ImageShape shape, const UiRect& rect, const Color& base);

    // Vertices added since Begin (for tests and the frame statistics).
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }

private:
    using Outline = std::array<Vector2, kMaxPoints>;
    struct Point {
        SDL_FPoint at;
        SDL_Color color;
    };

    int CornerSegments(float radius) const;
    // An upright rounded rect: flat bands filled as rectangles, only the
    // corners and the soft edge as triangles (far cheaper in software).
    void UprightRoundedRect(const UiRect& rect, float radius, const Fill& fill);
    int EllipseSegments(const Vector2& radii) const;
    static int RoundedRectPoints(const UiRect& rect, float radius, int segments, Outline& out);
    static int EllipsePoints(const Vector2& centre, const Vector2& radii, int segments, Outline& out);
    SDL_Color Bytes(const Color& color) const;
    int Add(const SDL_FPoint& at, SDL_Color color);
    void Triangle(int i, int j, int k);
    // A fan from the mean point, then a soft edge `feather` pixels wide.
    void FillOutline(const Outline& points, int count, const Fill& fill, float feather);
    // A band between two outlines of the same number of points.
    void Band(const Outline& outer, const Outline& inner, int count, const Color& outerColor,
              const Color& innerColor);
    // The outline pushed `pixels` outward on the target.
    void Grow(const Outline& points, int count, float pixels, Outline& out) const;

    void Coin(const Vector2& c, float r, const Color& base, bool star);
    void Gem(const Vector2& c, float r, const Color& base);
    void Gear(const Vector2& c, float r, const Color& base);
    void Trophy(const Vector2& c, float r, const Color& base);
    void Bag(const Vector2& c, float r, const Color& base);
    void Envelope(const Vector2& c, float r, const Color& base);
    void StarShape(const Vector2& c, float r, const Fill& fill);
    void Heart(const Vector2& c, float r, const Color& base);
    void Shirt(const Vector2& c, float r, const Color& base);
    void Car(const Vector2& c, float r, const Color& base);
    void Puzzle(const Vector2& c, float r, const Color& base);
    void Potion(const Vector2& c, float r, const Color& base);
    void Jar(const Vector2& c, float r, const Color& base);
    void Spool(const Vector2& c, float r, const Color& base);
    void Snowflake(const Vector2& c, float r, const Color& base);
    void Hand(const Vector2& c, float r, const Color& base);

    std::unique_ptr<DrawList> m_own;  // a direct list, when made for a renderer
    DrawList& m_out;
    Frame m_frame;
    float m_alpha = 1.0f;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace pimo::platform
