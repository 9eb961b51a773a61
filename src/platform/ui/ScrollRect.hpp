#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags, with
// positions normalised to 0..1 per axis (vertical 1 = top, horizontal 0 =
// left). The content stays within the viewport's edges. Velocity is the
// content's movement in layout units per second: negative x while it moves
// left (toward the end of a horizontal list). After a drag the content glides
// on, slowing down, while inertia is on. The change event runs whenever the
// normalised position changes (code sets included).
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/UiEvent.hpp"
#include "platform/ui/UiRect.hpp"

namespace pimo::platform {

class RectTransform;

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    PIMO_COMPONENT(ScrollRect)

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return m_content; }
    void SetContent(RectTransform* content) { m_content = content; }
    // nullptr: the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    // Whether drags scroll along each axis.
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // Share of the velocity left after one second of gliding.
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position);

    const Vector2& velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2(0.0f); }
    bool dragging() const { return m_dragging; }

    UiEvent<Vector2>& onValueChanged() { return m_onValueChanged; }

    void Awake() override;
    void LateUpdate() override;  // gliding
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedAxis(int axis, float position);
    // The content's box in viewport space.
    UiRect ContentBounds() const;
    // Moves the content to `anchored`, kept within the viewport on the given axes.
    void MoveContentTo(Vector2 anchored, bool clampX, bool clampY);
    void NotifyIfMoved(const Vector2& before);

    RectTransform* m_content = nullptr;   // borrowed
    RectTransform* m_viewport = nullptr;  // borrowed
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    Vector2 m_velocity{0.0f};
    bool m_dragging = false;
    Vector2 m_pointerStart{0.0f};  // viewport space
    Vector2 m_contentStart{0.0f};  // content anchored position at the drag start
    UiEvent<Vector2> m_onValueChanged;
};

}  // namespace pimo::platform
