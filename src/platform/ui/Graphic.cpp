/*
 * Gives a graphic its shadow settings and its rectangle, which Awake ensures and rectTransform()
 * looks up on each call.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::SetShadow(const Color& color, const Vector2& offset, float softness) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    // NaN fails the comparison too and becomes 0, like a negative softness.
    m_shadowSoftness = softness > 0.0f ? softness : 0.0f;
}

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

}  // namespace pimo::platform
