#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>

namespace pimo::app {

const char* Usage() {
    return "usage: pimo [--headless] [--seconds S] [--data-dir DIR] [--screenshot FILE] [--link URI]\n"
           "            [--server URL]\n"
           "  --headless         run without a display, as fast as the machine goes\n"
           "  --seconds S        stop after S seconds of game time (60 frames a second), saving first\n"
           "  --data-dir DIR     keep saved data in DIR\n"
           "  --screenshot FILE  write the last frame to FILE (PNG) before exiting\n"
           "  --link URI         deliver URI as a deep link after start-up\n"
           "  --server URL       talk to the game server at URL (https, or http on this machine)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            double seconds = 0.0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
            if (ec != std::errc() || end != v->data() + v->size() || !std::isfinite(seconds) || seconds < 0.0) {
                error = "--seconds needs a number of seconds, not \"" + *v + "\"";
                return std::nullopt;
            }
            line.seconds = seconds;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.dataDir = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--link") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.link = *v;
        } else if (arg == "--server") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.server = *v;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace pimo::app
