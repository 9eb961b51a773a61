/*
 * Turns the argument list into a CommandLine by walking it once and looking arguments up in
 * kOptions. A row that names a value also consumes the next argument, and its apply function
 * checks that text, then stores it or fills in the error. The first failure ends the parse, so a
 * caller gets either a complete CommandLine or one message. The same rows feed the usage text.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/services/deeplink/DeepLinkActivation.hpp"
#include "platform/web/BaseAddress.hpp"

namespace pimo::app {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 16384;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "WxH" with both sides whole numbers in 1..kMaxSide.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // The first x or X splits the text, so "720x1280" is read as 720 and 1280.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* mid = begin + x;
    const char* end = begin + text.size();
    auto [wEnd, wErr] = std::from_chars(begin, mid, w);
    auto [hEnd, hErr] = std::from_chars(mid + 1, end, h);
    // Each number must use up its whole part: "720x" has no second number, and in "1x2x3" the
    // second one stops at the next x, so both are refused.
    if (wErr != std::errc() || hErr != std::errc() || wEnd != mid || hEnd != end) return std::nullopt;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::pair{w, h};
}

bool SetSeconds(CommandLine& line, const std::string& value, std::string& error) {
    double seconds = 0.0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // from_chars also reads "inf" and "nan", which isfinite turns away, and "10s" fails because
    // the s is left over. Zero is accepted.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0.0) {
        error = "--seconds needs a number of seconds, not " + Quoted(value);
        return false;
    }
    // The limit itself passes: 86400 is taken and 86400.5 is refused.
    if (seconds > kMaxSeconds) {
        error = "--seconds can be at most " + std::to_string(static_cast<long>(kMaxSeconds)) +
                " (a day of game time), not " + Quoted(value);
        return false;
    }
    line.seconds = seconds;
    return true;
}

bool SetDataDir(CommandLine& line, const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "--data-dir needs a folder, not an empty text";
        return false;
    }
    line.dataDir = value;
    return true;
}

// Refused at once rather than after the whole run: a name that can never be a file.
bool SetScreenshot(CommandLine& line, const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "--screenshot needs a file name, not an empty text";
        return false;
    }
    const fs::path file(value);
    std::error_code ec;
    // A path ending in a slash has no file name. With an error code, is_directory returns false
    // for a path that does not exist instead of throwing, so a new file is accepted.
    if (!file.has_filename() || fs::is_directory(file, ec)) {
        error = "--screenshot needs a file name, but " + Quoted(value) + " is a folder";
        return false;
    }
    line.screenshot = value;
    return true;
}

bool SetSize(CommandLine& line, const std::string& value, std::string& error) {
    line.size = ParseSize(value);
    if (!line.size) {
        error = "--size needs WIDTHxHEIGHT in pixels (1.." + std::to_string(kMaxSide) + "), not " + Quoted(value);
        return false;
    }
    return true;
}

bool SetLink(CommandLine& line, const std::string& value, std::string& error) {
    // Parse serves only as a test here; the link is kept as it was typed.
    if (!platform::DeepLinkActivation::Parse(value)) {
        error = "--link needs a link with a scheme such as \"pimo:\", not " + Quoted(value);
        return false;
    }
    line.link = value;
    return true;
}

bool SetInput(CommandLine& line, const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "--input needs a file of timed inputs, not an empty text";
        return false;
    }
    line.input = value;  // read before the run starts; a bad line stops the program
    return true;
}

bool SetSeed(CommandLine& line, const std::string& value, std::string& error) {
    std::uint32_t seed = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // Reading into an unsigned type accepts no minus sign and reports overflow, so "-1" and
    // "4294967296" both fail instead of wrapping round.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        error = "--seed needs a whole number from 0 to 4294967295, not " + Quoted(value);
        return false;
    }
    line.seed = seed;
    return true;
}

// Succeeds for whatever text it gets; Run in main.cpp ends with code 2 when SetServerOverride
// refuses the address.
bool SetServer(CommandLine& line, const std::string& value, std::string&) {
    line.server = value;  // checked by the connection settings, which know the rules
    return true;
}

bool SetContent(CommandLine& line, const std::string& value, std::string& error) {
    if (!platform::BaseAddress::Normalize(value)) {
        error = "--content needs the content server's address (https, or http on this machine), not " + Quoted(value);
        return false;
    }
    line.content = value;
    return true;
}

// One option: its name, the name of its value (none for a switch), its help line,
// and what it does. A switch's `apply` gets an empty value.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    // Returns false after setting `error`. This is a plain function pointer, so a lambda in a row
    // cannot capture anything.
    bool (*apply)(CommandLine& line, const std::string& value, std::string& error);
};

// The order of the rows is the order of the usage text. Switches return the value of their
// assignment, which is true and so reports success. An option given twice is applied twice, and
// the last value stays.
const Option kOptions[] = {
    {"--headless", "", "run without a display, as fast as the machine goes",
     [](CommandLine& line, const std::string&, std::string&) { return line.headless = true; }},
    {"--seconds", "S", "stop after S seconds of game time (60 frames a second, at most a day), saving first",
     SetSeconds},
    {"--data-dir", "DIR", "keep saved data in DIR", SetDataDir},
    {"--screenshot", "FILE", "run off-screen (no display needed) and write the last frame to FILE (PNG)",
     SetScreenshot},
    {"--size", "WxH", "screenshot size in pixels (default 720x1280), or the window size", SetSize},
    {"--link", "URI", "deliver URI as a deep link after start-up", SetLink},
    {"--server", "URL", "talk to the game server at URL (https, or http on this machine); without it and without "
     "ConnectionSettings.json in the data folder, the game starts its local server (data in DIR/server/)", SetServer},
    {"--offline", "", "play without any game server, not even the local one",
     [](CommandLine& line, const std::string&, std::string&) { return line.offline = true; }},
    {"--content", "URL", "download content bundles from the content server at URL (https, or http on this machine)",
     SetContent},
    {"--input", "FILE",
     "play the timed inputs of FILE (\"SECONDS tap X Y|tap NAME|hold X Y S|hold NAME S|swipe DIR|key KEY|focus in|out|type [NAME] TEXT\")",
     SetInput},
    {"--seed", "N", "seed the game's randomness with N (0..4294967295): the same seed, data and input give the same run",
     SetSeed},
    {"--help", "", "show this text",
     [](CommandLine& line, const std::string&, std::string&) { return line.help = true; }},
};

// Names must match exactly, so "--seconds=5" finds no row. The alias -h has no row either and does
// not show in the usage text.
const Option* FindOption(std::string_view arg) {
    if (arg == "-h") arg = "--help";
    for (const Option& option : kOptions)
        if (option.name == arg) return &option;
    return nullptr;
}

// One pass fills two texts: head collects the bracketed forms, lines the help with one row per
// option.
std::string BuildUsage() {
    constexpr std::size_t kWidth = 100;
    std::string head = "usage: pimo";
    std::size_t headLine = head.size();
    std::string lines = "  (no option)        play in a window\n";
    for (const Option& option : kOptions) {
        std::string form = std::string(option.name);
        if (!option.value.empty()) form += " " + std::string(option.value);
        // The 3 counts a space and two brackets. With headLine at 95, a form of 8 characters would
        // reach 106, so it moves to a new line, indented by 11 to stand below the end of "usage:
        // pimo".
        if (headLine + form.size() + 3 > kWidth) {
            head += "\n           ";
            headLine = 11;
        }
        head += " [" + form + "]";
        headLine += form.size() + 3;
        // Pads to 19 columns, the width used by the "(no option)" row, so the help texts line up.
        // A form of 19 characters or more still gets one space.
        form.resize(std::max<std::size_t>(form.size() + 1, 19), ' ');
        lines += "  " + form + std::string(option.help) + "\n";
    }
    return head + "\n" + lines;
}

}  // namespace

const char* Usage() {
    // Static, so the pointer handed out stays valid after the return and the text is built once.
    static const std::string text = BuildUsage();
    return text.c_str();
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = FindOption(arg);
        if (option == nullptr) {
            error = "unknown argument " + Quoted(arg);
            return std::nullopt;
        }
        static const std::string kNoValue;
        const std::string* value = &kNoValue;
        if (!option->value.empty()) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--data-dir --headless" names a
            // folder "--headless". Advancing i keeps the loop from reading it again as an option.
            value = &args[++i];
        }
        if (!option->apply(line, *value, error)) return std::nullopt;
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (line.offline && line.server) {
        error = "--offline and --server exclude each other";
        return std::nullopt;
    }
    return line;
}

}  // namespace pimo::app
