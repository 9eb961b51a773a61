/*
 * Builds a shared sprite record that covers a whole texture.
 */
#include "platform/ui/Sprite.hpp"

namespace pimo::platform {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::string textureName, float width, float height,
                                                  std::shared_ptr<const void> textureData) {
    auto sprite = std::make_shared<Sprite>();
    // The name is copied before the next line moves the string away; swapped, the name could come
    // out empty.
    sprite->name = textureName;
    sprite->texture = std::move(textureName);
    sprite->rect = {0.0f, 0.0f, width, height};
    sprite->pivot = Vector2(0.0f);
    sprite->textureData = std::move(textureData);
    return sprite;
}

}  // namespace pimo::platform
