#pragma once
// How a canvas scales with the screen: a constant factor, or a reference
// resolution matched to the screen's width, height or a blend of the two.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class CanvasScaler final : public Component {
public:
    PIMO_COMPONENT(CanvasScaler)
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode) { m_mode = mode; }
    // Used in ConstantPixelSize mode.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor > 0.0f ? factor : 1.0f; }
    // Layout size the interface is designed for (ScaleWithScreenSize mode).
    const Vector2& referenceResolution() const { return m_reference; }
    void SetReferenceResolution(const Vector2& resolution);
    // 0 matches the width, 1 the height, in between a blend (in log space).
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    // Canvas pixels per layout unit on a screen of this size.
    float ScaleFor(const Vector2& screenSize) const;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_reference{800.0f, 600.0f};
    float m_match = 0.0f;
};

}  // namespace pimo::platform
