/*
 * Queues raw input events and once a frame plays the next part of the queue into device state,
 * from which it builds the snapshot. OnInput clears last frame's changes, passes events to Apply
 * until a frame break, a refused event or an empty queue, and ends with BuildSnapshot. Fingers
 * down, held keys and held buttons carry over between frames, while the reported touches are
 * rebuilt. The list of scripted fingers runs ahead of all this, as Enqueue updates it before the
 * events are played.
 */
#include "platform/input/InputSystem.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

InputSystem& InputSystem::Instance() {
    static InputSystem instance;
    // Checked on every access, because the instance outlives any one engine.
    instance.EnsureAttached();
    return instance;
}

void InputSystem::EnsureAttached() {
    Engine* engine = Engine::TryCurrent();
    if (engine == m_engine || !engine) return;
    // On a first attachment nothing is reset, so events queued and settings made before the engine
    // existed are kept.
    if (m_engine) Reset();  // a new engine took over without the old one shutting down
    m_engine = engine;
    engine->AddSystem(*this);
}

void InputSystem::OnEngineShutdown() {
    // Also puts both touch settings back to off. With m_engine null, a later access can attach to
    // the next engine.
    Reset();
    m_engine = nullptr;
}

void InputSystem::Reset() {
    m_queue.clear();
    m_scriptedFingers.clear();
    m_fingers.clear();
    m_keysDown.reset();
    m_keysHeld.reset();
    m_keysUp.reset();
    m_deviceMouse = {};
    m_deviceMousePosition = Vector2(0.0f);
    m_deviceMouseMoved = false;
    m_mouseChanged = {};
    m_reported.clear();
    m_mouseDown = {};
    m_mouseHeld = {};
    m_mouseUp = {};
    m_mousePosition = Vector2(0.0f);
    m_mouseFinger = -1;
    m_anyKeyDown = false;
    m_touchSupported = false;
    m_multiTouch = false;
}

bool InputSystem::anyKey() const {
    return m_keysHeld.any() || std::any_of(m_mouseHeld.begin(), m_mouseHeld.end(), [](bool b) { return b; }) ||
           !m_reported.empty();
}

void InputSystem::Enqueue(const InputEvent& event) {
    EnsureAttached();
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            if (std::find(m_scriptedFingers.begin(), m_scriptedFingers.end(), event.id) == m_scriptedFingers.end())
                m_scriptedFingers.push_back(event.id);
            break;
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            std::erase(m_scriptedFingers, event.id);
            break;
        default:
            break;
    }
    m_queue.push_back(event);
}

int InputSystem::FreeFingerId() const {
    int id = 0;
    while (std::find(m_scriptedFingers.begin(), m_scriptedFingers.end(), id) != m_scriptedFingers.end()) ++id;
    return id;
}

void InputSystem::ClearQueue() {
    m_queue.clear();
    // Lifts that were queued will no longer happen, so the list is rebuilt from the fingers really
    // down. If finger 0 is down and its queued lift is dropped, 0 is taken again and the next free
    // id is 1.
    m_scriptedFingers.clear();
    for (const Finger& finger : m_fingers)
        if (finger.phase != TouchPhase::Ended && finger.phase != TouchPhase::Canceled)
            m_scriptedFingers.push_back(finger.id);
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (Finger& finger : m_fingers)
        if (finger.id == id) return &finger;
    return nullptr;
}

void InputSystem::OnInput() {
    // What was lifted last frame is gone; what stays down has not moved yet.
    std::erase_if(m_fingers, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : m_fingers) {
        // Movement is measured from here, so a finger that gets no event this frame reports a zero
        // delta.
        finger.previous = finger.position;
        finger.phase = TouchPhase::Stationary;
    }
    m_keysDown.reset();
    m_keysUp.reset();
    m_deviceMouse.down = {};
    m_deviceMouse.up = {};
    m_mouseChanged = {};
    m_deviceMouseMoved = false;

    while (!m_queue.empty()) {
        const InputEvent event = m_queue.front();
        // The break is used up even when no event came before it, which makes an empty frame in a
        // script.
        if (event.kind == InputEvent::Kind::FrameBreak) {
            m_queue.pop_front();
            break;
        }
        // The refused event stays at the front and holds back everything behind it, which keeps
        // the order. Down, up, down of one key without breaks takes three frames.
        if (!Apply(event)) break;  // a second change: it and what follows wait a frame
        m_queue.pop_front();
    }
    BuildSnapshot();
}

