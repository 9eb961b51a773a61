#pragma once
// An axis-aligned rectangle: lower-left corner and size, y up.
#include <algorithm>

#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

struct UiRect {
    float x = 0.0f;  // left edge
    float y = 0.0f;  // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    static UiRect MinMax(const Vector2& min, const Vector2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The common part; empty (zero size) when they do not meet.
    UiRect Intersect(const UiRect& o) const {
        const Vector2 lo(std::max(x, o.x), std::max(y, o.y));
        const Vector2 hi(std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax()));
        if (hi.x < lo.x || hi.y < lo.y) return {lo.x, lo.y, 0.0f, 0.0f};
        return MinMax(lo, hi);
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace pimo::platform
