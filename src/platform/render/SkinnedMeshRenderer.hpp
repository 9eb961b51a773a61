#pragma once
// Draws a skinned model of the art (the hero's body and head); headless a
// primitive shape stands in for it (see Renderer).
#include "platform/render/Renderer.hpp"

namespace pimo::platform {

class SkinnedMeshRenderer final : public Renderer {
public:
    PIMO_COMPONENT(SkinnedMeshRenderer)
    explicit SkinnedMeshRenderer(PrimitiveShape shape = PrimitiveShape::Capsule,
                                 const Vector3& size = Vector3(0.5f, 1.0f, 0.5f))
        : Renderer(shape, size) {}
};

}  // namespace pimo::platform
