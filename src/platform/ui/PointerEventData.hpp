#pragma once
// One pointer (a finger or the mouse) as the UI dispatch follows it from
// press to release.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

struct PointerEventData {
    int pointerId = 0;              // finger id, or -1 for the mouse
    Vector2 position{0.0f};         // pixels, origin bottom-left
    Vector2 delta{0.0f};            // movement since the last event
    Vector2 pressPosition{0.0f};
    Weak<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer
    Weak<GameObject> rawPointerPress;        // what the press hit
    Weak<GameObject> pointerPress;           // the object that took the press
    Weak<GameObject> pointerDrag;            // the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool pressed = false;  // between press and release
};

}  // namespace pimo::platform
