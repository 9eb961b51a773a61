#pragma once
// Turns the window's SDL events into the input layer's events, queued for
// the next frame (the one input source of the game):
//   keys: arrows and WASD (W A S D also press the arrows), space, escape and
//         the device back button (escape), letters, digits, F-keys, modifiers;
//   mouse: the left button and its drags are a touch, so taps reach the UI
//          and swipes work; the other buttons and the pointer position are
//          the mouse;
//   touch screens: each finger is a touch.
// Window points become pixels with the origin bottom-left.
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <SDL.h>

#include "platform/input/KeyCode.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class InputFeeder {
public:
    // The game key for an SDL key, KeyCode::None for keys the game does not read.
    static KeyCode MapKey(SDL_Keycode key);
    // The arrow a WASD key also presses, KeyCode::None for other keys.
    static KeyCode ArrowFor(SDL_Keycode key);

    // Feeds one event; true when it was an input event. `pixelsPerPoint`,
    // the window's `width` and `height` (pixels) and the left edge of the
    // game's view in it (`viewLeft`, pixels) place window points on the screen.
    bool Handle(const SDL_Event& event, float pixelsPerPoint, int width, int height, int viewLeft = 0);
    // Lifts whatever is held (the window lost focus, so the ups would never come).
    void ReleaseAll();

private:
    void Press(KeyCode key, bool down);
    Vector2 ToScreen(float x, float y, float pixelsPerPoint, int height) const;
    float m_viewLeft = 0.0f;  // of the event being handled

    // Holders of each game key: an arrow is held by its own key and by W A S D.
    std::array<std::uint8_t, kKeyCodeCount> m_holders{};
    std::optional<int> m_mouseFinger;               // the finger of the held left button
    std::map<SDL_FingerID, int> m_fingers;          // touch-screen fingers and their ids
    std::array<bool, 3> m_buttons{};                // other mouse buttons held (1 right, 2 middle)
};

}  // namespace pimo::platform
