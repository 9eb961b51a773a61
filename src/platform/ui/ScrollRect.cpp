/*
 * Moves a content rectangle under a viewport in response to drags, position sets and leftover
 * speed, and reports the result as a normalised position. That position is worked out from the two
 * rectangles on demand, so the content's anchored position is the real state. OnBeginDrag records
 * where a drag started, OnDrag applies it and measures a velocity, and LateUpdate spends that
 * velocity once OnEndDrag has cleared the dragging flag. Each path that moves the content reads
 * the position first and hands it to NotifyIfMoved afterwards.
 */
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

namespace {
constexpr float kDefaultFrame = 1.0f / 60.0f;
float FrameSeconds() {
    // OnDrag divides by this, so a zero or negative frame time is replaced by a sixtieth of a
    // second.
    const float dt = Time::unscaledDeltaTime();
    return dt > 0.0f ? dt : kDefaultFrame;
}
}  // namespace

// Velocity, drag state and listeners are left out, so a copy starts at rest with none subscribed.
// Both pointers still name the source's rectangles until RemapReferences swaps them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      m_content(other.m_content),
      m_viewport(other.m_viewport),
      m_horizontal(other.m_horizontal),
      m_vertical(other.m_vertical),
      m_inertia(other.m_inertia),
      m_decelerationRate(other.m_decelerationRate) {}

// viewport() falls back to this object's own rectangle when none is set.
void ScrollRect::Awake() { RectTransform::Ensure(gameObject()); }

RectTransform* ScrollRect::viewport() const {
    return m_viewport ? m_viewport : gameObject().GetComponent<RectTransform>();
}

UiRect ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    if (!m_content || !view) return {};
    // The reversed extremes let the first corner set both ends. Taking every corner gives an
    // enclosing box even when the content is rotated against the viewport.
    Vector2 lo(std::numeric_limits<float>::max());
    Vector2 hi(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : m_content->GetWorldCorners()) {
        const Vector2 p(view->transform().InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::MinMax(lo, hi);
}

float ScrollRect::NormalizedPosition(int axis) const {
    RectTransform* view = viewport();
    if (!m_content || !view) return 0.0f;
    const UiRect viewBounds = view->rect();
    const UiRect contentBounds = ContentBounds();
    // A view of 0..100 over content of -50..250 hides 200, so the result is (0 + 50) / 200 = 0.25.
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // With nothing hidden the division could be by zero, so the answer is just which side the
    // content's low edge is on.
    if (hidden <= 0.0f) return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float position) {
    RectTransform* view = viewport();
    if (!m_content || !view) return;
    const UiRect viewBounds = view->rect();
    const UiRect contentBounds = ContentBounds();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden > 0.0f) position = std::clamp(position, 0.0f, 1.0f);
    // The inverse of NormalizedPosition: with 200 hidden and a view minimum of 0, position 0.25
    // wants the content's minimum at -50.
    const float wantedMin = viewBounds.min()[axis] - position * hidden;
    Vector2 anchored = m_content->anchoredPosition();
    const float move = wantedMin - contentBounds.min()[axis];
    if (std::abs(move) <= 1e-4f) return;
    anchored[axis] += move;
    m_content->SetAnchoredPosition(anchored);
    // Otherwise LateUpdate would glide the content away from the position just set.
    m_velocity[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    // Taken once around both axes, so listeners get one event, after x and y are both in place.
    const Vector2 before = normalizedPosition();
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
    NotifyIfMoved(before);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    const Vector2 before = normalizedPosition();
    SetNormalizedAxis(0, position);
    NotifyIfMoved(before);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const Vector2 before = normalizedPosition();
    SetNormalizedAxis(1, position);
    NotifyIfMoved(before);
}

void ScrollRect::NotifyIfMoved(const Vector2& before) {
    const Vector2 now = normalizedPosition();
    if (now != before) m_onValueChanged.Invoke(now);
}

void ScrollRect::MoveContentTo(Vector2 anchored, bool clampX, bool clampY) {
    RectTransform* view = viewport();
    if (!m_content || !view) return;
    const Vector2 current = m_content->anchoredPosition();
    // An axis that is switched off keeps its present coordinate whatever the caller asked for.
    if (!m_horizontal) anchored.x = current.x;
    if (!m_vertical) anchored.y = current.y;
    // Keep the content over the viewport: no gap at either edge.
    const UiRect viewBounds = view->rect();
    const UiRect contentBounds = ContentBounds();
    const Vector2 shift = anchored - current;
    const bool clamp[2] = {clampX, clampY};
    for (int axis = 0; axis < 2; ++axis) {
        if (!clamp[axis]) continue;
        const float min = contentBounds.min()[axis] + shift[axis];
        const float max = contentBounds.max()[axis] + shift[axis];
        const float minOffset = viewBounds.min()[axis] - min;
        const float maxOffset = viewBounds.max()[axis] - max;
        // A negative minOffset means a gap at the low edge. With a view of 0..100 and content of
        // -50..250 shifted by 80, the minimum lands at 30, so 30 is taken back and the edges meet.
        if (minOffset < -0.001f)
            anchored[axis] += minOffset;
        else if (maxOffset > 0.001f)
            anchored[axis] += maxOffset;
    }
    m_content->SetAnchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    if (!isActiveAndEnabled() || !m_content || !view) return;
    // From where the finger went down, so the content follows it all the way.
    if (!view->ScreenPointToLocal(event.pressPosition, m_pointerStart)) return;
    // OnDrag measures from this fixed start instead of adding up steps, so movement lost to
    // clamping does not build up into an offset between pointer and content.
    m_contentStart = m_content->anchoredPosition();
    m_velocity = Vector2(0.0f);
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    if (!m_dragging || !isActiveAndEnabled() || !m_content || !view) return;
    Vector2 pointer;
    if (!view->ScreenPointToLocal(event.position, pointer)) return;
    const Vector2 before = normalizedPosition();
    const Vector2 from = m_content->anchoredPosition();
    MoveContentTo(m_contentStart + (pointer - m_pointerStart), m_horizontal, m_vertical);
    // Measured after clamping, so pushing against an edge gives no speed. A move of 6 units in
    // 1/60 s gives 360 units per second.
    m_velocity = (m_content->anchoredPosition() - from) / FrameSeconds();
    NotifyIfMoved(before);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
    if (!m_inertia) m_velocity = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (m_dragging || !m_content) return;
    if (!m_inertia) {
        m_velocity = Vector2(0.0f);
        return;
    }
    if (m_velocity == Vector2(0.0f)) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 100 falls to
    // 13.5 after one second, however many frames that took.
    m_velocity *= std::pow(m_decelerationRate, dt);
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
    const Vector2 before = normalizedPosition();
    const Vector2 from = m_content->anchoredPosition();
    MoveContentTo(from + m_velocity * dt, m_horizontal, m_vertical);
    // Stopped at an edge: no more speed that way.
    const Vector2 moved = m_content->anchoredPosition() - from;
    // A speed of 600 over 1/60 s should move 10 units; if under 5 were covered, the clamp or a
    // switched-off axis held the content back.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(moved[axis]) < std::abs(m_velocity[axis] * dt) * 0.5f) m_velocity[axis] = 0.0f;
    NotifyIfMoved(before);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.RemapInPlace(m_content);
    map.RemapInPlace(m_viewport);
}

}  // namespace pimo::platform
