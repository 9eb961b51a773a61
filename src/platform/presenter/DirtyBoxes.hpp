#pragma once
// The parts of a view that changed since the last frame, as a few boxes of
// whole pixels. A box that meets another, or that would cost little more
// merged with it, joins it; past the last slot the two boxes whose merge
// adds the fewest pixels are merged. So a hero idling on one side and a coin
// spinning on the other are two small boxes, not one box spanning both.
#include <array>
#include <cstddef>

#include <SDL.h>

namespace pimo::platform {

class DirtyBoxes {
public:
    static constexpr std::size_t kSlots = 8;

    void Clear() { m_count = 0; }
    // Adds `box` (empty ones are skipped).
    void Add(const SDL_Rect& box);
    void Add(const DirtyBoxes& other);
    // Clips every box to width x height pixels.
    void ClipTo(int width, int height);

    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    const SDL_Rect& operator[](std::size_t i) const { return m_boxes[i]; }
    const SDL_Rect* begin() const { return m_boxes.data(); }
    const SDL_Rect* end() const { return m_boxes.data() + m_count; }
    // Pixels covered (boxes do not overlap).
    long long area() const;
    // The one box around them all (empty when none).
    SDL_Rect bounds() const;

private:
    void Merge(std::size_t into, std::size_t from);
    std::array<SDL_Rect, kSlots> m_boxes{};
    std::size_t m_count = 0;
};

}  // namespace pimo::platform
