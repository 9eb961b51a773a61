/*
 * Walks the children in order with a running offset, pinning each one's top edge that far below
 * the parent's top.
 */
#include "platform/ui/VerticalLayoutGroup.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

void VerticalLayoutGroup::Layout() {
    float top = 0.0f;
    const Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (!child || !child->gameObject().activeSelf()) continue;
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        // The height is the child's own and is carried over; position, width, anchors and pivot
        // are overwritten.
        const float height = rect->sizeDelta().y;
        if (rect->anchorMin() != Vector2(0.0f, 1.0f) || rect->anchorMax() != Vector2(1.0f, 1.0f))
            rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        if (rect->pivot() != Vector2(0.5f, 1.0f)) rect->SetPivot(Vector2(0.5f, 1.0f));
        rect->SetSizeDelta(Vector2(0.0f, height));
        rect->SetAnchoredPosition(Vector2(0.0f, -top));
        // Heights 30 and 20 with a spacing of 5 put the rows at 0 and -35, and a third at -60.
        top += height + m_spacing;
    }
}

}  // namespace pimo::platform
