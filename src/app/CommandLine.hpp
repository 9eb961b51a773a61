#pragma once
// The command line of `pimo`.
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
    std::optional<std::string> input;    // a file of timed inputs played into the game
    bool help = false;
};

// Parses argv; on a bad argument gives nullopt and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace pimo::app
