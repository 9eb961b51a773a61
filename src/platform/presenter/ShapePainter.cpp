/*
 * Turns shapes and icons into coloured triangles for a DrawList. Begin sets the frame and opacity
 * and empties the queue, the shape calls add vertices and indices to it, and Flush sends them on
 * as one batch, so shapes not flushed before the next Begin are lost. Outlines are built in local
 * units with y up, then mapped to target pixels, where soft edges are added. Rounded rects in an
 * unrotated frame take a shortcut: they flush the queue and draw plain boxes straight to the list.
 * Icons are stacks of these basic shapes, so the order of calls decides what covers what.
 */
#include "platform/presenter/ShapePainter.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
// Counted in target pixels. Code that builds its fade in local units divides this by PixelsPerUnit
// first.
constexpr float kEdgePixels = 1.0f;  // the soft edge of every shape

// Alpha is left alone, so shading never changes how see-through a shape is. Applied twice it
// leaves about 46% of the brightness.
Color Dark(const Color& c) { return {c.r * 0.68f, c.g * 0.68f, c.b * 0.68f, c.a}; }
// WithAlpha puts the original alpha back after the blend towards white.
Color Light(const Color& c) { return Color::Lerp(c, Color::White, 0.45f).WithAlpha(c.a); }

}  // namespace

// The mean length of the pairs (a, b) and (c, d): (3, 4) and (0, 5) give 5. A rotation leaves it
// unchanged; with uneven scaling it is a compromise between the two axes.
float ShapePainter::Frame::PixelsPerUnit() const {
    return 0.5f * (std::sqrt(a * a + b * b) + std::sqrt(c * c + d * d));
}

Color ShapePainter::Fill::At(float y) const {
    // An empty range means a single colour, and the check also keeps the division below from
    // dividing by zero.
    if (yMax <= yMin) return top;
    return Color::Lerp(bottom, top, (y - yMin) / (yMax - yMin));
}

// m_out refers to the list m_own holds, so m_own has to be initialised first; that order comes
// from the class declaration, not from this line.
ShapePainter::ShapePainter(SDL_Renderer* renderer)
    : m_own(std::make_unique<DrawList>(renderer)), m_out(*m_own) {
    m_vertices.reserve(2048);
    // Three times the vertex room. Both vectors are cleared and not freed, so the room lasts from
    // frame to frame.
    m_indices.reserve(6144);
}

// The list is borrowed and must outlive the painter.
ShapePainter::ShapePainter(DrawList& out) : m_out(out) {
    m_vertices.reserve(2048);
    m_indices.reserve(6144);
}

// Nothing is flushed here; shapes still queued are dropped.
ShapePainter::~ShapePainter() = default;

// Drops whatever is still queued, so Flush has to come before the next Begin.
void ShapePainter::Begin(const Frame& frame, float alpha) {
    m_frame = frame;
    m_alpha = alpha;
    m_vertices.clear();
    m_indices.clear();
}

void ShapePainter::Flush() {
    if (m_indices.empty()) return;
    bool opaque = true;
    // One see-through vertex makes the whole batch blend. Soft edges end in clear vertices, so any
    // batch that holds one is blended.
    for (const SDL_Vertex& v : m_vertices) opaque = opaque && v.color.a == 255;
    // Opaque batches skip blending, which the software renderer does per pixel.
    m_out.Geometry(nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                   static_cast<int>(m_indices.size()), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m_vertices.clear();
    m_indices.clear();
}

SDL_Color ShapePainter::Bytes(const Color& c) const {
    // Clamping comes before the conversion, since a value past 255 would not fit the byte. The
    // painter's opacity scales alpha only: 0.5 at opacity 0.5 becomes 64.
    const auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * m_alpha)};
}

// The returned index counts from the start of the current batch, so it is worthless after a Flush.
int ShapePainter::Add(const SDL_FPoint& at, SDL_Color color) {
    m_vertices.push_back({at, color, {0.0f, 0.0f}});
    return static_cast<int>(m_vertices.size()) - 1;
}

void ShapePainter::Triangle(int i, int j, int k) {
    m_indices.push_back(i);
    m_indices.push_back(j);
    m_indices.push_back(k);
}

// About one segment for every three pixels of radius, so 20 pixels give 7. The cap of 16 bounds a
// rounded rect at 4 * 17 = 68 points, which an Outline must be able to hold.
int ShapePainter::CornerSegments(float radius) const {
    const float pixels = radius * m_frame.PixelsPerUnit();
    return std::clamp(static_cast<int>(std::ceil(pixels / 3.0f)), 1, 16);
}

// A larger radius of 50 pixels gives 40 segments. The lower bound keeps small ellipses round, and
// the upper one keeps the points within an Outline.
int ShapePainter::EllipseSegments(const Vector2& radii) const {
    const float pixels = std::max(radii.x, radii.y) * m_frame.PixelsPerUnit();
    return std::clamp(static_cast<int>(std::ceil(pixels * 0.8f)), 12, kMaxPoints - 4);
}

