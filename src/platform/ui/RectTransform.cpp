/*
 * Sizes are worked out on demand by asking the parent rectangles upward, while the position is
 * stored in the Transform as a local position. To keep the anchored position when a parent changes
 * size, each rectangle remembers the anchor reference it was last placed against, and SyncPose
 * shifts the Transform by the difference. Setters that alter the layout go through ChangeLayout,
 * which saves the anchored positions below, applies the change and writes them back. World corners
 * and screen hits first sync the ancestors, since their matrices depend on every pose above.
 */
#include "platform/ui/RectTransform.hpp"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Canvas.hpp"

namespace pimo::platform {

// The reference state is copied along with the local position it belongs to, so the copy can still
// be shifted correctly. m_rootCanvas is not copied: the copy is not the rectangle of the
// original's canvas.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      m_anchorMin(other.m_anchorMin),
      m_anchorMax(other.m_anchorMax),
      m_pivot(other.m_pivot),
      m_sizeDelta(other.m_sizeDelta),
      m_reference(other.m_reference),
      m_referenceParent(other.m_referenceParent),
      m_placed(other.m_placed) {}

void RectTransform::RemapReferences(const CloneMap& map) {
    // Under the copy of the same parent the position follows that parent's size.
    m_referenceParent = map.Remap(m_referenceParent);
}

void RectTransform::SyncPose(bool withAncestors) const {
    // Goes up to the topmost rectangle first; the climb ends at a parent without one.
    if (withAncestors)
        if (const RectTransform* parent = parentRect()) parent->SyncPose(true);
    const Transform* parent = transform().parent();
    const Vector2 reference = AnchorReference();
    // Under the same parent, or placed as a root (a template's) and now put
    // under a parent with its local values, the anchored position holds.
    const bool keepAnchored = m_placed && (parent == m_referenceParent || !m_referenceParent);
    // Example: in a parent 200 wide with a centred pivot, anchor 1 gives reference 100, and local
    // x 80 means anchored -20. When the parent grows to 300 the reference is 150, so local x
    // becomes 130 and stays anchored at -20. After a move between two parents nothing is shifted;
    // just the new reference is stored.
    if (keepAnchored && reference != m_reference) {
        const Vector3& local = transform().localPosition();
        const Vector2 shift = reference - m_reference;
        transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    m_referenceParent = parent;
    m_reference = reference;
    m_placed = true;
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors have no effect and the size is the size delta alone.
    return parent ? parent->size() : Vector2(0.0f);
}

Vector2 RectTransform::size() const {
    // A size asked for further down climbs through ParentSize to the root, so it updates the
    // canvas layout too.
    if (m_rootCanvas) m_rootCanvas->UpdateLayout();
    // In a parent 800 wide, anchors 0 to 1 with delta -40 give 760; equal anchors give just the
    // delta.
    return ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

UiRect RectTransform::rect() const {
    const Vector2 s = size();
    // The pivot is the origin: a 100 by 40 rectangle with pivot 0.5 starts at (-50, -20).
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0.0f);
    const UiRect parentRectangle = parent->rect();
    // Worked out per axis: anchors 0 to 1 with pivot 0.5 give 0.5, the middle of the parent.
    const Vector2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parentRectangle.min() + parentRectangle.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    // Without the sync, a parent's change of size would be read as a move of this rectangle.
    SyncPose();
    const Vector3& local = transform().localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 reference = AnchorReference();
    const Vector2 p = reference + position;
    const Vector3& local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
    // Storing the new reference keeps the next SyncPose from shifting the position a second time.
    m_reference = reference;
    m_referenceParent = transform().parent();
    m_placed = true;
}

void RectTransform::ChangeLayout(const std::function<void()>& change) {
    // Every rectangle below, parents before children, with its anchored position.
    std::vector<std::pair<RectTransform*, Vector2>> below;
    // The walk does not go below an object without a RectTransform, because rectangles under it do
    // not depend on this one's size. `below` holds raw pointers while `change` runs, so `change`
    // must not add or remove objects.
    std::vector<const Transform*> stack{&transform()};
    while (!stack.empty()) {
        const Transform* node = stack.back();
        stack.pop_back();
        for (int i = node->childCount() - 1; i >= 0; --i) {
            Transform* child = node->GetChild(i);
            if (RectTransform* rect = child->gameObject().GetComponent<RectTransform>()) {
                // Reading the position also syncs it against the old layout, so this must come
                // before `change`.
                below.emplace_back(rect, rect->anchoredPosition());
                stack.push_back(child);
            }
        }
    }
    change();
    for (auto& [rect, position] : below) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    // The own anchor reference depends on the anchors, so the position is read before the change
    // and set again after it. ChangeLayout covers only the rectangles below.
    const Vector2 position = anchoredPosition();
    ChangeLayout([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot == m_pivot) return;
    // With the anchors apart, the pivot moves the own reference too, so the position is saved here
    // as in SetAnchors.
    const Vector2 position = anchoredPosition();
    ChangeLayout([&] { m_pivot = pivot; });
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta == m_sizeDelta) return;
    // The own reference does not use the size delta, so the own position needs no rewrite; the
    // rectangle grows around its pivot.
    ChangeLayout([&] { m_sizeDelta = sizeDelta; });
}

// Anchored at 10 with size delta 100 and pivot 0.5, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - m_sizeDelta * m_pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + m_sizeDelta * (Vector2(1.0f) - m_pivot); }

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - offsetMin();
    // Moves one corner and leaves the other: from offsets -40 and 60, setting the minimum to -60
    // is a change of -20, so the position goes from 10 to 0 and the delta from 100 to 120. The
    // maximum is still 0 + 60.
    const Vector2 position = anchoredPosition() + change * (Vector2(1.0f) - m_pivot);
    SetSizeDelta(m_sizeDelta - change);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    // The mirror case: setting the maximum from 60 to 80 moves the position from 10 to 20 and the
    // delta to 120, and the minimum stays -40.
    const Vector2 position = anchoredPosition() + change * m_pivot;
    SetSizeDelta(m_sizeDelta + change);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = m_sizeDelta;
    // Solves the size formula for the delta: 300 wanted in a parent 800 wide with anchors 0 to 1
    // gives -500.
    sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(const Vector3& scale) { transform().SetLocalScale(scale); }

float RectTransform::localZRotation() const { return transform().localEulerAngles().z; }
// Rotation about x and y is reset to 0.
void RectTransform::SetLocalZRotation(float degrees) { transform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncPose(true);
    const UiRect r = rect();
    const Matrix4 m = transform().localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()),
            world(r.xMax(), r.yMin())};
}

