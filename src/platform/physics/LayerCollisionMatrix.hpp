#pragma once
// Which pairs of layers meet in the contact pass: a symmetric 32 x 32 table,
// every pair on by default.
#include <array>
#include <cstdint>

namespace pimo::platform {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Reset(); }

    void Reset() { m_rows.fill(0xFFFFFFFFu); }
    // Out-of-range layers are ignored.
    void SetCollides(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        if (collide) {
            m_rows[a] |= 1u << b;
            m_rows[b] |= 1u << a;
        } else {
            m_rows[a] &= ~(1u << b);
            m_rows[b] &= ~(1u << a);
        }
    }
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (m_rows[a] >> b) & 1u; }

private:
    static constexpr bool Valid(int layer) { return layer >= 0 && layer < 32; }
    std::array<std::uint32_t, 32> m_rows{};  // bit b of row a: layers a and b meet
};

}  // namespace pimo::platform