// Writes 4 * (segments + 1) points whatever the radius. With radius 0 each corner repeats a single
// point, so two outlines made with equal segments always pair up point by point, as Band needs.
int ShapePainter::RoundedRectPoints(const UiRect& rect, float radius, int segments, Outline& out) {
    // A larger radius would make opposite corners overlap.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(rect.width, rect.height));
    // Corners counter-clockwise from the bottom-right, each arc a quarter turn.
    const Vector2 centres[4] = {{rect.xMax() - radius, rect.yMin() + radius},
                                {rect.xMax() - radius, rect.yMax() - radius},
                                {rect.xMin() + radius, rect.yMax() - radius},
                                {rect.xMin() + radius, rect.yMin() + radius}};
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at -90, 0, 90 and 180 degrees, with y up.
        const float start = -0.5f * kPi + corner * 0.5f * kPi;
        // Both ends of each arc are included; the straight sides are simply the jumps between
        // corners.
        for (int s = 0; s <= segments; ++s) {
            const float angle = start + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            out[static_cast<std::size_t>(n++)] = centres[corner] + radius * Vector2(std::cos(angle), std::sin(angle));
        }
    }
    return n;
}

int ShapePainter::EllipsePoints(const Vector2& centre, const Vector2& radii, int segments, Outline& out) {
    // Stops one short of the full turn, since the last point would repeat the first. Radii of zero
    // are allowed and put all the points on the centre.
    for (int s = 0; s < segments; ++s) {
        const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        out[static_cast<std::size_t>(s)] = centre + Vector2(radii.x * std::cos(angle), radii.y * std::sin(angle));
    }
    return segments;
}

// Draws a fan from the mean of the points, so each corner must be visible from that mean: convex
// shapes and regular stars work, deeply bent ones would spill over their outline. The soft edge is
// added on the target, so its width does not depend on the frame's scale.
void ShapePainter::FillOutline(const Outline& points, int count, const Fill& fill, float feather) {
    if (count < 3) return;
    Vector2 mean(0.0f);
    for (int i = 0; i < count; ++i) mean += points[static_cast<std::size_t>(i)];
    mean /= static_cast<float>(count);
    const int first = static_cast<int>(m_vertices.size());
    // The centre sits at `first` and the outline follows from first + 1; the index sums below rely
    // on that layout.
    const int centre = Add(m_frame.Map(mean), Bytes(fill.At(mean.y)));
    for (int i = 0; i < count; ++i) {
        const Vector2& p = points[static_cast<std::size_t>(i)];
        Add(m_frame.Map(p), Bytes(fill.At(p.y)));
    }
    // The modulo closes the fan from the last point back to the first.
    for (int i = 0; i < count; ++i) Triangle(centre, first + 1 + i, first + 1 + (i + 1) % count);
    if (feather <= 0.0f) return;

    // The soft edge: each corner pushed outward on the target, faded to clear.
    std::array<SDL_FPoint, kMaxPoints> ring;
    // Twice the signed area of the mapped outline. Only the sign is used: a frame that mirrors the
    // shape reverses its direction, and the sign keeps the normals pointing outward either way.
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& p = m_vertices[static_cast<std::size_t>(first + 1 + i)].position;
        const SDL_FPoint& q = m_vertices[static_cast<std::size_t>(first + 1 + (i + 1) % count)].position;
        area += p.x * q.y - q.x * p.y;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    // Adding count before the second modulo makes negative indices wrap, so at(-1) is the last
    // point.
    auto at = [&](int i) { return m_vertices[static_cast<std::size_t>(first + 1 + ((i % count) + count) % count)].position; };
    auto normal = [&](const SDL_FPoint& p, const SDL_FPoint& q, Vector2& n) {
        const Vector2 d(q.x - p.x, q.y - p.y);
        const float length = glm::length(d);
        // Points that coincide have no direction. The function says so and leaves `n` untouched.
        if (length < 1e-4f) return false;
        n = side * Vector2(d.y, -d.x) / length;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint p = at(i);
        Vector2 before(0.0f);
        Vector2 after(0.0f);
        bool hasBefore = false;
        bool hasAfter = false;
        // Walks past repeated points to the nearest real edge on each side. Such repeats occur
        // where two arcs meet, as at the ends of a pill shape.
        for (int k = 1; k < count && !hasBefore; ++k) hasBefore = normal(at(i - k), p, before);
        for (int k = 1; k < count && !hasAfter; ++k) hasAfter = normal(p, at(i + k), after);
        if (!hasBefore) before = after;
        if (!hasAfter) after = before;
        Vector2 miter = before + after;
        const float length = glm::length(miter);
        // Two edges that fold straight back cancel out; the normal of the first one is then used
        // instead of dividing by almost zero.
        miter = length > 1e-4f ? miter / length : before;
        // The corner must move further than the edges for the fade to stay equally wide: at a
        // right angle the dot product is 0.71 and the reach 1.41 times the feather. The floor of
        // 0.5 limits it to twice the feather, so sharp tips grow no long spikes.
        const float reach = feather / std::max(glm::dot(miter, before), 0.5f);
        ring[static_cast<std::size_t>(i)] = {p.x + miter.x * reach, p.y + miter.y * reach};
    }
    const int outer = static_cast<int>(m_vertices.size());
    for (int i = 0; i < count; ++i) {
        SDL_Color c = m_vertices[static_cast<std::size_t>(first + 1 + i)].color;
        // Only alpha goes to zero. Keeping the colour stops the edge from turning dark as it
        // fades.
        c.a = 0;
        Add(ring[static_cast<std::size_t>(i)], c);
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        Triangle(first + 1 + i, outer + i, outer + j);
        Triangle(first + 1 + i, outer + j, first + 1 + j);
    }
}

