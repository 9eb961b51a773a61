#pragma once
// One coloured primitive as a named child: the building block of the game's
// figures (the hero, the shopkeeper, the friends, the gacha machines). Each
// piece has its own material, so a figure can be recoloured piece by piece.
//
//   GameObject& head = FigurePieces::Add(root, "Head", PrimitiveShape::Sphere, {0.8f, 0.74f, 0.74f},
//                                        {0.0f, 1.5f, 0.0f}, colour);
#include <string>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/render/Renderer.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

struct FigurePieces {
    static platform::GameObject& Add(platform::GameObject& parent, std::string name, platform::PrimitiveShape shape,
                                     const platform::Vector3& size, const platform::Vector3& position,
                                     const platform::Color& color,
                                     const platform::Vector3& euler = platform::Vector3(0.0f));
    // A named empty child at `position` (a joint the pieces below turn about).
    static platform::GameObject& Joint(platform::GameObject& parent, std::string name, const platform::Vector3& position);
};

}  // namespace pimo
