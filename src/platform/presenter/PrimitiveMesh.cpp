/*
 * Builds vertex and index lists of unit-sized shapes on first use and hands out shared references
 * to them. For picks a mesh and the scale that brings it to the renderer's size, so one mesh
 * serves many sizes; capsules get a mesh per height ratio instead, since uneven scaling would
 * distort their round ends. The meshes live in function statics, so callers may keep pointers to
 * them while the program runs.
 */
#include "platform/presenter/PrimitiveMesh.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace pimo::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 12;  // around the y axis
// Must stay even: MakeCapsule splits at the ring where r * 2 equals kRings, and an odd count has
// no such ring.
constexpr int kRings = 8;      // pole to pole

// Splits a four-cornered face into the triangles a b c and a c d, so the corners must come in
// order around its edge. Inside the struct the same name means the shared quad mesh, not this
// helper.
void Quad(PrimitiveMesh& m, int a, int b, int c, int d) {
    for (int i : {a, b, c, a, c, d}) m.indices.push_back(static_cast<std::uint16_t>(i));
}

// A sphere of radius 0.5 cut at the equator, with the halves moved apart by
// `straight` along y: a capsule (straight 0 is a sphere).
PrimitiveMesh MakeCapsule(float straight) {
    PrimitiveMesh m;
    const float half = straight * 0.5f;
    // Rings from the top pole to the bottom pole; the equator ring twice
    // when there is a straight part.
    std::vector<std::pair<float, float>> rings;  // (y, radius)
    // With straight 1, half is 0.5: the poles land at y 1 and -1 and the equator rings at 0.5 and
    // -0.5, a height of 2. That makes 10 rings where a sphere has 9.
    for (int r = 0; r <= kRings; ++r) {
        const float phi = kPi * static_cast<float>(r) / kRings;
        const float y = 0.5f * std::cos(phi);
        const float radius = 0.5f * std::sin(phi);
        if (r * 2 == kRings && straight > 0.0f) {
            rings.emplace_back(half, radius);
            rings.emplace_back(-half, radius);
        } else {
            rings.emplace_back(r * 2 < kRings ? y + half : y - half, radius);
        }
    }
    const int ringCount = static_cast<int>(rings.size());
    for (const auto& [y, radius] : rings)
        for (int s = 0; s < kSegments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
            m.positions.emplace_back(radius * std::cos(theta), y, radius * std::sin(theta));
        }
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * kSegments + s;
            const int b = r * kSegments + (s + 1) % kSegments;
            const int c = (r + 1) * kSegments + (s + 1) % kSegments;
            const int d = (r + 1) * kSegments + s;
            // The 12 vertices of a pole ring practically coincide, so one of the quad's two
            // triangles would have no area; the pole bands emit just the other.
            if (r == 0)
                for (int i : {a, c, d}) m.indices.push_back(static_cast<std::uint16_t>(i));  // top pole
            else if (r + 2 == ringCount)
                for (int i : {a, b, d}) m.indices.push_back(static_cast<std::uint16_t>(i));  // bottom pole
            else
                Quad(m, a, b, c, d);
        }
    return m;
}

PrimitiveMesh MakeBox() {
    PrimitiveMesh m;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        m.positions.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    Quad(m, 0, 1, 3, 2);  // -z
    Quad(m, 4, 6, 7, 5);  // +z
    Quad(m, 0, 4, 5, 1);  // -y
    Quad(m, 2, 3, 7, 6);  // +y
    Quad(m, 0, 2, 6, 4);  // -x
    Quad(m, 1, 5, 7, 3);  // +x
    return m;
}

PrimitiveMesh MakeCylinder() {
    PrimitiveMesh m;
    for (float y : {0.5f, -0.5f})
        for (int s = 0; s < kSegments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
            m.positions.emplace_back(0.5f * std::cos(theta), y, 0.5f * std::sin(theta));
        }
    m.positions.emplace_back(0.0f, 0.5f, 0.0f);
    m.positions.emplace_back(0.0f, -0.5f, 0.0f);
    // Vertices 0 to 11 are the top ring, 12 to 23 the bottom ring, 24 and 25 the cap centres.
    const int top = 2 * kSegments;
    const int bottom = top + 1;
    for (int s = 0; s < kSegments; ++s) {
        const int a = s;
        const int b = (s + 1) % kSegments;
        Quad(m, a, b, kSegments + b, kSegments + a);
        for (int i : {top, b, a}) m.indices.push_back(static_cast<std::uint16_t>(i));
        for (int i : {bottom, kSegments + a, kSegments + b}) m.indices.push_back(static_cast<std::uint16_t>(i));
    }
    return m;
}

PrimitiveMesh MakeQuad() {
    PrimitiveMesh m;
    m.positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    Quad(m, 0, 1, 2, 3);
    // A flat sheet can be seen from behind, so its back must not be skipped.
    m.closed = false;
    return m;
}

}  // namespace

const PrimitiveMesh& PrimitiveMesh::Box() {
    static const PrimitiveMesh mesh = MakeBox();
    return mesh;
}

const PrimitiveMesh& PrimitiveMesh::Sphere() {
    static const PrimitiveMesh mesh = MakeCapsule(0.0f);
    return mesh;
}

const PrimitiveMesh& PrimitiveMesh::Cylinder() {
    static const PrimitiveMesh mesh = MakeCylinder();
    return mesh;
}

const PrimitiveMesh& PrimitiveMesh::Quad() {
    static const PrimitiveMesh mesh = MakeQuad();
    return mesh;
}

const PrimitiveMesh& PrimitiveMesh::Capsule(float height) {
    // Capsules by height in hundredths of the diameter (a documented cache).
    static std::map<int, std::unique_ptr<PrimitiveMesh>> cache;
    // Rounding lets near-equal heights share a mesh: 2.504 and 2.5 both give key 250 and a
    // straight part of 1.5. The lower limit keeps the straight part from going negative.
    const int key = std::clamp(static_cast<int>(std::lround(height * 100.0f)), 100, 10000);
    auto& slot = cache[key];
    if (!slot) slot = std::make_unique<PrimitiveMesh>(MakeCapsule(static_cast<float>(key) / 100.0f - 1.0f));
    return *slot;
}

PrimitiveMesh::Sized PrimitiveMesh::For(PrimitiveShape shape, const Vector3& size) {
    switch (shape) {
        case PrimitiveShape::Box:
            return {&Box(), size};
        case PrimitiveShape::Sphere:
            return {&Sphere(), Vector3(size.x)};
        case PrimitiveShape::Cylinder:
            return {&Cylinder(), Vector3(size.x, size.y, size.x)};
        case PrimitiveShape::Quad:
            return {&Quad(), Vector3(size.x, size.y, 1.0f)};
        case PrimitiveShape::Capsule: {
            // A capsule 2 wide and 3 high asks for height 1.5 and is scaled by 2 on all axes. A
            // height below the diameter gives a sphere, and a diameter of zero or less counts as
            // 1.
            const float diameter = size.x > 0.0f ? size.x : 1.0f;
            return {&Capsule(std::max(1.0f, size.y / diameter)), Vector3(diameter)};
        }
        case PrimitiveShape::None:
            break;
    }
    return {nullptr, Vector3(0.0f)};
}

}  // namespace pimo::platform