// Joins two outlines with a strip of quads, blending from one colour to the other across it. Point
// i of one outline is tied to point i of the other, so both must have `count` points, start at the
// same place and run the same way round.
void ShapePainter::Band(const Outline& outer, const Outline& inner, int count, const Color& outerColor,
                        const Color& innerColor) {
    const int first = static_cast<int>(m_vertices.size());
    const SDL_Color o = Bytes(outerColor);
    const SDL_Color in = Bytes(innerColor);
    for (int i = 0; i < count; ++i) {
        // The outlines are interleaved: outer points on even offsets from `first`, inner ones on
        // odd offsets.
        Add(m_frame.Map(outer[static_cast<std::size_t>(i)]), o);
        Add(m_frame.Map(inner[static_cast<std::size_t>(i)]), in);
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        Triangle(first + 2 * i, first + 2 * j, first + 2 * j + 1);
        Triangle(first + 2 * i, first + 2 * j + 1, first + 2 * i + 1);
    }
}

// Works in target pixels and needs a frame without rotation or skew, which RoundedRect checks.
// Boxes cover most of the area, and only the corners and the soft edge need triangles.
void ShapePainter::UprightRoundedRect(const UiRect& rect, float radius, const Fill& fill) {
    const SDL_FPoint lo = m_frame.Map(rect.min());
    const SDL_FPoint hi = m_frame.Map(rect.max());
    // Snapped to whole pixels, so the rectangles and the corners meet exactly.
    const float x0 = std::round(std::min(lo.x, hi.x));
    const float x1 = std::round(std::max(lo.x, hi.x));
    const float y0 = std::round(std::min(lo.y, hi.y));  // top
    const float y1 = std::round(std::max(lo.y, hi.y));
    // Rounding can leave nothing: a rect from 10.1 to 10.4 starts and ends at 10 and is not drawn.
    // Past this point the height is not zero, which colourAt divides by.
    if (x1 <= x0 || y1 <= y0) return;
    // A whole number of pixels, at most half the shorter side rounded down, so 15 pixels allow a
    // radius of 7.
    const float r = std::clamp(std::round(radius * m_frame.PixelsPerUnit()), 0.0f, std::floor(0.5f * std::min(x1 - x0, y1 - y0)));
    const bool flipped = lo.y < hi.y;  // the local y axis points down the target
    // The gradient is defined along local y, so the ends trade places when that axis points down
    // the target.
    const Color top = fill.At(flipped ? rect.yMin() : rect.yMax());
    const Color bottom = fill.At(flipped ? rect.yMax() : rect.yMin());
    const auto colourAt = [&](float y) { return Color::Lerp(top, bottom, (y - y0) / (y1 - y0)); };
    const bool flat = top == bottom;

    // What was queued before lies below: draw it first.
    Flush();
    const auto bands = [&](float left, float right, float from, float to) {
        if (right <= left || to <= from) return;
        // A gradient is cut into strips four pixels high, each in the colour of its middle; a
        // height of 10 gives strips of 4, 4 and 2. A single colour needs just one box.
        const float step = flat ? to - from : 4.0f;
        for (float y = from; y < to; y += step) {
            const float h = std::min(step, to - y);
            const SDL_Color c = Bytes(colourAt(y + 0.5f * h));
            const SDL_FRect box{left, y, right - left, h};
            m_out.Fill(box, c, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
    };
    // The full-width middle, then the parts above and below it between the corners. The three do
    // not overlap, so a see-through fill is not blended twice.
    bands(x0, x1, y0 + r, y1 - r);
    bands(x0 + r, x1 - r, y0, y0 + r);
    bands(x0 + r, x1 - r, y1 - r, y1);
    // Square corners are done: the boxes are already in the list and nothing is queued.
    if (r <= 0.0f) return;

    // The four corners as fans, and the outline they make for the soft edge.
    const int segments = std::clamp(static_cast<int>(std::ceil(r / 3.0f)), 1, 16);
    // Bottom-right, top-right, top-left, bottom-left as seen on the target; the soft edge below
    // finds its centre again by this order.
    const SDL_FPoint centres[4] = {{x1 - r, y1 - r}, {x1 - r, y0 + r}, {x0 + r, y0 + r}, {x0 + r, y1 - r}};
    std::array<SDL_FPoint, kMaxPoints> outline;
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        // Screen y runs down: from the bottom-right corner, anticlockwise as seen.
        const float start = 0.5f * kPi - corner * 0.5f * kPi;
        const SDL_FPoint c = centres[corner];
        // Each corner is its own fan round the arc's centre, which touches the corners of the
        // boxes drawn above.
        const int hub = Add(c, Bytes(colourAt(c.y)));
        int previous = -1;
        for (int k = 0; k <= segments; ++k) {
            const float angle = start - 0.5f * kPi * static_cast<float>(k) / static_cast<float>(segments);
            const SDL_FPoint p{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
            outline[static_cast<std::size_t>(n++)] = p;
            const int at = Add(p, Bytes(colourAt(p.y)));
            if (previous >= 0) Triangle(hub, previous, at);
            previous = at;
        }
    }
    // The soft edge: the outline pushed a pixel outward, faded to clear.
    const int first = static_cast<int>(m_vertices.size());
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint p = outline[static_cast<std::size_t>(i)];
        // Each corner gave segments + 1 points in a row: with 3 segments, points 0 to 3 belong to
        // the first corner and 4 to 7 to the second.
        const int corner = i / (segments + 1);
        const SDL_FPoint c = centres[corner];
        // The direction away from the arc's centre is already the outward normal, so no corner
        // joint has to be worked out. The arc ends on either side of a straight edge share one
        // direction, which keeps the fade even along it.
        const float dx = p.x - c.x;
        const float dy = p.y - c.y;
        const float length = std::max(std::sqrt(dx * dx + dy * dy), 1e-4f);
        SDL_Color inner = Bytes(colourAt(p.y));
        SDL_Color outer = inner;
        outer.a = 0;
        Add(p, inner);
        Add({p.x + dx / length * kEdgePixels, p.y + dy / length * kEdgePixels}, outer);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Triangle(first + 2 * i, first + 2 * i + 1, first + 2 * j + 1);
        Triangle(first + 2 * i, first + 2 * j + 1, first + 2 * j);
    }
    // Sends the corners off at once, so the queue is empty again for the shapes that follow.
    Flush();
}

void ShapePainter::RoundedRect(const UiRect& rect, float radius, const Fill& fill) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    // The comparison with zero is exact: any rotation or skew, however small, goes through the
    // general outline instead.
    if (m_frame.b == 0.0f && m_frame.c == 0.0f) {
        UprightRoundedRect(rect, radius, fill);
        return;
    }
    Outline points;
    // Zero points stands for square corners, which get four plain points below.
    const int n = radius > 0.0f ? RoundedRectPoints(rect, radius, CornerSegments(radius), points) : 0;
    if (n == 0) {
        points = {Vector2(rect.xMax(), rect.yMin()), rect.max(), Vector2(rect.xMin(), rect.yMax()), rect.min()};
    }
    // Straight edges of an upright rect land on whole pixels and need no soft edge.
    const bool upright = radius <= 0.0f && m_frame.b == 0.0f && m_frame.c == 0.0f;
    FillOutline(points, n == 0 ? 4 : n, fill, upright ? 0.0f : kEdgePixels);
}

