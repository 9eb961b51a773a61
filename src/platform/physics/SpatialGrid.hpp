#pragma once
// Broad phase of the contact pass: a uniform grid of cubic cells, hashed into
// a bucket table rebuilt every step. Items spanning too many cells are kept
// in a side list that every query visits. Queries may visit an item more
// than once and may visit items whose bounds miss: callers test the bounds.
#include <cstdint>
#include <vector>

#include "platform/physics/Bounds.hpp"

namespace pimo::platform {

class SpatialGrid {
public:
    // cellSize: world units per cell edge; maxCells: cells one item may fill
    // before it goes to the side list.
    explicit SpatialGrid(float cellSize = 8.0f, int maxCells = 64);

    // Empties the grid and sizes the table for about `itemCount` items.
    void Clear(std::size_t itemCount);
    // Room for `itemCount` items of a few cells each, so that Clear and Insert need no more.
    void Reserve(std::size_t itemCount);
    // False (and nothing stored) for bounds that are not finite or lie
    // beyond a billion cells.
    bool Insert(std::uint32_t item, const Bounds& bounds);

    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit) const {
        for (std::uint32_t item : m_oversized) visit(item);
        CellRange range;
        if (!ToCells(bounds, range)) return;
        if (!range.FitsIn(m_maxCells)) {
            for (const Entry& entry : m_entries) visit(entry.item);
            return;
        }
        for (std::int64_t x = range.lo[0]; x <= range.hi[0]; ++x)
            for (std::int64_t y = range.lo[1]; y <= range.hi[1]; ++y)
                for (std::int64_t z = range.lo[2]; z <= range.hi[2]; ++z)
                    for (std::int32_t e = m_heads[Bucket(x, y, z)]; e >= 0; e = m_entries[e].next)
                        visit(m_entries[e].item);
    }

private:
    struct Entry {
        std::uint32_t item;
        std::int32_t next;  // next entry of the same bucket, -1 at the end
    };
    struct CellRange {
        std::int64_t lo[3];
        std::int64_t hi[3];
        // Whether the range spans at most `limit` cells (no overflow for huge spans).
        bool FitsIn(std::int64_t limit) const {
            std::int64_t cells = 1;
            for (int i = 0; i < 3; ++i) {
                const std::int64_t span = hi[i] - lo[i] + 1;
                if (span > limit) return false;
                cells *= span;
                if (cells > limit) return false;
            }
            return true;
        }
    };

    bool ToCells(const Bounds& bounds, CellRange& range) const;
    std::uint32_t Bucket(std::int64_t x, std::int64_t y, std::int64_t z) const;

    float m_inverseCell;
    int m_maxCells;
    std::uint32_t m_bucketMask = 0;
    std::vector<std::int32_t> m_heads;  // first entry per bucket, -1 when empty
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_oversized;
};

}  // namespace pimo::platform