UiRect RectTransform::worldRect() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    // The limits start reversed so that the first corner replaces both. For a rotated rectangle
    // the box is larger than the rectangle: a square of side 100 turned by 45 degrees gives about
    // 141.
    Vector2 lo(std::numeric_limits<float>::max());
    Vector2 hi(std::numeric_limits<float>::lowest());
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return UiRect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const {
    // The screen point is a line along z; meet it with the rectangle's plane.
    SyncPose(true);
    const Matrix4 inverse = transform().worldToLocalMatrix();
    // With w = 1 the point takes the translation; with w = 0 the direction is only rotated and
    // scaled.
    const Vector4 origin = inverse * Vector4(screenPoint, 0.0f, 1.0f);
    const Vector4 direction = inverse * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    // The line runs along the plane and there is no single meeting point; `local` is left unset.
    if (std::abs(direction.z) < 1e-6f) return false;
    // Finds where local z is 0: origin.z 6 and direction.z 2 give t = -3.
    const float t = -origin.z / direction.z;
    local = Vector2(origin.x + t * direction.x, origin.y + t * direction.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    // Testing in local space makes rotated and scaled rectangles work. When the conversion fails,
    // `local` is not read.
    return ScreenPointToLocal(screenPoint, local) && rect().Contains(local);
}

}  // namespace pimo::platform