// The border lies inside the rect; only the one-pixel fade reaches beyond it.
void ShapePainter::RoundedOutline(const UiRect& rect, float radius, float width, const Color& color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || width <= 0.0f) return;
    // A border wider than half the shorter side would turn the inner rect inside out.
    width = std::min(width, 0.5f * std::min(rect.width, rect.height));
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(rect.width, rect.height));
    // One segment count serves the outer, inner and fade outlines, so their points match up in
    // Band.
    const int segments = CornerSegments(std::max(radius, 1.0f));
    Outline outer;
    Outline inner;
    const int n = RoundedRectPoints(rect, radius, segments, outer);
    const UiRect inset{rect.x + width, rect.y + width, rect.width - 2.0f * width, rect.height - 2.0f * width};
    // Taking the width off the radius keeps the two arcs round the same centre, so the border is
    // equally thick in the corners: radius 12 and width 4 give 8 inside. Where the width exceeds
    // the radius, the inner corners are square.
    RoundedRectPoints(inset, std::max(radius - width, 0.0f), segments, inner);
    Band(outer, inner, n, color, color);
    // Soft outer edge: a thin faded band outside.
    Outline fade;
    // One target pixel in local units; the lower limit avoids dividing by zero when the frame is
    // scaled to nothing.
    const float grow = kEdgePixels / std::max(m_frame.PixelsPerUnit(), 1e-3f);
    RoundedRectPoints({rect.x - grow, rect.y - grow, rect.width + 2.0f * grow, rect.height + 2.0f * grow},
                      radius + grow, segments, fade);
    Band(fade, outer, n, color.WithAlpha(0.0f), color);
}

void ShapePainter::SoftShadow(const UiRect& rect, float radius, float softness, const Color& color, bool hollow) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(rect.width, rect.height));
    // At least one pixel, so even a hard shadow has a smooth edge.
    softness = std::max(softness, kEdgePixels / std::max(m_frame.PixelsPerUnit(), 1e-3f));
    // The core shrinks by half the softness, so the blur centres on the edge.
    const float in = std::min(0.5f * softness, 0.5f * std::min(rect.width, rect.height) - 0.01f);
    const UiRect core{rect.x + in, rect.y + in, rect.width - 2.0f * in, rect.height - 2.0f * in};
    const float coreRadius = std::max(radius - in, 0.0f);
    const int segments = CornerSegments(radius + softness);
    Outline inner;
    Outline outer;
    const int n = RoundedRectPoints(core, coreRadius, segments, inner);
    RoundedRectPoints({core.x - softness, core.y - softness, core.width + 2.0f * softness,
                       core.height + 2.0f * softness},
                      coreRadius + softness, segments, outer);
    // A hollow shadow leaves the core out and draws just the fading band.
    if (!hollow) FillOutline(inner, n, Fill::Flat(color), 0.0f);
    Band(outer, inner, n, color.WithAlpha(0.0f), color);
}

void ShapePainter::Ellipse(const Vector2& centre, const Vector2& radii, const Fill& fill) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    Outline points;
    const int n = EllipsePoints(centre, radii, EllipseSegments(radii), points);
    FillOutline(points, n, fill, kEdgePixels);
}

