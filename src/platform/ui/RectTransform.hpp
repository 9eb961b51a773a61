#pragma once
// The layout rectangle of a UI object, placed in its parent's rectangle by
// anchors, pivot, size delta and anchored position, as in the usual 2D
// layout model:
//   size             = parent size * (anchorMax - anchorMin) + sizeDelta
//   anchor reference = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position   = anchor reference + anchoredPosition
// The object's Transform holds the position (code may move it directly, or
// re-parent it keeping its place on screen); scale and z rotation are the
// Transform's too. Whenever a parent's size changes (a setter, a canvas
// that follows the screen, a screen root placed under its canvas) the
// rectangles below keep their anchored positions: the pose is brought up to
// date before anything reads it (SyncPose), so drawing and touches always
// agree. Under an overlay canvas, world coordinates are screen pixels.
#include <array>
#include <functional>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/UiRect.hpp"

namespace pimo::platform {

class Canvas;

class RectTransform final : public Component {
public:
    PIMO_COMPONENT(RectTransform)
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // The object's rectangle, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    const Vector2& anchorMin() const { return m_anchorMin; }
    const Vector2& anchorMax() const { return m_anchorMax; }
    const Vector2& pivot() const { return m_pivot; }
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Keeps the anchored position, so the rectangle moves around its pivot.
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& offset);
    void SetOffsetMax(const Vector2& offset);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Shorthands on the Transform.
    Vector3 localScale() const;
    void SetLocalScale(const Vector3& scale);
    // Degrees about z (counter-clockwise on screen).
    float localZRotation() const;
    void SetLocalZRotation(float degrees);

    // The rectangle in its own space, relative to the pivot.
    UiRect rect() const;
    Vector2 size() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The box around the world corners.
    UiRect worldRect() const;
    // Where it is on screen, in pixels: under an overlay canvas the world rect.
    UiRect screenRect() const { return worldRect(); }
    // Where a screen point falls in this rectangle's own space; false when
    // the rectangle is seen edge-on.
    bool ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The rectangle of the parent object; nullptr when the parent has none.
    RectTransform* parentRect() const;

    // Moves the Transform so that the anchored position stays what it was
    // set to after the parent's size changed; `withAncestors` first brings
    // the rectangles above up to date (what a world pose needs).
    void SyncPose(bool withAncestors = false) const;

    void RemapReferences(const CloneMap& map) override;

private:
    friend class Canvas;

    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    // Runs `change` keeping the anchored positions of every rectangle below.
    void ChangeLayout(const std::function<void()>& change);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100.0f};
    Canvas* m_rootCanvas = nullptr;  // set while this is the rectangle of a root canvas
    // The anchor reference the position was last placed against, under
    // which parent (only compared, never followed). A rectangle moved to
    // another parent keeps the position it was given there; one placed
    // without a parent keeps its anchored position under its first one.
    mutable Vector2 m_reference{0.0f};
    mutable const Transform* m_referenceParent = nullptr;
    mutable bool m_placed = false;  // a reference has been taken
};

}  // namespace pimo::platform
