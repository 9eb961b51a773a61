#pragma once
// A text file of timed inputs, one a line:
//   SECONDS ACTION ARGS      # a comment runs to the end of the line
// Actions:
//   tap X Y                  a tap at pixel X, Y (origin top-left, y down)
//   tap NAME                 a tap on the centre of the active widget whose
//                            object path ends with NAME ("StartButton",
//                            "MainMenu(Clone)/StartButton")
//   hold X Y SECONDS         a finger pressed at pixel X, Y for SECONDS, then lifted
//   hold NAME SECONDS        the same on the centre of the widget NAME
//   swipe left|right|up|down a finger swipe through the middle of the screen
//   key escape|left|right|up|down|space   a press and release
//   focus out|in             the application loses or regains focus, as when
//                            the player switches to another app and back
//   type TEXT                types TEXT into the input field that has focus
//   type NAME TEXT           gives the field NAME focus and types TEXT into it
//                            (a TEXT with spaces goes in double quotes:
//                            type NameInput "Pimo Fan"; \" and \\ inside)
// SECONDS counts from the first frame on the engine's unscaled clock, the
// clock of `--seconds` (a pause of the game does not stop it), in the window
// as in the fixed-step runs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

enum class SwipeDirection : unsigned char { Left, Right, Up, Down };

struct InputScriptAction {
    enum class Kind : unsigned char { TapPoint, TapWidget, Swipe, Key, Focus, Type, HoldPoint, HoldWidget };

    double seconds = 0.0;
    Kind kind = Kind::TapPoint;
    Vector2 point{0.0f};  // TapPoint, HoldPoint: pixels from the top-left corner
    std::string widget;   // TapWidget, HoldWidget, Type: the end of the object path (Type: empty for the focused field)
    double holdSeconds = 0.0;  // HoldPoint, HoldWidget: how long the finger stays down
    std::string text;     // Type: what is typed
    SwipeDirection swipe = SwipeDirection::Left;
    KeyCode key = KeyCode::None;
    bool focused = true;  // Focus: regained (in) or lost (out)
    int line = 0;  // line number in the file, from 1
};

class InputScript {
public:
    // A file larger than this is refused unread: no hand-written script comes near it.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Parses the text; on the first bad line gives nullopt and an error that
    // names `source` and the line ("input.txt:3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source, std::string& error);
    // Reads and parses a file; an unreadable file is an error too.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    // In time order; actions at the same time keep the file's order.
    const std::vector<InputScriptAction>& actions() const { return m_actions; }
    const std::string& source() const { return m_source; }

private:
    std::vector<InputScriptAction> m_actions;
    std::string m_source;
};

}  // namespace pimo::platform
