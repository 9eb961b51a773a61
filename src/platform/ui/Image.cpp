/*
 * Limits an image's fill share and outline width, and can size its rect to the sprite.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>

#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!m_sprite) return;
    if (RectTransform* rect = rectTransform()) {
        // A 64 by 32 sprite asks for 64 across and 32 down, with the anchors left as they are.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_sprite->rect.width);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_sprite->rect.height);
    }
}

}  // namespace pimo::platform

namespace pimo::platform {

void Image::SetOutline(float width, const Color& color) {
    // A negative width becomes 0, which shaped() counts as no outline.
    m_outlineWidth = width > 0.0f ? width : 0.0f;
    m_outlineColor = color;
}

}  // namespace pimo::platform