void ShapePainter::EllipseRing(const Vector2& centre, const Vector2& radii, float width, const Color& color) {
    if (radii.x <= 0.0f || radii.y <= 0.0f || width <= 0.0f) return;
    const int segments = EllipseSegments(radii);
    Outline outer;
    Outline inner;
    Outline fade;
    EllipsePoints(centre, radii, segments, outer);
    // A width beyond a radius stops at zero, which fills the ring in along that axis instead of
    // turning it inside out.
    EllipsePoints(centre, glm::max(radii - Vector2(width), Vector2(0.0f)), segments, inner);
    const float grow = kEdgePixels / std::max(m_frame.PixelsPerUnit(), 1e-3f);
    EllipsePoints(centre, radii + Vector2(grow), segments, fade);
    Band(outer, inner, segments, color, color);
    Band(fade, outer, segments, color.WithAlpha(0.0f), color);
}

void ShapePainter::Line(const Vector2& from, const Vector2& to, float width, const Color& color) {
    const Vector2 d = to - from;
    const float length = glm::length(d);
    // A line without length draws nothing, not even its caps, since it has no direction.
    if (length <= 0.0f || width <= 0.0f) return;
    const Vector2 side = Vector2(-d.y, d.x) / length * (0.5f * width);
    const Vector2 along = d / length * (0.5f * width);  // square caps, so joined lines meet
    const Vector2 quad[4] = {from - along - side, to + along - side, to + along + side, from - along + side};
    Polygon(quad, 4, Fill::Flat(color));
}

void ShapePainter::Polygon(const Vector2* points, int count, const Fill& fill) {
    if (count < 3) return;
    Outline outline;
    // Points past the limit are dropped. The shape must also suit the fan in FillOutline, with
    // every corner visible from the mean.
    count = std::min(count, kMaxPoints);
    std::copy(points, points + count, outline.begin());
    FillOutline(outline, count, fill, kEdgePixels);
}

// --- icons, in a square of half-side r round c ---

void ShapePainter::Icon(ImageShape shape, const UiRect& rect, const Color& base) {
    const Vector2 c = rect.center();
    // Half the shorter side, so icons keep their proportions and sit centred in a long rect.
    // Rectangle and Ellipse use the full rect instead.
    const float r = 0.5f * std::min(rect.width, rect.height);
    if (r <= 0.0f) return;
    switch (shape) {
        case ImageShape::Rectangle: RoundedRect(rect, 0.0f, Fill::Flat(base)); break;
        case ImageShape::Ellipse: Ellipse(c, 0.5f * rect.size(), Fill::Flat(base)); break;
        case ImageShape::Coin: Coin(c, r, base, false); break;
        case ImageShape::GachaCoin: Coin(c, r, base, true); break;
        case ImageShape::Diamond: Gem(c, r, base); break;
        case ImageShape::Gear: Gear(c, r, base); break;
        case ImageShape::Trophy: Trophy(c, r, base); break;
        case ImageShape::Bag: Bag(c, r, base); break;
        case ImageShape::Envelope: Envelope(c, r, base); break;
        case ImageShape::PlayTriangle: {
            // The tip points right, and the two left corners mirror each other across the middle.
            const Vector2 p[3] = {c + r * Vector2(-0.6f, 0.85f), c + r * Vector2(0.9f, 0.0f), c + r * Vector2(-0.6f, -0.85f)};
            Polygon(p, 3, Fill::Flat(base));
            break;
        }
        case ImageShape::Star: StarShape(c, r, Fill::Flat(base)); break;
        case ImageShape::Heart: Heart(c, r, base); break;
        case ImageShape::Shirt: Shirt(c, r, base); break;
        case ImageShape::Car: Car(c, r, base); break;
        case ImageShape::Puzzle: Puzzle(c, r, base); break;
        case ImageShape::Potion: Potion(c, r, base); break;
        case ImageShape::Jar: Jar(c, r, base); break;
        case ImageShape::Spool: Spool(c, r, base); break;
        case ImageShape::Snowflake: Snowflake(c, r, base); break;
        case ImageShape::Hand: Hand(c, r, base); break;
    }
}

void ShapePainter::Coin(const Vector2& c, float r, const Color& base, bool star) {
    // The dark disc goes first and the face covers it out to 0.8 r, which leaves the rim.
    Ellipse(c, Vector2(r), Fill::Flat(Dark(base)));
    const UiRect face{c.x - 0.8f * r, c.y - 0.8f * r, 1.6f * r, 1.6f * r};
    Ellipse(c, Vector2(0.8f * r), Fill::Vertical(Light(base), base, face));
    // The face carries either a star or a plain upright bar.
    if (star) {
        StarShape(c, 0.52f * r, Fill::Flat(Light(Light(base))));
    } else {
        RoundedRect({c.x - 0.14f * r, c.y - 0.42f * r, 0.28f * r, 0.84f * r}, 0.12f * r, Fill::Flat(Dark(base)));
    }
}

void ShapePainter::Gem(const Vector2& c, float r, const Color& base) {
    // Turns offsets in units of r, with y up, into positions; the other icons use the same helper.
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    const Vector2 outline[5] = {p(-0.55f, 0.62f), p(-1.0f, 0.12f), p(0.0f, -0.95f), p(1.0f, 0.12f), p(0.55f, 0.62f)};
    // The whole stone goes down first. The facets lie on top of it, so their soft edges blend into
    // the base colour and show no gaps.
    Polygon(outline, 5, Fill::Flat(base));
    const Vector2 crown[4] = {p(-0.55f, 0.62f), p(-0.32f, 0.12f), p(0.32f, 0.12f), p(0.55f, 0.62f)};
    Polygon(crown, 4, Fill::Flat(Light(base)));
    const Vector2 right[3] = {p(0.32f, 0.12f), p(0.0f, -0.95f), p(1.0f, 0.12f)};
    Polygon(right, 3, Fill::Flat(Dark(base)));
}

