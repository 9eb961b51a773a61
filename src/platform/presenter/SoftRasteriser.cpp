#include "platform/presenter/SoftRasteriser.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pimo::platform {

namespace {

using Int = std::int64_t;

// Corners far beyond any view are held there, so that no sum overflows.
constexpr float kFarthest = 1 << 22;

// Below this doubled area the colours are found from a reciprocal (see Painter::Paint).
constexpr Int kExactArea = Int{1} << 30;
constexpr double kNudge = 1.0 / (Int{1} << 36);

Int FloorDiv(Int a, Int b) {  // b > 0
    const Int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A corner in SDL's fixed point: the whole pixel, doubled, so that pixel centres fall on odd numbers.
struct Point {
    Int x = 0;
    Int y = 0;
};

Point Fixed(const SDL_FPoint& p) {
    const float x = std::clamp(p.x, -kFarthest, kFarthest);
    const float y = std::clamp(p.y, -kFarthest, kFarthest);
    return {static_cast<Int>(static_cast<int>(x)) * 2, static_cast<Int>(static_cast<int>(y)) * 2};
}

Int Cross(const Point& a, const Point& b, Int cx, Int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Whether the edge a -> b is a top or a left edge, which owns the pixel centres on it.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A value a + b * t (t whole) divided by a fixed positive divisor, kept as
// quotient and remainder while t steps by one.
// Left unset until Start: a triangle's walk is laid thousands of times a frame.
struct Stepper {
    Int q, r;    // the current quotient and remainder (0 <= r < d)
    Int dq, dr;  // the step's
    Int d;
    void Start(Int value, Int step, Int divisor) {
        d = divisor;
        q = FloorDiv(value, d);
        r = value - q * d;
        dq = FloorDiv(step, d);
        dr = step - dq * d;
    }
    void Next() {
        q += dq;
        r += dr;
        // Without a branch: which way it goes changes from row to row.
        const Int carry = r >= d;
        q += carry;
        r -= carry * d;
    }
};

// A triangle laid out as SDL lays it out, walked row by row.
class Walk {
public:
    bool Lay(const PixelTarget& target, const SDL_Vertex* v) {
        const Point p[3] = {Fixed(v[0].position), Fixed(v[1].position), Fixed(v[2].position)};
        Int area = Cross(p[0], p[1], p[2].x, p[2].y);
        if (area == 0) return false;
        const Int minX = std::min({p[0].x, p[1].x, p[2].x}) / 2;
        const Int minY = std::min({p[0].y, p[1].y, p[2].y}) / 2;
        const Int maxX = std::max({p[0].x, p[1].x, p[2].x}) / 2;
        const Int maxY = std::max({p[0].y, p[1].y, p[2].y}) / 2;
        const SDL_Rect& c = target.clip;
        x0 = static_cast<int>(std::max<Int>(minX, c.x));
        y0 = static_cast<int>(std::max<Int>(minY, c.y));
        x1 = static_cast<int>(std::min<Int>(maxX, c.x + c.w));
        y1 = static_cast<int>(std::min<Int>(maxY, c.y + c.h));
        if (x0 >= x1 || y0 >= y1) return false;

        const bool clockwise = area > 0;
        const int sign = clockwise ? 1 : -1;
        area *= sign;
        const Int cx = static_cast<Int>(x0) * 2 + 1;
        const Int cy = static_cast<Int>(y0) * 2 + 1;
        // Edge i faces corner i.
        const int from[3] = {1, 2, 0};
        const int to[3] = {2, 0, 1};
        for (int i = 0; i < 3; ++i) {
            const Point& a = p[from[i]];
            const Point& b = p[to[i]];
            w[i] = sign * Cross(a, b, cx, cy);
            sx[i] = sign * (a.y - b.y) * 2;
            sy[i] = sign * (b.x - a.x) * 2;
            bias[i] = TopLeft(a, b, clockwise) ? 0 : -1;
        }
        this->area = area;
        row = 0;
        inverseArea = 1.0 / static_cast<double>(area);
        // The pixels of a row where every edge holds, from each edge's
        // crossing: x - x0 >= -floor(m / sx) where sx > 0 and <= floor(m / -sx)
        // where sx < 0, m being the edge value plus its bias.
        sloped = 0;
        level = 0;
        for (int i = 0; i < 3; ++i) {
            const Int m = w[i] + bias[i];
            if (sx[i] == 0) {
                flat[level] = m;
                flatStep[level++] = sy[i];
            } else {
                left[sloped] = sx[i] > 0;
                crossing[sloped++].Start(m, sy[i], sx[i] > 0 ? sx[i] : -sx[i]);
            }
        }
        return true;
    }

    // The current row's span [from, to] of pixels, false when empty.
    bool Span(int& from, int& to) const {
        for (int i = 0; i < level; ++i)
            if (flat[i] < 0) return false;
        Int lo = x0;
        Int hi = x1 - 1;
        for (int i = 0; i < sloped; ++i) {
            if (left[i]) lo = std::max(lo, x0 - crossing[i].q);
            else hi = std::min(hi, x0 + crossing[i].q);
        }
        if (lo > hi) return false;
        from = static_cast<int>(lo);
        to = static_cast<int>(hi);
        return true;
    }
    void NextRow() {
        for (int i = 0; i < level; ++i) flat[i] += flatStep[i];
        for (int i = 0; i < sloped; ++i) crossing[i].Next();
        ++row;
    }

    // Edge values of pixel (x, current row), unbiased: the corners' weights times `area`.
    Int Weight(int i, int x) const { return w[i] + sy[i] * row + sx[i] * (x - x0); }

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box, ends excluded
    Int area = 0;
    double inverseArea = 0.0;
    // Set by Lay.
    Int w[3];  // at the centre of (x0, y0)
    Int row = 0;  // the current row, from y0
    Int sx[3];
    Int sy[3];
    int bias[3];

private:
    Stepper crossing[3];
    bool left[3];
    int sloped = 0;
    Int flat[3];
    Int flatStep[3];
    int level = 0;
};

// One channel interpolated along a row: (sum of weight * corner value) / area,
// kept as quotient and remainder.
struct Channel {
    Int q = 0, r = 0;
    Int stepQ = 0, stepR = 0;  // per pixel, 0 <= stepR < area
    Int step = 0;              // the sum's step per pixel
    double slope = 0.0;        // the same, as a double
    Int corner[3] = {};

    void Prepare(const Walk& walk, Uint8 c0, Uint8 c1, Uint8 c2) {
        corner[0] = c0;
        corner[1] = c1;
        corner[2] = c2;
        step = walk.sx[0] * c0 + walk.sx[1] * c1 + walk.sx[2] * c2;
        slope = static_cast<double>(step);
    }
    // The step as quotient and remainder, for Start and Next.
    void PrepareSteps(const Walk& walk) {
        stepQ = FloorDiv(step, walk.area);
        stepR = step - stepQ * walk.area;
    }
    // The sum at pixel x of the walk's row, times area.
    Int Value(const Walk& walk, int x) const {
        return walk.Weight(0, x) * corner[0] + walk.Weight(1, x) * corner[1] + walk.Weight(2, x) * corner[2];
    }
    // At pixel x of the walk's row.
    void Start(const Walk& walk, int x) {
        const Int value = Value(walk, x);
        // The quotient from the reciprocal, then set right: no division per row.
        q = static_cast<Int>(static_cast<double>(value) * walk.inverseArea);
        r = value - q * walk.area;
        while (r < 0) {
            --q;
            r += walk.area;
        }
        while (r >= walk.area) {
            ++q;
            r -= walk.area;
        }
    }
    void Next(Int area) {
        r += stepR;
        const Int carry = r >= area;
        q += stepQ + carry;
        r -= carry * area;
    }
};

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Uint32 Opaque(Int r, Int g, Int b) {
    return 0xFF000000u | static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b);
}

// SDL's blend of a tinted white picture: the colour times its alpha over
// what is there, in whole numbers, truncating.
Uint32 Blend(Uint32 under, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    const Uint32 keep = 255 - a;
    const Uint32 ua = under >> 24;
    const Uint32 ur = (under >> 16) & 0xFF;
    const Uint32 ug = (under >> 8) & 0xFF;
    const Uint32 ub = under & 0xFF;
    return (a + keep * ua / 255) << 24 | (r + keep * ur / 255) << 16 | (g + keep * ug / 255) << 8 |
           (b + keep * ub / 255);
}

// Paints pixels [from, to] of the walk's current row.
class Painter {
public:
    Painter(const Walk& walk, const SDL_Vertex* v) : m_walk(walk) {
        m_opaque = v[0].color.a == 255;
        m_uniform = SameColour(v[0].color, v[1].color) && SameColour(v[1].color, v[2].color);
        m_colour = v[0].color;
        m_flat = Opaque(m_colour.r, m_colour.g, m_colour.b);
        if (m_uniform) return;
        m_r.Prepare(walk, v[0].color.r, v[1].color.r, v[2].color.r);
        m_g.Prepare(walk, v[0].color.g, v[1].color.g, v[2].color.g);
        m_b.Prepare(walk, v[0].color.b, v[1].color.b, v[2].color.b);
        m_a.Prepare(walk, v[0].color.a, v[1].color.a, v[2].color.a);
        if (Reciprocal()) return;  // divides nothing
        for (Channel* channel : {&m_r, &m_g, &m_b, &m_a}) channel->PrepareSteps(walk);
    }
    void Paint(Uint32* row, int from, int to) {
        if (m_uniform) {
            if (m_opaque) std::fill(row + from, row + to + 1, m_flat);
            else
                for (int x = from; x <= to; ++x) row[x] = Blend(row[x], m_colour.r, m_colour.g, m_colour.b, m_colour.a);
            return;
        }
        if (Reciprocal()) {
            // Each pixel's quotients from the reciprocal: the sums are whole
            // numbers below 2^38, exact as doubles, and a quotient lies either
            // on a whole number or at least 1/area below the next, farther
            // than the rounding reaches, so a small nudge makes the floor exact.
            const double inverse = m_walk.inverseArea;
            const double r0 = static_cast<double>(m_r.Value(m_walk, from));
            const double g0 = static_cast<double>(m_g.Value(m_walk, from));
            const double b0 = static_cast<double>(m_b.Value(m_walk, from));
            const double dr = m_r.slope;
            const double dg = m_g.slope;
            const double db = m_b.slope;
            Uint32* out = row + from;
            const int n = to - from + 1;
            const auto at = [&](int i) {
                const double t = i;
                const auto r = static_cast<Uint32>(static_cast<int>((r0 + dr * t) * inverse + kNudge));
                const auto g = static_cast<Uint32>(static_cast<int>((g0 + dg * t) * inverse + kNudge));
                const auto b = static_cast<Uint32>(static_cast<int>((b0 + db * t) * inverse + kNudge));
                return 0xFF000000u | r << 16 | g << 8 | b;
            };
            // Each channel is a floor of a line: the same at both ends, the same all along.
            if (const Uint32 first = at(0); n > 2 && first == at(n - 1)) {
                std::fill(out, out + n, first);
                return;
            }
            for (int i = 0; i < n; ++i) out[i] = at(i);
            return;
        }
        const Int area = m_walk.area;
        m_r.Start(m_walk, from);
        m_g.Start(m_walk, from);
        m_b.Start(m_walk, from);
        if (m_opaque) {
            for (int x = from; x <= to; ++x) {
                row[x] = Opaque(m_r.q, m_g.q, m_b.q);
                m_r.Next(area);
                m_g.Next(area);
                m_b.Next(area);
            }
            return;
        }
        m_a.Start(m_walk, from);
        for (int x = from; x <= to; ++x) {
            row[x] = Blend(row[x], static_cast<Uint32>(m_r.q), static_cast<Uint32>(m_g.q), static_cast<Uint32>(m_b.q),
                           static_cast<Uint32>(m_a.q));
            m_r.Next(area);
            m_g.Next(area);
            m_b.Next(area);
            m_a.Next(area);
        }
    }

private:
    // Whether the colours of a row are found from the area's reciprocal (see Paint).
    bool Reciprocal() const { return m_opaque && m_walk.area < kExactArea; }

    const Walk& m_walk;
    bool m_opaque = true;
    bool m_uniform = true;
    SDL_Color m_colour{};
    Uint32 m_flat = 0;
    Channel m_r, m_g, m_b, m_a;
};

// A triangle's corners' bounds.
struct Bounds {
    float x0, y0, x1, y1;
    explicit Bounds(const SDL_Vertex* v)
        : x0(std::min({v[0].position.x, v[1].position.x, v[2].position.x})),
          y0(std::min({v[0].position.y, v[1].position.y, v[2].position.y})),
          x1(std::max({v[0].position.x, v[1].position.x, v[2].position.x})),
          y1(std::max({v[0].position.y, v[1].position.y, v[2].position.y})) {}
    // Wholly beside `c` (corners are cut towards zero, so this holds for them too).
    bool Beside(const SDL_Rect& c) const {
        return x1 < static_cast<float>(c.x) || y1 < static_cast<float>(c.y) || x0 >= static_cast<float>(c.x + c.w) ||
               y0 >= static_cast<float>(c.y + c.h);
    }
};

// The triangle's pixels inside the target's clip, which its bounds reach.
void RasteriseWithin(const PixelTarget& target, const SDL_Vertex* v) {
    Walk walk;
    if (!walk.Lay(target, v)) return;
    Painter painter(walk, v);
    for (int y = walk.y0; y < walk.y1; ++y, walk.NextRow()) {
        int from = 0;
        int to = 0;
        if (walk.Span(from, to)) painter.Paint(target.Row(y), from, to);
    }
}

void Rasterise(const PixelTarget& target, const SDL_Vertex* v) {
    if (!Bounds(v).Beside(target.clip)) RasteriseWithin(target, v);
}

// A view filled near to far: each row keeps the pixels that nearer opaque
// triangles already own, as sorted, disjoint intervals, so that a pixel is
// filled once rather than by every triangle over it. A see-through triangle
// keeps the pieces of its rows that no nearer opaque one covers and blends
// them, far to near, once the opaque ones and the background are in: the
// same pixels as filling every triangle back to front.
class NearToFar {
public:
    void Begin(int rows) {
        if (m_rows.size() < static_cast<std::size_t>(rows)) {
            const std::size_t had = m_rows.size();
            m_rows.resize(static_cast<std::size_t>(rows));
            for (std::size_t y = had; y < m_rows.size(); ++y) m_rows[y].reserve(kRoomIntervals);
            m_pieces.reserve(kRoomPieces);
            m_clear.reserve(kRoomClear);
        }
        for (int y = 0; y < rows; ++y) m_rows[static_cast<std::size_t>(y)].clear();
        m_pieces.clear();
        m_clear.clear();
    }

    // Fills the pixels of the triangle that are not owned yet, and owns them.
    void Fill(const PixelTarget& target, const SDL_Vertex* v) {
        Walk walk;
        if (!walk.Lay(target, v) || Hidden(walk)) return;
        Painter painter(walk, v);
        for (int y = walk.y0; y < walk.y1; ++y, walk.NextRow()) {
            int from = 0;
            int to = 0;
            if (!walk.Span(from, to)) continue;
            Uint32* row = target.Row(y);
            Take(y, from, to, [&](int a, int b) { painter.Paint(row, a, b); });
        }
    }

    // Keeps the pieces of the triangle that no nearer opaque one covers.
    void Keep(const PixelTarget& target, const SDL_Vertex* v) {
        Walk walk;
        if (!walk.Lay(target, v) || Hidden(walk)) return;
        Clear clear{v, target.clip, m_pieces.size(), 0};
        for (int y = walk.y0; y < walk.y1; ++y, walk.NextRow()) {
            int from = 0;
            int to = 0;
            if (!walk.Span(from, to)) continue;
            Gaps(y, from, to, [&](int a, int b) { m_pieces.push_back({y, a, b}); });
        }
        clear.end = m_pieces.size();
        if (clear.end > clear.first) m_clear.push_back(clear);
    }

    // Fills what no triangle owns with the background bands.
    void Background(const PixelTarget& target, const SDL_Rect& clip, const SoftRasteriser::Band* background,
                    int bands) {
        for (int i = 0; i < bands; ++i) {
            const Uint32 colour = Opaque(background[i].color.r, background[i].color.g, background[i].color.b);
            for (int y = std::max(background[i].y0, clip.y); y < std::min(background[i].y1, clip.y + clip.h); ++y) {
                Uint32* row = target.Row(y);
                Gaps(y, clip.x, clip.x + clip.w - 1, [&](int a, int b) { std::fill(row + a, row + b + 1, colour); });
            }
        }
    }

    // Blends the kept pieces of the see-through triangles, far to near.
    void BlendSeeThrough(const PixelTarget& target) {
        PixelTarget within = target;
        for (std::size_t k = m_clear.size(); k-- > 0;) {
            const Clear& clear = m_clear[k];
            within.clip = clear.clip;
            Walk walk;
            if (!walk.Lay(within, clear.corners)) continue;
            Painter painter(walk, clear.corners);
            std::size_t piece = clear.first;
            for (int y = walk.y0; y < walk.y1 && piece < clear.end; ++y, walk.NextRow())
                for (; piece < clear.end && m_pieces[piece].y == y; ++piece)
                    painter.Paint(target.Row(y), m_pieces[piece].from, m_pieces[piece].to);
        }
    }

private:
    // Room kept from the start, so that a frame's lists need not grow.
    static constexpr std::size_t kRoomIntervals = 32;
    static constexpr std::size_t kRoomPieces = 8192;
    static constexpr std::size_t kRoomClear = 256;
    struct Interval {
        int from, to;  // ends included
    };
    struct Piece {
        int y, from, to;
    };
    struct Clear {
        const SDL_Vertex* corners;
        SDL_Rect clip;
        std::size_t first, end;  // its pieces
    };

    // Whether every pixel of the walk's box is owned already: nothing of it shows.
    bool Hidden(const Walk& walk) const {
        for (int y = walk.y0; y < walk.y1; ++y) {
            bool owned = false;
            for (const Interval& i : m_rows[static_cast<std::size_t>(y)]) {
                if (i.to < walk.x0) continue;
                owned = i.from <= walk.x0 && i.to >= walk.x1 - 1;
                break;
            }
            if (!owned) return false;
        }
        return true;
    }

    // Calls `gap` for each run of [from, to] that row y does not own yet.
    template <typename Gap>
    void Gaps(int y, int from, int to, Gap&& gap) const {
        const std::vector<Interval>& owned = m_rows[static_cast<std::size_t>(y)];
        int x = from;
        for (const Interval& i : owned) {
            if (i.to < x) continue;
            if (i.from > to) break;
            if (i.from > x) gap(x, i.from - 1);
            x = i.to + 1;
            if (x > to) return;
        }
        if (x <= to) gap(x, to);
    }

    // Calls `gap` for each run of [from, to] that row y does not own yet, then owns all of it.
    template <typename Gap>
    void Take(int y, int from, int to, Gap&& gap) {
        std::vector<Interval>& owned = m_rows[static_cast<std::size_t>(y)];
        std::size_t first = 0;
        while (first < owned.size() && owned[first].to + 1 < from) ++first;
        std::size_t end = first;
        int x = from;
        Interval merged{from, to};
        for (; end < owned.size() && owned[end].from <= to + 1; ++end) {
            const Interval& i = owned[end];
            if (i.from > x) gap(x, std::min(to, i.from - 1));
            x = std::max(x, i.to + 1);
            merged.from = std::min(merged.from, i.from);
            merged.to = std::max(merged.to, i.to);
        }
        if (x <= to) gap(x, to);
        if (end == first) {
            owned.insert(owned.begin() + static_cast<std::ptrdiff_t>(first), merged);
        } else {
            owned[first] = merged;
            owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(first + 1),
                        owned.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }

    std::vector<std::vector<Interval>> m_rows;
    std::vector<Piece> m_pieces;
    std::vector<Clear> m_clear;
};

}  // namespace

PixelTarget PixelTarget::Of(SDL_Surface& surface, const SDL_Rect& view, const SDL_Rect* clip) {
    PixelTarget t;
    t.pitch = surface.pitch / 4;
    t.pixels = static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(view.y) * t.pitch + view.x;
    t.width = view.w;
    t.height = view.h;
    SDL_Rect inside{0, 0, std::min(view.w, surface.w - view.x), std::min(view.h, surface.h - view.y)};
    if (clip) SDL_IntersectRect(&inside, clip, &inside);
    t.clip = inside.w > 0 && inside.h > 0 ? inside : SDL_Rect{0, 0, 0, 0};
    return t;
}

void SoftRasteriser::FillTriangle(const PixelTarget& target, const SDL_Vertex* corners) { Rasterise(target, corners); }

void SoftRasteriser::Draw(const PixelTarget& target, const Band* background, int bands, const SDL_Vertex* vertices,
                          std::size_t count) {
    Draw(target, &target.clip, 1, background, bands, vertices, count);
}

void SoftRasteriser::Draw(const PixelTarget& target, const SDL_Rect* clips, std::size_t clipCount,
                          const Band* background, int bands, const SDL_Vertex* vertices, std::size_t count) {
    // Kept from view to view, so that a frame needs no heap.
    thread_local NearToFar view;
    view.Begin(target.height);
    PixelTarget within = target;
    // Each triangle into every box it reaches, nearest first: the boxes do
    // not overlap, so the rows' owned pixels serve them all.
    for (std::size_t i = count - count % 3; i >= 3; i -= 3) {
        const SDL_Vertex* corners = vertices + i - 3;
        const Bounds bounds(corners);
        const bool opaque = corners[0].color.a == 255;
        for (std::size_t k = 0; k < clipCount; ++k) {
            if (clips[k].w <= 0 || clips[k].h <= 0 || bounds.Beside(clips[k])) continue;
            within.clip = clips[k];
            if (opaque) view.Fill(within, corners);
            else view.Keep(within, corners);
        }
    }
    for (std::size_t k = 0; k < clipCount; ++k)
        if (clips[k].w > 0 && clips[k].h > 0) view.Background(target, clips[k], background, bands);
    view.BlendSeeThrough(target);
}

}  // namespace pimo::platform
