#pragma once
// The command line of `pimo`: one table of options (CommandLine.cpp) gives both
// the parsing and the usage text, so a new option is one new row.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pimo::app {

struct CommandLine {
    bool headless = false;
    std::optional<double> seconds;       // game time to run, then save and exit
    std::optional<std::string> dataDir;  // default: $XDG_DATA_HOME/pimo or ~/.local/share/pimo
    std::optional<std::string> screenshot;  // PNG file of the last frame, drawn off-screen
    std::optional<std::pair<int, int>> size;  // --size WxH: screenshot pixels, or the window's size
    std::optional<std::string> link;     // a deep link delivered at start-up
    std::optional<std::string> server;   // base address of the game server, replacing the configured ones
    bool offline = false;                // no game server at all, not even the local one
    std::optional<std::string> content;  // base address of the content server, replacing the configured ones
    std::optional<std::string> input;    // a file of timed inputs played into the game
    std::optional<std::uint32_t> seed;   // the game's randomness; default: drawn from the system
    bool help = false;
};

// The longest --seconds accepted: a day of game time.
inline constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;

// Parses argv (without the program name). A bad argument gives nullopt and sets
// `error` to a message for the player; nothing has been run or touched by then.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The usage text, one line per option.
const char* Usage();

}  // namespace pimo::app
