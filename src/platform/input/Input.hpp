#pragma once
// What the player does, as the game reads it each frame: touches, the mouse
// and the keys. The snapshot is taken in the input phase of each frame (see
// InputSystem) and stays the same for the whole frame.
//
// A touch also drives the primary mouse button (0) and the mouse position:
// the first finger down presses it, lifting that finger releases it.
#include <vector>

#include "platform/input/KeyCode.hpp"
#include "platform/input/Touch.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class Input {
public:
    // Whether the device has a touch screen (chooses touch or keyboard and
    // mouse controls). Headless it is a setting, false by default.
    static bool touchSupported();
    static void SetTouchSupported(bool supported);
    // Off at start-up; while off only the first touch of the device is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Touches of this frame, in the order the fingers went down; a lifted
    // finger is reported once with phase Ended.
    static int touchCount();
    // The touch at `index`; an error and a default touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Mouse buttons 0 (primary), 1 (secondary), 2 (middle).
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // is held
    static bool GetMouseButtonUp(int button);    // went up this frame
    // Pixels, origin bottom-left.
    static Vector2 mousePosition();

    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // is held
    static bool GetKeyUp(KeyCode key);    // went up this frame
    // Some key, mouse button or touch went down this frame.
    static bool anyKeyDown();
    // Some key, mouse button or touch is down.
    static bool anyKey();
};

}  // namespace pimo::platform
