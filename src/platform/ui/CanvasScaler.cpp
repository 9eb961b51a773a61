/*
 * Turns a screen size into a canvas scale from the settings that the setters keep in range.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    // ScaleFor divides by both sides, so neither may reach zero.
    m_reference = Vector2(std::max(resolution.x, 1e-3f), std::max(resolution.y, 1e-3f));
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_match = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    const float logWidth = std::log2(std::max(screenSize.x, 1.0f) / m_reference.x);
    const float logHeight = std::log2(std::max(screenSize.y, 1.0f) / m_reference.y);
    // Reference 800x600, screen 1600x600, match 0.5: the logs are 1 and 0, so the scale is 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

}  // namespace pimo::platform
