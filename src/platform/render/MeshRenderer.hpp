#pragma once
// Draws its object as a primitive shape (see Renderer).
#include "platform/render/Renderer.hpp"

namespace pimo::platform {

class MeshRenderer final : public Renderer {
public:
    PIMO_COMPONENT(MeshRenderer)
    explicit MeshRenderer(PrimitiveShape shape = PrimitiveShape::Box, const Vector3& size = Vector3(1.0f))
        : Renderer(shape, size) {}
};

}  // namespace pimo::platform
