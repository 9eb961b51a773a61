/*
 * Sorts each SDL event by type and turns it into InputInjector calls, while typed text and
 * Backspace go to the focused InputField. Keys pass through a holder count per game key. The left
 * button and the fingers become touches whose ids are kept from down to up. The remaining buttons
 * are remembered as held or not. ReleaseAll ends whatever that state says is still held, and an up
 * that arrives afterwards finds nothing to end and is dropped.
 */
#include "platform/presenter/InputFeeder.hpp"

#include "platform/input/InputInjector.hpp"
#include "platform/ui/InputField.hpp"

namespace pimo::platform {

namespace {
// Counts on KeyCode listing its letters, digits and F-keys in unbroken runs, in the same order as
// SDL: for SDLK_c, `by` is 2 and the result is two past KeyCode::A.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }
}  // namespace

KeyCode InputFeeder::MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the device back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Used beside MapKey, not instead of it: pressing W holds both the W key and UpArrow.
KeyCode InputFeeder::ArrowFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_w: return KeyCode::UpArrow;
        case SDLK_a: return KeyCode::LeftArrow;
        case SDLK_s: return KeyCode::DownArrow;
        case SDLK_d: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// Only the first holder sends KeyDown and only the last one sends KeyUp. With Up and W both held,
// UpArrow counts 2; letting go of W leaves 1 and sends nothing, and letting go of Up reaches 0 and
// lifts it. An up without a holder is ignored, so the unsigned count cannot wrap.
void InputFeeder::Press(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    std::uint8_t& holders = m_holders[static_cast<std::size_t>(key)];
    if (down) {
        if (holders++ == 0) InputInjector::KeyDown(key);
    } else if (holders > 0) {
        if (--holders == 0) InputInjector::KeyUp(key);
    }
}

// Reads m_viewLeft, so Handle must have stored it first. With 2 pixels a point and a height of
// 720, a y of 100 points becomes 720 - 200 = 520 from the bottom.
Vector2 InputFeeder::ToScreen(float x, float y, float pixelsPerPoint, int height) const {
    return {x * pixelsPerPoint - m_viewLeft, static_cast<float>(height) - y * pixelsPerPoint};
}

bool InputFeeder::Handle(const SDL_Event& event, float pixelsPerPoint, int width, int height, int viewLeft) {
    m_viewLeft = static_cast<float>(viewLeft);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats are consumed before they reach Press: each would add a holder, and the
            // single up at the end could not take them all away.
            if (event.key.repeat) return true;
            const bool down = event.type == SDL_KEYDOWN;
            // Backspace brings no text input event, so the field hears of it here; it is still
            // pressed as a game key below.
            if (down && event.key.keysym.sym == SDLK_BACKSPACE)
                if (InputField* field = InputField::Focused()) field->Backspace();
            Press(MapKey(event.key.keysym.sym), down);
            Press(ArrowFor(event.key.keysym.sym), down);
            return true;
        }
        case SDL_TEXTINPUT:
            // Typed text goes to the field with focus (the one pressed last).
            if (InputField* field = InputField::Focused()) field->TypeText(event.text.text);
            return true;
        case SDL_MOUSEMOTION: {
            // SDL also reports touches as mouse events under this id; feeding them would count one
            // contact twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // fed as fingers
            const Vector2 p = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                       pixelsPerPoint, height);
            InputInjector::MouseMove(p);
            if (m_mouseFinger) InputInjector::TouchMove(*m_mouseFinger, p);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                       pixelsPerPoint, height);
            InputInjector::MouseMove(p);
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A touch begins only when none is held and ends only when one is, so a doubled
                // down, or an up after ReleaseAll, changes nothing.
                if (down && !m_mouseFinger) {
                    m_mouseFinger = InputInjector::TouchDown(p);
                } else if (!down && m_mouseFinger) {
                    InputInjector::TouchUp(*m_mouseFinger, p);
                    m_mouseFinger.reset();
                }
                return true;
            }
            // Buttons other than right and middle give -1 and are consumed without effect, as is a
            // change to the state already held.
            const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0 || m_buttons[static_cast<std::size_t>(button)] == down) return true;
            m_buttons[static_cast<std::size_t>(button)] = down;
            if (down)
                InputInjector::MouseDown(button);
            else
                InputInjector::MouseUp(button);
            return true;
        }
        // Unlike mouse points these need no pixelsPerPoint: in a window 1000 pixels wide with the
        // view starting at 100, an x of 0.5 lands at 400.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are shares of the window.
            const Vector2 p{event.tfinger.x * static_cast<float>(width) - m_viewLeft,
                            (1.0f - event.tfinger.y) * static_cast<float>(height)};
            // A second down for a known finger keeps its first touch, and a move or up for an
            // unknown one is ignored.
            const auto it = m_fingers.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                if (it == m_fingers.end()) m_fingers.emplace(event.tfinger.fingerId, InputInjector::TouchDown(p));
            } else if (it != m_fingers.end()) {
                if (event.type == SDL_FINGERMOTION) {
                    InputInjector::TouchMove(it->second, p);
                } else {
                    InputInjector::TouchUp(it->second, p);
                    m_fingers.erase(it);
                }
            }
            return true;
        }
        default:
            return false;
    }
}

// Touches are cancelled here rather than lifted, while keys and buttons get ordinary ups.
void InputFeeder::ReleaseAll() {
    for (std::size_t k = 0; k < m_holders.size(); ++k)
        if (m_holders[k] > 0) {
            // The count drops to zero however many holders there were, so a key held twice still
            // gets one KeyUp.
            m_holders[k] = 0;
            InputInjector::KeyUp(static_cast<KeyCode>(k));
        }
    if (m_mouseFinger) InputInjector::TouchCancel(*m_mouseFinger);
    m_mouseFinger.reset();
    for (const auto& [id, finger] : m_fingers) InputInjector::TouchCancel(finger);
    m_fingers.clear();
    // Slot 0 is skipped because the left button is tracked as m_mouseFinger.
    for (int b = 1; b < 3; ++b)
        if (m_buttons[static_cast<std::size_t>(b)]) {
            m_buttons[static_cast<std::size_t>(b)] = false;
            InputInjector::MouseUp(b);
        }
}

}  // namespace pimo::platform
