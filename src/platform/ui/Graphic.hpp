#pragma once
// Base of everything drawn in a canvas: a colour and whether it is a target
// for touches. Draw order is tree order: later siblings and children are on
// top of what comes before them.
#include "platform/math/MathTypes.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class RectTransform;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other),
          m_color(other.m_color),
          m_raycastTarget(other.m_raycastTarget),
          m_shadowColor(other.m_shadowColor),
          m_shadowOffset(other.m_shadowOffset),
          m_shadowSoftness(other.m_shadowSoftness) {}

    // RGBA, 0..1.
    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    // Only the alpha of the colour.
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // Whether touches can hit it (transparent graphics too: blockers are).
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // A shadow drawn beneath: `offset` in layout units (y up), blurred over
    // `softness` layout units (images; a text's shadow is sharp). A clear
    // colour (the default) draws none.
    const Color& shadowColor() const { return m_shadowColor; }
    const Vector2& shadowOffset() const { return m_shadowOffset; }
    float shadowSoftness() const { return m_shadowSoftness; }
    void SetShadow(const Color& color, const Vector2& offset, float softness = 0.0f);
    bool hasShadow() const { return m_shadowColor.a > 0.0f; }

    // The rectangle on the same object, if any.
    RectTransform* rectTransform() const;

    void Awake() override;

private:
    Color m_color = Color::White;
    bool m_raycastTarget = true;
    Color m_shadowColor = Color::Clear;
    Vector2 m_shadowOffset{0.0f};
    float m_shadowSoftness = 0.0f;
};

}  // namespace pimo::platform
