#pragma once
// One raw input event in the queue that feeds the frame's input snapshot.
// Scripts (tests) and the presenter (real device events) fill the same queue.
#include "platform/input/KeyCode.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

struct InputEvent {
    enum class Kind : unsigned char {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        FrameBreak,  // the events after it belong to a later frame
    };

    Kind kind = Kind::FrameBreak;
    KeyCode key = KeyCode::None;  // key events
    int id = 0;                   // mouse button 0..2, or finger id
    Vector2 position{0.0f};       // pixels, for moves, touch downs and ups
    bool hasPosition = false;     // a touch up or cancel may leave the position as it was
};

}  // namespace pimo::platform