void ShapePainter::Gear(const Vector2& c, float r, const Color& base) {
    for (int k = 0; k < 8; ++k) {
        // Eight teeth, 45 degrees apart.
        const float angle = kPi * 0.25f * static_cast<float>(k);
        const Vector2 out(std::cos(angle), std::sin(angle));
        const Vector2 side(-out.y, out.x);
        // Each tooth starts at half the radius, well under the disc of 0.74 r drawn afterwards,
        // which hides the joint. It narrows from 0.4 r to 0.3 r on the way out.
        const Vector2 tooth[4] = {c + r * (0.5f * out - 0.2f * side), c + r * (1.0f * out - 0.15f * side),
                                  c + r * (1.0f * out + 0.15f * side), c + r * (0.5f * out + 0.2f * side)};
        Polygon(tooth, 4, Fill::Flat(base));
    }
    Ellipse(c, Vector2(0.74f * r), Fill::Flat(base));
    // The hub is a dark disc painted on top, not a hole.
    Ellipse(c, Vector2(0.3f * r), Fill::Flat(Dark(base)));
}

void ShapePainter::Trophy(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    // The handles reach in to 0.32 r and the cup out to 0.72 r, so drawing the cup later leaves
    // only their outer parts showing.
    EllipseRing(p(-0.62f, 0.5f), Vector2(0.3f * r), 0.12f * r, Dark(base));
    EllipseRing(p(0.62f, 0.5f), Vector2(0.3f * r), 0.12f * r, Dark(base));
    Outline cup;
    int n = 0;
    cup[static_cast<std::size_t>(n++)] = p(-0.72f, 0.92f);
    for (int s = 0; s <= 12; ++s) {
        // From 180 to 360 degrees. The arc starts and ends at 0.72 r, right below the two rim
        // corners, so the cup's sides are upright.
        const float angle = kPi + kPi * static_cast<float>(s) / 12.0f;  // the lower half, left to right
        cup[static_cast<std::size_t>(n++)] = p(0.72f * std::cos(angle), 0.32f + 0.72f * std::sin(angle));
    }
    cup[static_cast<std::size_t>(n++)] = p(0.72f, 0.92f);
    FillOutline(cup, n, Fill::Vertical(Light(base), base, {c.x, c.y - 0.4f * r, 0.0f, 1.32f * r}), kEdgePixels);
    // The stem's top at -0.36 r lies above the cup's lowest point at -0.4 r, and the foot overlaps
    // the stem in turn, so no gap opens between them.
    RoundedRect({c.x - 0.13f * r, c.y - 0.66f * r, 0.26f * r, 0.3f * r}, 0.0f, Fill::Flat(Dark(base)));
    RoundedRect({c.x - 0.5f * r, c.y - 0.95f * r, 1.0f * r, 0.32f * r}, 0.08f * r, Fill::Flat(Dark(base)));
    Ellipse(p(-0.32f, 0.55f), Vector2(0.1f * r, 0.22f * r), Fill::Flat(Light(Light(base))));
}

void ShapePainter::Bag(const Vector2& c, float r, const Color& base) {
    // The handle's loop starts at 0.05 r, but the body drawn next reaches up to 0.5 r and leaves
    // just the arch in view.
    RoundedOutline({c.x - 0.42f * r, c.y + 0.05f * r, 0.84f * r, 0.9f * r}, 0.35f * r, 0.14f * r, Dark(base));
    const UiRect body{c.x - 0.85f * r, c.y - 0.95f * r, 1.7f * r, 1.45f * r};
    RoundedRect(body, 0.25f * r, Fill::Vertical(Light(base), base, body));
    RoundedRect({c.x - 0.18f * r, c.y + 0.02f * r, 0.36f * r, 0.26f * r}, 0.06f * r, Fill::Flat(Dark(base)));
}

void ShapePainter::Envelope(const Vector2& c, float r, const Color& base) {
    const UiRect body{c.x - r, c.y - 0.7f * r, 2.0f * r, 1.4f * r};
    RoundedRect(body, 0.1f * r, Fill::Vertical(Light(base), base, body));
    const Vector2 left = c + r * Vector2(-0.9f, 0.6f);
    const Vector2 tip = c + r * Vector2(0.0f, -0.1f);
    const Vector2 right = c + r * Vector2(0.9f, 0.6f);
    // The flap is two lines that share the point `tip`; their square caps fill the joint.
    Line(left, tip, 0.12f * r, Dark(base));
    Line(tip, right, 0.12f * r, Dark(base));
}

void ShapePainter::Heart(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    // Two discs that overlap in the middle, with a triangle below whose upper corners lie near
    // their outer sides.
    Ellipse(p(-0.45f, 0.32f), Vector2(0.5f * r), Fill::Flat(base));
    Ellipse(p(0.45f, 0.32f), Vector2(0.5f * r), Fill::Flat(base));
    const Vector2 tip[3] = {p(-0.93f, 0.14f), p(0.0f, -0.92f), p(0.93f, 0.14f)};
    Polygon(tip, 3, Fill::Flat(base));
    Ellipse(p(-0.5f, 0.46f), Vector2(0.14f * r, 0.1f * r), Fill::Flat(Light(Light(base))));
}

