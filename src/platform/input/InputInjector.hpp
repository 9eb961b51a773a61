#pragma once
// Feeds the input queue: tests script input frame by frame with it, and the
// presenter pushes the real device events through the same calls.
//
// Events queued between two frames are taken by the next frame. NextFrame()
// starts the script of the frame after that, so a whole gesture can be queued
// at once:
//   InputInjector::Swipe({100, 500}, {133, 500});  // down; move; up, a frame each
// A second change of the same key, button or finger within one frame (a press
// and its release) is carried over to the next frame, so none is lost.
#include "platform/input/KeyCode.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class InputInjector {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void PressKey(KeyCode key);

    static void MouseMove(const Vector2& position);
    static void MouseDown(int button = 0);
    static void MouseUp(int button = 0);
    // Move and press in the next frame, release in the one after.
    static void MouseClick(const Vector2& position, int button = 0);

    // A finger goes down at `position`; returns its id (the lowest free one
    // when `fingerId` is negative).
    static int TouchDown(const Vector2& position, int fingerId = -1);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId);
    static void TouchUp(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId);

    // What is queued after this belongs to the following frame.
    static void NextFrame();

    // Finger down in the next frame and up in the one after; returns the finger.
    static int Tap(const Vector2& position);
    // Down at `from`; then `moveFrames` moves toward `to`, a frame each; then
    // up at `to` in the frame after the last move.
    static int Swipe(const Vector2& from, const Vector2& to, int moveFrames = 1);

    // Drops what is queued and not yet taken.
    static void Clear();
};

}  // namespace pimo::platform
