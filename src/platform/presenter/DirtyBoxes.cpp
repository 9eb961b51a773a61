#include "platform/presenter/DirtyBoxes.hpp"

#include <algorithm>

namespace pimo::platform {

namespace {

// Two boxes whose merge adds no more than this many pixels are merged anyway:
// a box more costs a pass over the drawing.
constexpr long long kCheapMerge = 1024;

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The pixels merging `a` and `b` adds to theirs.
long long MergeCost(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

}  // namespace

void DirtyBoxes::Merge(std::size_t into, std::size_t from) {
    m_boxes[into] = Union(m_boxes[into], m_boxes[from]);
    m_boxes[from] = m_boxes[--m_count];
}


void DirtyBoxes::Add(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    m_boxes[m_count++] = box;
    // Join boxes that meet or are cheap to join, until none are.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_count && !merged; ++i)
            for (std::size_t j = i + 1; j < m_count && !merged; ++j)
                if (Meet(m_boxes[i], m_boxes[j]) || MergeCost(m_boxes[i], m_boxes[j]) <= kCheapMerge) {
                    Merge(i, j);
                    merged = true;
                }
    }
    if (m_count < kSlots) return;
    // Full: join the two boxes whose merge adds the fewest pixels.
    std::size_t bestI = 0;
    std::size_t bestJ = 1;
    long long best = -1;
    for (std::size_t i = 0; i < m_count; ++i)
        for (std::size_t j = i + 1; j < m_count; ++j)
            if (const long long cost = MergeCost(m_boxes[i], m_boxes[j]); best < 0 || cost < best) {
                best = cost;
                bestI = i;
                bestJ = j;
            }
    // Both go, and their union comes back in, since it may now meet others.
    const SDL_Rect joined = Union(m_boxes[bestI], m_boxes[bestJ]);
    m_boxes[bestJ] = m_boxes[--m_count];
    m_boxes[bestI] = m_boxes[--m_count];
    Add(joined);
}

void DirtyBoxes::Add(const DirtyBoxes& other) {
    for (const SDL_Rect& box : other) Add(box);
}

void DirtyBoxes::ClipTo(int width, int height) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_count; ++i) {
        const SDL_Rect& r = m_boxes[i];
        const int x0 = std::max(r.x, 0);
        const int y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.w, width);
        const int y1 = std::min(r.y + r.h, height);
        if (x1 > x0 && y1 > y0) m_boxes[kept++] = {x0, y0, x1 - x0, y1 - y0};
    }
    m_count = kept;
}

long long DirtyBoxes::area() const {
    long long sum = 0;
    for (const SDL_Rect& box : *this) sum += Area(box);
    return sum;
}

SDL_Rect DirtyBoxes::bounds() const {
    if (m_count == 0) return {0, 0, 0, 0};
    SDL_Rect all = m_boxes[0];
    for (std::size_t i = 1; i < m_count; ++i) all = Union(all, m_boxes[i]);
    return all;
}

}  // namespace pimo::platform
