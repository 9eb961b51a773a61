#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>

namespace pimo::app {

namespace {

constexpr int kMaxSide = 16384;

// "WxH" with both sides whole numbers in 1..kMaxSide.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* mid = begin + x;
    const char* end = begin + text.size();
    auto [wEnd, wErr] = std::from_chars(begin, mid, w);
    auto [hEnd, hErr] = std::from_chars(mid + 1, end, h);
    if (wErr != std::errc() || hErr != std::errc() || wEnd != mid || hEnd != end) return std::nullopt;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::pair{w, h};
}

}  // namespace

const char* Usage() {
    return "usage: pimo [--headless] [--seconds S] [--data-dir DIR] [--screenshot FILE] [--size WxH] [--link URI]\n"
           "            [--server URL] [--input FILE]\n"
           "  (no option)        play in a window\n"
           "  --headless         run without a display, as fast as the machine goes\n"
           "  --seconds S        stop after S seconds of game time (60 frames a second), saving first\n"
           "  --data-dir DIR     keep saved data in DIR\n"
           "  --screenshot FILE  run off-screen (no display needed) and write the last frame to FILE (PNG)\n"
           "  --size WxH         screenshot size in pixels (default 720x1280), or the window size\n"
           "  --link URI         deliver URI as a deep link after start-up\n"
           "  --server URL       talk to the game server at URL (https, or http on this machine)\n"
           "  --input FILE       play the timed inputs of FILE (\"SECONDS tap X Y|tap NAME|swipe DIR|key KEY\")\n";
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
        } else if (arg == "--size") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.size = ParseSize(*v);
            if (!line.size) {
                error = "--size needs WIDTHxHEIGHT in pixels (1.." + std::to_string(kMaxSide) + "), not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--link") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.link = *v;
        } else if (arg == "--server") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.server = *v;
        } else if (arg == "--input") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.input = *v;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace pimo::app
