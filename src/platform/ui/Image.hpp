#pragma once
// A sprite (or, without one, a shape in its colour) drawn in its rect.
// Without a sprite the image is a rectangle, optionally with rounded
// corners, an outline and a vertical gradient, or one of a few simple
// icons made of shapes, shaded from its colour.
#include <memory>
#include <optional>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo::platform {

// What an image without a sprite draws. The icons fill the largest square
// that fits the rect, centred; their light and dark parts are shades of
// the image's colour.
enum class ImageShape {
    Rectangle,
    Ellipse,       // fills the rect
    Coin,          // a disc with a rim and a slot
    GachaCoin,     // a disc with a rim and a star
    Diamond,       // a cut gem
    Gear,          // eight teeth round a hub
    Trophy,        // a cup with handles on a base
    Bag,           // a bag with a handle
    Envelope,      // a letter with its flap
    PlayTriangle,  // pointing right
    Star,          // five points
    Heart,
    Shirt,  // a T-shirt
    Car,    // side on, facing right
    Puzzle,     // a jigsaw piece with two knobs
    Potion,     // a round flask with a cork and a shine
    Jar,        // a glass jar with a lid and a coin inside
    Spool,      // a spool of thread
    Snowflake,  // six branched arms
    Hand,   // a gloved hand, its index finger pointing up
};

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

    // --- shape (drawn when there is no sprite) ---
    ImageShape shape() const { return m_shape; }
    void SetShape(ImageShape shape) { m_shape = shape; }
    // Corner radius of a rectangle, layout units (clamped to half its smaller side).
    float cornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(float radius) { m_cornerRadius = radius > 0.0f ? radius : 0.0f; }
    // Colour at the bottom of a vertical gradient; the top is color(). nullopt: flat.
    const std::optional<Color>& gradientBottom() const { return m_gradientBottom; }
    void SetGradientBottom(std::optional<Color> bottom) { m_gradientBottom = bottom; }
    // An outline inside the edge of a rectangle or ellipse, layout units wide (0: none).
    float outlineWidth() const { return m_outlineWidth; }
    const Color& outlineColor() const { return m_outlineColor; }
    void SetOutline(float width, const Color& color);
    // Whether anything beyond a plain rectangle is asked for.
    bool shaped() const {
        return m_shape != ImageShape::Rectangle || m_cornerRadius > 0.0f || m_gradientBottom || m_outlineWidth > 0.0f;
    }

private:
    std::shared_ptr<const Sprite> m_sprite;
    Type m_type = Type::Simple;
    float m_fillAmount = 1.0f;
    ImageShape m_shape = ImageShape::Rectangle;
    float m_cornerRadius = 0.0f;
    std::optional<Color> m_gradientBottom;
    float m_outlineWidth = 0.0f;
    Color m_outlineColor = Color::Black;
};

}  // namespace pimo::platform