void ShapePainter::Shirt(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    // The inner ends of the sleeves lie within the body's half width of 0.52 r, so the body drawn
    // after them covers the seams.
    const Vector2 left[4] = {p(-0.3f, 0.8f), p(-0.95f, 0.45f), p(-0.72f, 0.05f), p(-0.45f, 0.22f)};
    const Vector2 right[4] = {p(0.3f, 0.8f), p(0.45f, 0.22f), p(0.72f, 0.05f), p(0.95f, 0.45f)};
    Polygon(left, 4, Fill::Flat(Dark(base)));
    Polygon(right, 4, Fill::Flat(Dark(base)));
    const UiRect body{c.x - 0.52f * r, c.y - 0.9f * r, 1.04f * r, 1.7f * r};
    RoundedRect(body, 0.12f * r, Fill::Vertical(Light(base), base, body));
    // Centred on the body's top edge, so the neckline is half on the shirt and half above it.
    Ellipse(p(0.0f, 0.8f), Vector2(0.24f * r, 0.14f * r), Fill::Flat(Dark(base)));
}

void ShapePainter::Car(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    const Vector2 cabin[4] = {p(-0.52f, 0.1f), p(-0.3f, 0.62f), p(0.34f, 0.62f), p(0.62f, 0.1f)};
    Polygon(cabin, 4, Fill::Flat(Dark(base)));
    const Vector2 window[4] = {p(-0.36f, 0.14f), p(-0.22f, 0.5f), p(0.28f, 0.5f), p(0.46f, 0.14f)};
    // The glass has a colour of its own but takes the alpha of the base, so the whole icon fades
    // together.
    Polygon(window, 4, Fill::Flat(Color(0.8f, 0.92f, 1.0f, base.a)));
    // The body's top at 0.18 r hides the lower edges of cabin and window, which end at 0.1 r and
    // 0.14 r.
    const UiRect body{c.x - 0.95f * r, c.y - 0.38f * r, 1.9f * r, 0.56f * r};
    RoundedRect(body, 0.18f * r, Fill::Vertical(Light(base), base, body));
    for (const float x : {-0.55f, 0.55f}) {
        // The wheels come last and overlap the body's lower edge.
        Ellipse(p(x, -0.42f), Vector2(0.26f * r), Fill::Flat(Color(0.16f, 0.18f, 0.24f, base.a)));
        Ellipse(p(x, -0.42f), Vector2(0.1f * r), Fill::Flat(Color(0.8f, 0.82f, 0.86f, base.a)));
    }
}

void ShapePainter::Puzzle(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    const UiRect body{c.x - 0.78f * r, c.y - 0.9f * r, 1.4f * r, 1.4f * r};
    // Knobs on the top and the right.
    Ellipse(p(-0.08f, 0.58f), Vector2(0.3f * r), Fill::Flat(base));
    // Both knobs are centred on a side of the body and reach under it, so the body has to be drawn
    // after them.
    Ellipse(p(0.7f, -0.2f), Vector2(0.3f * r), Fill::Flat(Dark(base)));
    RoundedRect(body, 0.14f * r, Fill::Vertical(Light(base), base, body));
    Ellipse(p(-0.44f, 0.22f), Vector2(0.14f * r, 0.1f * r), Fill::Flat(Light(Light(base))));
}

void ShapePainter::Potion(const Vector2& c, float r, const Color& base) {
    auto p = [&](float x, float y) { return c + r * Vector2(x, y); };
    // The neck goes first: the stopper covers its top and the bulb, which reaches up to 0.49 r,
    // its lower end.
    RoundedRect({c.x - 0.2f * r, c.y + 0.2f * r, 0.4f * r, 0.52f * r}, 0.06f * r,
                Fill::Flat(Color(0.86f, 0.92f, 0.98f, base.a)));
    RoundedRect({c.x - 0.26f * r, c.y + 0.66f * r, 0.52f * r, 0.3f * r}, 0.1f * r,
                Fill::Flat(Color(0.62f, 0.42f, 0.26f, base.a)));
    // Exactly the bounds of the round bulb, so the gradient runs over its full height.
    const UiRect bulb{c.x - 0.72f * r, c.y - 0.95f * r, 1.44f * r, 1.44f * r};
    Ellipse(p(0.0f, -0.23f), Vector2(0.72f * r), Fill::Vertical(Light(base), Dark(base), bulb));
    Ellipse(p(0.0f, -0.36f), Vector2(0.56f * r, 0.46f * r), Fill::Flat(base));
    Ellipse(p(-0.3f, 0.02f), Vector2(0.12f * r, 0.2f * r), Fill::Flat(Light(Light(base))));
}

void ShapePainter::Jar(const Vector2& c, float r, const Color& base) {
    // Slightly see-through even for an opaque base.
    const Color glass(0.8f, 0.9f, 1.0f, 0.9f * base.a);
    const UiRect body{c.x - 0.72f * r, c.y - 0.95f * r, 1.44f * r, 1.5f * r};
    RoundedRect(body, 0.36f * r, Fill::Vertical(glass, Color(0.62f, 0.76f, 0.9f, base.a), body));
    RoundedRect({c.x - 0.62f * r, c.y + 0.55f * r, 1.24f * r, 0.36f * r}, 0.1f * r, Fill::Vertical(Light(base), base, body));
    // The coin is painted over the glass, and the pale strip after it, so the reflection lies in
    // front of both.
    Coin(c + r * Vector2(0.0f, -0.28f), 0.42f * r, base, false);
    RoundedRect({c.x - 0.5f * r, c.y - 0.62f * r, 0.14f * r, 0.9f * r}, 0.07f * r, Fill::Flat(Color(1.0f, 1.0f, 1.0f, 0.5f * base.a)));
}

