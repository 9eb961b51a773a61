/*
 * Forwards the game's input questions and touch settings to the one InputSystem instance and keeps
 * no state of its own. Answers about keys, mouse and touches reflect what the last OnInput took
 * from the queue, so an event that is still queued does not show here.
 */
#include "platform/input/Input.hpp"

#include <string>

#include "platform/input/InputSystem.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

bool Input::touchSupported() { return InputSystem::Instance().touchSupported(); }
void Input::SetTouchSupported(bool supported) { InputSystem::Instance().SetTouchSupported(supported); }
bool Input::multiTouchEnabled() { return InputSystem::Instance().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { InputSystem::Instance().SetMultiTouchEnabled(enabled); }

int Input::touchCount() { return static_cast<int>(InputSystem::Instance().touches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = InputSystem::Instance().touches();
    // The index is a place in this frame's list, not a finger id: with fingers 3 and 5 reported,
    // index 1 gives finger 5 and index 3 is an error.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the system's own vector, which the next OnInput clears and refills, so copy a touch
// that must outlast the frame.
const std::vector<Touch>& Input::touches() { return InputSystem::Instance().touches(); }

bool Input::GetMouseButtonDown(int button) { return InputSystem::Instance().mouseDown(button); }
bool Input::GetMouseButton(int button) { return InputSystem::Instance().mouseHeld(button); }
bool Input::GetMouseButtonUp(int button) { return InputSystem::Instance().mouseUp(button); }
Vector2 Input::mousePosition() { return InputSystem::Instance().mousePosition(); }

bool Input::GetKeyDown(KeyCode key) { return InputSystem::Instance().keyDown(key); }
bool Input::GetKey(KeyCode key) { return InputSystem::Instance().keyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Instance().keyUp(key); }
bool Input::anyKeyDown() { return InputSystem::Instance().anyKeyDown(); }
bool Input::anyKey() { return InputSystem::Instance().anyKey(); }

}  // namespace pimo::platform
