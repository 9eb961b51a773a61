#pragma once
// One finger on the screen as a frame of input reports it.
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

enum class TouchPhase : unsigned char {
    Began,       // the finger went down this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame (reported once, then gone)
    Canceled,    // the system took it away this frame
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};       // pixels, origin bottom-left, y up
    Vector2 deltaPosition{0.0f};  // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace pimo::platform
