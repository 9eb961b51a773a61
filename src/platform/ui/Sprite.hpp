#pragma once
// A picture: a named rectangle of a texture. Sprites are shared read-only
// records; images and packs hold them by shared pointer.
#include <memory>
#include <string>

#include "platform/math/MathTypes.hpp"
#include "platform/ui/UiRect.hpp"

namespace pimo::platform {

struct Sprite {
    std::string name;
    std::string texture;       // name of the texture it is cut from
    UiRect rect;               // pixels in the texture, origin bottom-left
    Vector2 pivot{0.5f};       // fraction of the rect
    // The texture's pixel holder when the texture lives in memory (a
    // downloaded picture); empty for packed textures.
    std::shared_ptr<const void> textureData;

    // A sprite of a whole texture: rect (0, 0, width, height), pivot (0, 0).
    static std::shared_ptr<const Sprite> FromTexture(std::string textureName, float width, float height,
                                                     std::shared_ptr<const void> textureData = {});
};

}  // namespace pimo::platform
