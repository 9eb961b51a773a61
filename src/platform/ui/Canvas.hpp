#pragma once
// The root of a 2D interface drawn over the screen (an overlay canvas): its
// world space is screen pixels, origin bottom-left. Its rectangle covers the
// screen at the scale its CanvasScaler gives. Canvases are drawn, and hit by
// touches, in sorting order (ties: the one enabled later on top). A canvas
// below another canvas is part of that one, unless it overrides the sorting:
// then it is drawn by its own sorting order (an open dropdown list over
// everything). Keep root canvases as scene roots.
#include <cstdint>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class RectTransform;

class Canvas final : public Component {
public:
    PIMO_COMPONENT(Canvas)

    Canvas() = default;
    Canvas(const Canvas& other)
        : Component(other), m_sortingOrder(other.m_sortingOrder), m_overrideSorting(other.m_overrideSorting) {}

    // Higher is drawn later, on top.
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // A canvas below another one drawn by its own sorting order.
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool override);
    // Drawn and hit tested as a layer of its own: a root, or overriding the sorting.
    bool isSortingRoot() const { return m_overrideSorting || isRootCanvas(); }
    // No canvas above it.
    bool isRootCanvas() const;
    // Layout units to pixels: the scaler's factor on the current screen, 1 without one.
    float scaleFactor() const;
    RectTransform& rectTransform() const;

    // Fits the canvas rectangle to the screen when the screen or the scaler changed.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiEvents;

    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    std::uint64_t m_enableOrder = 0;  // ties of sorting order: enabled later is on top
    bool m_updating = false;
    bool m_laidOut = false;
    Vector2 m_appliedScreen{0.0f};
    float m_appliedScale = 0.0f;
};

}  // namespace pimo::platform
