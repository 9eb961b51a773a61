#pragma once
// The input world: the queue of raw events and the snapshot of one frame.
// A single process-wide instance attaches itself to the running engine on
// first use and takes the snapshot in the engine's input phase; it forgets
// everything when the engine shuts down. Read it through `Input`, feed it
// through `InputInjector`.
#include <array>
#include <bitset>
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/Touch.hpp"

namespace pimo::platform {

class Engine;

class InputSystem final : public EngineSystem {
public:
    static constexpr int kMouseButtons = 3;

    // The single instance; attaches to Engine::TryCurrent() when not yet attached.
    static InputSystem& Instance();
    void EnsureAttached();

    // --- the frame's snapshot ---
    const std::vector<Touch>& touches() const { return m_reported; }
    bool keyDown(KeyCode key) const { return Test(m_keysDown, key); }
    bool keyHeld(KeyCode key) const { return Test(m_keysHeld, key); }
    bool keyUp(KeyCode key) const { return Test(m_keysUp, key); }
    bool mouseDown(int button) const { return ValidButton(button) && m_mouseDown[button]; }
    bool mouseHeld(int button) const { return ValidButton(button) && m_mouseHeld[button]; }
    bool mouseUp(int button) const { return ValidButton(button) && m_mouseUp[button]; }
    // The real mouse alone, without the button that a touch drives.
    bool deviceMouseDown(int button) const { return ValidButton(button) && m_deviceMouse.down[button]; }
    bool deviceMouseHeld(int button) const { return ValidButton(button) && m_deviceMouse.held[button]; }
    bool deviceMouseUp(int button) const { return ValidButton(button) && m_deviceMouse.up[button]; }
    const Vector2& mousePosition() const { return m_mousePosition; }
    const Vector2& deviceMousePosition() const { return m_deviceMousePosition; }
    bool anyKeyDown() const { return m_anyKeyDown; }
    bool anyKey() const;

    // --- settings ---
    bool touchSupported() const { return m_touchSupported; }
    void SetTouchSupported(bool supported) { m_touchSupported = supported; }
    // Off at start-up: only the first touch of the device is reported.
    bool multiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }

    // --- the queue ---
    void Enqueue(const InputEvent& event);
    // A finger id free at the end of what is queued (the lowest one).
    int FreeFingerId() const;
    // Drops everything queued (the snapshot stays).
    void ClearQueue();
    std::size_t queuedEvents() const { return m_queue.size(); }

    // Takes the next frame's events from the queue into the snapshot.
    void OnInput() override;
    void OnEngineShutdown() override;

private:
    InputSystem() = default;

    using KeyBits = std::bitset<kKeyCodeCount>;
    static bool Test(const KeyBits& bits, KeyCode key) {
        const auto i = static_cast<std::size_t>(key);
        return i < kKeyCodeCount && bits[i];
    }
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

    struct Finger {
        int id = 0;
        Vector2 position{0.0f};
        Vector2 previous{0.0f};  // position at the end of the last frame
        TouchPhase phase = TouchPhase::Began;
    };
    struct Buttons {
        std::array<bool, kMouseButtons> down{}, held{}, up{};
    };

    // Applies one event; false when it would be a second change of the same
    // key, button or finger in this frame (it then waits for the next frame).
    bool Apply(const InputEvent& event);
    Finger* FindFinger(int id);
    void BuildSnapshot();
    void Reset();

    Engine* m_engine = nullptr;
    std::deque<InputEvent> m_queue;
    std::vector<int> m_scriptedFingers;  // fingers down once the queue is played out

    // device state, in the order the fingers went down
    std::vector<Finger> m_fingers;
    KeyBits m_keysDown, m_keysHeld, m_keysUp;
    Buttons m_deviceMouse;
    Vector2 m_deviceMousePosition{0.0f};
    bool m_deviceMouseMoved = false;  // the real mouse moved this frame
    std::array<bool, kMouseButtons> m_mouseChanged{};  // a button already changed this frame

    // snapshot
    std::vector<Touch> m_reported;
    std::array<bool, kMouseButtons> m_mouseDown{}, m_mouseHeld{}, m_mouseUp{};
    Vector2 m_mousePosition{0.0f};
    int m_mouseFinger = -1;  // finger that drives the primary button, -1: none
    bool m_anyKeyDown = false;

    bool m_touchSupported = false;
    bool m_multiTouch = false;
};

}  // namespace pimo::platform