bool InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const auto key = static_cast<std::size_t>(event.key);
    switch (event.kind) {
        case Kind::KeyDown:
            // An event that cannot apply returns true so that it is used up; false would leave it
            // at the front and block the queue for good.
            if (key == 0 || key >= kKeyCodeCount) return true;
            if (m_keysDown[key] || m_keysUp[key]) return false;
            // A repeated KeyDown for a held key is taken without a new press, so keyDown reports a
            // press once.
            if (!m_keysHeld[key]) {
                m_keysHeld[key] = true;
                m_keysDown[key] = true;
            }
            return true;
        case Kind::KeyUp:
            if (key == 0 || key >= kKeyCodeCount) return true;
            if (m_keysDown[key] || m_keysUp[key]) return false;
            if (m_keysHeld[key]) {
                m_keysHeld[key] = false;
                m_keysUp[key] = true;
            }
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            if (!ValidButton(event.id)) return true;
            const int b = event.id;
            if (m_mouseChanged[b]) return false;
            const bool down = event.kind == Kind::MouseDown;
            // A press of a held button, or a release of one that is up, changes nothing and does
            // not count as this frame's change.
            if (m_deviceMouse.held[b] != down) {
                m_deviceMouse.held[b] = down;
                (down ? m_deviceMouse.down : m_deviceMouse.up)[b] = true;
                m_mouseChanged[b] = true;
            }
            return true;
        }
        case Kind::MouseMove:
            m_deviceMousePosition = event.position;
            m_deviceMouseMoved = true;
            return true;
        case Kind::TouchDown: {
            if (Finger* finger = FindFinger(event.id)) {
                // The lifted finger stays in the list until the next OnInput removes it, so a new
                // touch with the same id waits until then.
                if (finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) return false;
                Log::Warning("Input: finger " + std::to_string(event.id) + " is already down");
                return true;
            }
            m_fingers.push_back({event.id, event.position, event.position, TouchPhase::Began});
            return true;
        }
        case Kind::TouchMove: {
            Finger* finger = FindFinger(event.id);
            if (!finger) return true;
            // A move in the frame of the touch down waits, so the Began touch is reported where it
            // landed. Later moves within one frame merge, and the last position wins.
            if (finger->phase != TouchPhase::Stationary && finger->phase != TouchPhase::Moved) return false;
            finger->position = event.position;
            // Compared with the last frame, not the last event: a move from 100 to 120 and back to
            // 100 in one frame is Stationary.
            finger->phase = finger->position == finger->previous ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Finger* finger = FindFinger(event.id);
            if (!finger) return true;
            // The touch must be reported as Began for a frame before it can end, so a quick tap is
            // not lost.
            if (finger->phase == TouchPhase::Began) return false;
            if (finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) return true;
            if (event.hasPosition) finger->position = event.position;
            finger->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case Kind::FrameBreak:
            return true;
    }
    return true;
}

void InputSystem::BuildSnapshot() {
    m_reported.clear();
    for (const Finger& finger : m_fingers) {
        m_reported.push_back({finger.id, finger.position, finger.position - finger.previous, finger.phase});
        // With multi-touch off only the oldest finger is reported. Once it has been lifted and
        // removed, the next one takes its place, already past Began.
        if (!m_multiTouch) break;
    }

    // The first touch drives the primary mouse button and the pointer position.
    bool emulatedDown = false;
    bool emulatedUp = false;
    if (m_mouseFinger >= 0) {
        auto it = std::find_if(m_reported.begin(), m_reported.end(),
                               [this](const Touch& t) { return t.fingerId == m_mouseFinger; });
        // A driving finger that is no longer reported counts as lifted, so it cannot keep the
        // button held.
        if (it == m_reported.end()) {
            emulatedUp = true;
            m_mouseFinger = -1;
        } else {
            m_mousePosition = it->position;
            if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
                emulatedUp = true;
                m_mouseFinger = -1;
            }
        }
    }
    // Only a touch that has just begun presses the button. If fingers 1 and 2 are down and 1 is
    // lifted, finger 2 moves to the front as Stationary or Moved and does not press it.
    if (m_mouseFinger < 0 && !emulatedUp && !m_reported.empty() && m_reported.front().phase == TouchPhase::Began) {
        m_mouseFinger = m_reported.front().fingerId;
        m_mousePosition = m_reported.front().position;
        emulatedDown = true;
    }
    // The real mouse takes the pointer back only when it moves; until then the pointer stays where
    // the last touch left it.
    if (m_mouseFinger < 0 && !emulatedUp && m_deviceMouseMoved) m_mousePosition = m_deviceMousePosition;

    // Copied rather than shared, so the touch-driven button added below does not show in the
    // deviceMouse getters.
    for (int b = 0; b < kMouseButtons; ++b) {
        m_mouseDown[b] = m_deviceMouse.down[b];
        m_mouseHeld[b] = m_deviceMouse.held[b];
        m_mouseUp[b] = m_deviceMouse.up[b];
    }
    m_mouseDown[0] = m_mouseDown[0] || emulatedDown;
    m_mouseUp[0] = m_mouseUp[0] || emulatedUp;
    m_mouseHeld[0] = m_mouseHeld[0] || m_mouseFinger >= 0;

    // Touches are checked on their own because a second finger can begin without pressing the
    // mouse button.
    m_anyKeyDown = m_keysDown.any() || std::any_of(m_mouseDown.begin(), m_mouseDown.end(), [](bool b) { return b; }) ||
                   std::any_of(m_reported.begin(), m_reported.end(),
                               [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

}  // namespace pimo::platform
