#pragma once
// A sprite (or a plain coloured rectangle when it has none) drawn in its rect.
#include <memory>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo::platform {

class Image final : public Graphic {
public:
    PIMO_COMPONENT(Image)
    enum class Type { Simple, Sliced, Tiled, Filled };

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    // Share of a Filled image that is drawn, 0..1.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // Sizes the rect to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

private:
    std::shared_ptr<const Sprite> m_sprite;
    Type m_type = Type::Simple;
    float m_fillAmount = 1.0f;
};

}  // namespace pimo::platform
