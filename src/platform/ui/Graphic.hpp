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
        : Component(other), m_color(other.m_color), m_raycastTarget(other.m_raycastTarget) {}

    // RGBA, 0..1.
    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    // Only the alpha of the colour.
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // Whether touches can hit it (transparent graphics too: blockers are).
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // The rectangle on the same object, if any.
    RectTransform* rectTransform() const;

    void Awake() override;

private:
    Color m_color = Color::White;
    bool m_raycastTarget = true;
};

}  // namespace pimo::platform
