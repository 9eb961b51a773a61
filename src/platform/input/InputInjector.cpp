/*
 * Turns each call into an InputEvent at the back of the InputSystem queue, where it has no effect
 * until OnInput plays it. The gestures are built from the single-event calls with frame breaks
 * between them.
 */
#include "platform/input/InputInjector.hpp"

#include <algorithm>

#include "platform/input/InputSystem.hpp"

namespace pimo::platform {

namespace {
using Kind = InputEvent::Kind;

void Push(Kind kind, KeyCode key = KeyCode::None, int id = 0, const Vector2* position = nullptr) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.id = id;
    // Without a position hasPosition stays false, and a lift then leaves the finger where it last
    // was.
    if (position) {
        event.position = *position;
        event.hasPosition = true;
    }
    InputSystem::Instance().Enqueue(event);
}
}  // namespace

void InputInjector::KeyDown(KeyCode key) { Push(Kind::KeyDown, key); }
void InputInjector::KeyUp(KeyCode key) { Push(Kind::KeyUp, key); }

void InputInjector::PressKey(KeyCode key) {
    KeyDown(key);
    NextFrame();
    KeyUp(key);
}

void InputInjector::MouseMove(const Vector2& position) { Push(Kind::MouseMove, KeyCode::None, 0, &position); }
void InputInjector::MouseDown(int button) { Push(Kind::MouseDown, KeyCode::None, button); }
void InputInjector::MouseUp(int button) { Push(Kind::MouseUp, KeyCode::None, button); }

void InputInjector::MouseClick(const Vector2& position, int button) {
    MouseMove(position);
    MouseDown(button);
    NextFrame();
    MouseUp(button);
}

int InputInjector::TouchDown(const Vector2& position, int fingerId) {
    // Counts fingers as they will be once the queue is played: two taps queued in a row both get
    // finger 0, while two downs without a lift get 0 and 1.
    if (fingerId < 0) fingerId = InputSystem::Instance().FreeFingerId();
    Push(Kind::TouchDown, KeyCode::None, fingerId, &position);
    return fingerId;
}

void InputInjector::TouchMove(int fingerId, const Vector2& position) {
    Push(Kind::TouchMove, KeyCode::None, fingerId, &position);
}

void InputInjector::TouchUp(int fingerId) { Push(Kind::TouchUp, KeyCode::None, fingerId); }
void InputInjector::TouchUp(int fingerId, const Vector2& position) {
    Push(Kind::TouchUp, KeyCode::None, fingerId, &position);
}
void InputInjector::TouchCancel(int fingerId) { Push(Kind::TouchCancel, KeyCode::None, fingerId); }

void InputInjector::NextFrame() { Push(Kind::FrameBreak); }

int InputInjector::Tap(const Vector2& position) {
    const int finger = TouchDown(position);
    NextFrame();
    // No frame break follows the lift, so the next queued event can share its frame.
    TouchUp(finger, position);
    return finger;
}

int InputInjector::Swipe(const Vector2& from, const Vector2& to, int moveFrames) {
    const int finger = TouchDown(from);
    // At least one move also keeps the division below from dividing by zero.
    moveFrames = std::max(moveFrames, 1);
    for (int i = 1; i <= moveFrames; ++i) {
        NextFrame();
        // From x 100 to 200 in 4 moves, t is 0.25, 0.5, 0.75 and 1, giving x 125, 150, 175 and
        // 200.
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        TouchMove(finger, from + (to - from) * t);
    }
    NextFrame();
    TouchUp(finger, to);
    return finger;
}

void InputInjector::Clear() { InputSystem::Instance().ClearQueue(); }

}  // namespace pimo::platform