void ShapePainter::Spool(const Vector2& c, float r, const Color& base) {
    const Color wood(0.86f, 0.66f, 0.42f, base.a);
    const UiRect thread{c.x - 0.52f * r, c.y - 0.62f * r, 1.04f * r, 1.24f * r};
    // The thread ends at 0.62 r above and below, 0.02 r under the two wooden discs drawn later,
    // which hides its edges.
    RoundedRect(thread, 0.1f * r, Fill::Vertical(Light(base), base, thread));
    for (int k = 0; k < 4; ++k) {
        // The windings start at -0.45, -0.15, 0.15 and 0.45 r, and each climbs 0.12 r to the
        // right.
        const float y = -0.45f + 0.3f * static_cast<float>(k);
        Line(c + r * Vector2(-0.5f, y), c + r * Vector2(0.5f, y + 0.12f), 0.06f * r, Dark(base));
    }
    RoundedRect({c.x - 0.8f * r, c.y + 0.6f * r, 1.6f * r, 0.3f * r}, 0.12f * r, Fill::Flat(wood));
    RoundedRect({c.x - 0.8f * r, c.y - 0.9f * r, 1.6f * r, 0.3f * r}, 0.12f * r, Fill::Flat(Dark(wood)));
    Line(c + r * Vector2(0.5f, -0.2f), c + r * Vector2(0.95f, -0.75f), 0.07f * r, base);
}

void ShapePainter::Snowflake(const Vector2& c, float r, const Color& base) {
    for (int k = 0; k < 6; ++k) {
        // Six arms 60 degrees apart, the first one straight up.
        const float angle = 0.5f * kPi + kPi / 3.0f * static_cast<float>(k);
        const Vector2 out(std::cos(angle), std::sin(angle));
        const Vector2 side(-out.y, out.x);
        Line(c, c + 0.95f * r * out, 0.13f * r, base);
        // The two signs mirror a twig to either side of the arm.
        for (const float s : {-1.0f, 1.0f})
            Line(c + 0.55f * r * out, c + r * (0.8f * out + 0.24f * s * side), 0.09f * r, Light(base));
    }
    Ellipse(c, Vector2(0.18f * r), Fill::Flat(Light(Light(base))));
}

void ShapePainter::Hand(const Vector2& c, float r, const Color& base) {
    // The pieces twice: grown in the dark edge colour, then filled, so the glove reads as one outline.
    const auto rect = [&](float x0, float y0, float x1, float y1, float grow) {
        // `grow` is in units of r like the corners and pushes all four sides outward.
        return UiRect{c.x + (x0 - grow) * r, c.y + (y0 - grow) * r, (x1 - x0 + 2.0f * grow) * r,
                      (y1 - y0 + 2.0f * grow) * r};
    };
    const Color edge = Dark(Dark(base));
    // The whole dark pass must finish before the filled one starts; piece by piece, the dark rims
    // would show inside the glove where parts overlap.
    for (const float grow : {0.07f, 0.0f}) {
        // Comparing floats for equality is fine here, as the value is the literal from the list
        // above.
        const bool fill = grow == 0.0f;
        const Fill finger = Fill::Flat(fill ? base : edge);
        RoundedRect(rect(-0.34f, -0.05f, -0.02f, 0.96f, grow), (0.16f + grow) * r, finger);  // the pointing finger
        const UiRect palm = rect(-0.5f, -0.72f, 0.56f, 0.24f, grow);
        RoundedRect(palm, (0.26f + grow) * r, fill ? Fill::Vertical(base, Dark(Light(base)), palm) : finger);
        for (const float x : {0.12f, 0.36f})  // the folded fingers' knuckles
            Ellipse(c + r * Vector2(x, 0.2f), Vector2((0.15f + grow) * r), finger);
        Ellipse(c + r * Vector2(-0.54f, -0.2f), Vector2((0.2f + grow) * r, (0.28f + grow) * r), finger);  // the thumb
    }
    // Drawn after both passes; its top edge meets the bottom of the palm at -0.72 r.
    RoundedRect(rect(-0.46f, -0.98f, 0.52f, -0.72f, 0.0f), 0.08f * r, Fill::Flat(edge));  // the cuff
}

void ShapePainter::StarShape(const Vector2& c, float r, const Fill& fill) {
    Vector2 points[10];
    for (int k = 0; k < 10; ++k) {
        // Steps of 36 degrees starting straight up. Even points are the tips at r, odd ones the
        // notches at 0.45 r.
        const float angle = 0.5f * kPi + kPi * 0.2f * static_cast<float>(k);
        const float reach = k % 2 == 0 ? r : 0.45f * r;
        points[k] = c + reach * Vector2(std::cos(angle), std::sin(angle));
    }
    // The points are spread evenly round c, so their mean is c itself, and the fan from there
    // fills the star without crossing its notches.
    Polygon(points, 10, fill);
}

}  // namespace pimo::platform
