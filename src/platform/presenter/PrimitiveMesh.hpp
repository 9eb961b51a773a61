#pragma once
// Triangle meshes of the primitive shapes renderers stand for, centred on
// the origin: a box of 1 x 1 x 1, a sphere and a cylinder of diameter 1 (the
// cylinder 1 high along y), a quad of 1 x 1 facing -z, and capsules of
// diameter 1 and a given height.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "platform/render/Renderer.hpp"

namespace pimo::platform {

struct PrimitiveMesh {
    std::vector<Vector3> positions;
    std::vector<std::uint16_t> indices;  // three per triangle
    bool closed = true;                  // convex and closed: back faces can be skipped

    std::size_t triangleCount() const { return indices.size() / 3; }

    // The mesh for a shape and its renderer size, and the scale that makes
    // it that size (the capsule's mesh depends on its height / diameter).
    struct Sized {
        const PrimitiveMesh* mesh;
        Vector3 scale;
    };
    // nullptr mesh for PrimitiveShape::None.
    static Sized For(PrimitiveShape shape, const Vector3& size);

    static const PrimitiveMesh& Box();
    static const PrimitiveMesh& Sphere();
    static const PrimitiveMesh& Cylinder();
    static const PrimitiveMesh& Quad();
    // `height` in diameters (1 is a sphere); kept per height to 1/100.
    static const PrimitiveMesh& Capsule(float height);
};

}  // namespace pimo::platform
