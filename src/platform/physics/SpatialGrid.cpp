/*
 * Files items under the grid cells their bounds touch, as linked chains of entries hanging from
 * hashed buckets. Clear must size the table before a round of Insert calls; each insert either
 * adds one entry per covered cell or puts the item in the oversized list.
 */
#include "platform/physics/SpatialGrid.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

namespace {
// Cell coordinates are kept well inside 32 bits so that spans never overflow.
constexpr float kCoordinateLimit = 1e9f;

// A power of two with at least four buckets per item, so that a mask can replace the modulo: 100
// items need 400 and get 512.
std::size_t BucketsFor(std::size_t itemCount) {
    std::size_t buckets = 64;
    while (buckets < itemCount * 4) buckets <<= 1;
    return buckets;
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize, int maxCells)
    : m_inverseCell(1.0f / (cellSize > 0.0f ? cellSize : 1.0f)), m_maxCells(std::max(1, maxCells)) {
    Clear(0);
}

void SpatialGrid::Reserve(std::size_t itemCount) {
    constexpr std::size_t kCellsEach = 8;
    m_heads.reserve(BucketsFor(itemCount));
    m_entries.reserve(itemCount * kCellsEach);
    m_oversized.reserve(itemCount);
}

void SpatialGrid::Clear(std::size_t itemCount) {
    const std::size_t buckets = BucketsFor(itemCount);
    m_bucketMask = static_cast<std::uint32_t>(buckets - 1);
    m_heads.assign(buckets, -1);
    m_entries.clear();
    m_oversized.clear();
}

bool SpatialGrid::ToCells(const Bounds& bounds, CellRange& range) const {
    const Vector3 lo = bounds.min() * m_inverseCell;
    const Vector3 hi = bounds.max() * m_inverseCell;
    for (int i = 0; i < 3; ++i) {
        // Also false for NaN, and keeps cell numbers far from overflow.
        if (!(lo[i] >= -kCoordinateLimit && hi[i] <= kCoordinateLimit && lo[i] <= hi[i])) return false;
        // Floor, not truncation, keeps cells equal in size across zero: -0.5 falls in cell -1, not
        // in cell 0.
        range.lo[i] = static_cast<std::int64_t>(std::floor(lo[i]));
        range.hi[i] = static_cast<std::int64_t>(std::floor(hi[i]));
    }
    return true;
}

// Negative coordinates wrap to unsigned, which is well defined. Distant cells can share a bucket,
// one reason a query may visit items that are nowhere near.
std::uint32_t SpatialGrid::Bucket(std::int64_t x, std::int64_t y, std::int64_t z) const {
    const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                   static_cast<std::uint32_t>(z) * 83492791u;
    return h & m_bucketMask;
}

bool SpatialGrid::Insert(std::uint32_t item, const Bounds& bounds) {
    CellRange range;
    if (!ToCells(bounds, range)) return false;
    if (!range.FitsIn(m_maxCells)) {
        m_oversized.push_back(item);
        return true;
    }
    for (std::int64_t x = range.lo[0]; x <= range.hi[0]; ++x)
        for (std::int64_t y = range.lo[1]; y <= range.hi[1]; ++y)
            for (std::int64_t z = range.lo[2]; z <= range.hi[2]; ++z) {
                const std::uint32_t bucket = Bucket(x, y, z);
                // The new entry becomes the head of its bucket's chain. Links are indices, not
                // pointers, so they survive a reallocation of the vector.
                m_entries.push_back({item, m_heads[bucket]});
                m_heads[bucket] = static_cast<std::int32_t>(m_entries.size() - 1);
            }
    return true;
}

}  // namespace pimo::platform
