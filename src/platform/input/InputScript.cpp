/*
 * Turns the text of an input script into a list of timed actions, or into one error text that
 * names the source and line. Load reads the file with a size limit and hands the text to Parse,
 * which goes line by line: Tokens splits the words, Number reads the time, and ParseAction fills
 * in the rest. The helpers report failure by a non-empty string or an empty optional, and the
 * first failure ends the parse without a partial script.
 */
#include "platform/input/InputScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

namespace pimo::platform {

namespace {

// The line's words up to a comment; a word in double quotes may hold spaces
// and "#" (\" and \\ inside stand for " and \). An error text when a quote is
// left open.
std::string Tokens(std::string_view line, std::vector<std::string>& tokens) {
    // Carriage return counts as blank, so a line that ends in "\r\n" does not leave "\r" on its
    // last word.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        // A quote opens a quoted text only at the start of a word; inside a bare word it is an
        // ordinary character. An empty pair of quotes still yields a token, an empty one.
        if (line[i] == '"') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    token.push_back(line[++i]);
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token.push_back(line[i]);
                }
            }
            if (!closed) return "a quoted text is not closed (a second \" is missing)";
        } else {
            while (i < line.size() && !blank(line[i]) && line[i] != '#') token.push_back(line[i++]);
        }
        tokens.push_back(std::move(token));
    }
    return {};
}

// A finite number of at least 0, the whole token.
std::optional<double> Number(std::string_view token) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "1.5x". It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

std::optional<SwipeDirection> Swipe(std::string_view word) {
    if (word == "left") return SwipeDirection::Left;
    if (word == "right") return SwipeDirection::Right;
    if (word == "up") return SwipeDirection::Up;
    if (word == "down") return SwipeDirection::Down;
    return std::nullopt;
}

std::optional<KeyCode> Key(std::string_view word) {
    if (word == "escape") return KeyCode::Escape;
    if (word == "left") return KeyCode::LeftArrow;
    if (word == "right") return KeyCode::RightArrow;
    if (word == "up") return KeyCode::UpArrow;
    if (word == "down") return KeyCode::DownArrow;
    if (word == "space") return KeyCode::Space;
    return std::nullopt;
}

// Fills `action` from the tokens after the time; an error text otherwise.
std::string ParseAction(const std::vector<std::string>& t, InputScriptAction& action) {
    const std::string_view verb = t[1];
    // The caller has made sure of at least two tokens, time and verb; with fewer this unsigned
    // subtraction would wrap around.
    const std::size_t args = t.size() - 2;
    if (verb == "tap") {
        // The number of arguments picks the form, not their look: "tap 5" means a widget named 5,
        // "tap 5 8" a point.
        if (args == 1) {
            action.kind = InputScriptAction::Kind::TapWidget;
            action.widget = std::string(t[2]);
            return {};
        }
        if (args == 2) {
            auto x = Number(t[2]);
            auto y = Number(t[3]);
            if (!x || !y) return "tap needs pixel coordinates X Y of at least 0, or one widget name";
            action.kind = InputScriptAction::Kind::TapPoint;
            action.point = Vector2(static_cast<float>(*x), static_cast<float>(*y));
            return {};
        }
        return "tap needs X Y or a widget name";
    }
    if (verb == "hold") {
        // The duration is the last argument: t[3] after a widget name, t[4] after X Y. With fewer
        // than two arguments there is no duration to read, so a lone name or number is refused.
        auto seconds = args >= 2 ? Number(t[args + 1]) : std::nullopt;
        if (!seconds || (args != 2 && args != 3)) return "hold needs X Y SECONDS or a widget name and SECONDS";
        action.holdSeconds = *seconds;
        if (args == 2) {
            action.kind = InputScriptAction::Kind::HoldWidget;
            action.widget = std::string(t[2]);
            return {};
        }
        auto x = Number(t[2]);
        auto y = Number(t[3]);
        if (!x || !y) return "hold needs pixel coordinates X Y of at least 0, or one widget name";
        action.kind = InputScriptAction::Kind::HoldPoint;
        action.point = Vector2(static_cast<float>(*x), static_cast<float>(*y));
        return {};
    }
    if (verb == "swipe") {
        auto direction = args == 1 ? Swipe(t[2]) : std::nullopt;
        if (!direction) return "swipe needs one of left, right, up, down";
        action.kind = InputScriptAction::Kind::Swipe;
        action.swipe = *direction;
        return {};
    }
    if (verb == "key") {
        auto key = args == 1 ? Key(t[2]) : std::nullopt;
        if (!key) return "key needs one of escape, left, right, up, down, space";
        action.kind = InputScriptAction::Kind::Key;
        action.key = *key;
        return {};
    }
    if (verb == "focus") {
        if (args != 1 || (t[2] != "out" && t[2] != "in")) return "focus needs out or in";
        action.kind = InputScriptAction::Kind::Focus;
        action.focused = t[2] == "in";
        return {};
    }
    if (verb == "type") {
        if (args < 1 || args > 2)
            return "type needs TEXT, or NAME TEXT for a named field (put a text with spaces in double quotes)";
        action.kind = InputScriptAction::Kind::Type;
        // Two arguments always mean field and text, so an unquoted "type Pimo Fan" types "Fan"
        // into the field "Pimo".
        action.widget = args == 2 ? t[2] : std::string();
        action.text = t[args == 2 ? 3 : 2];
        // Reached by a quoted empty text, which Tokens passes on as an empty token.
        if (action.text.empty()) return "type needs a text to type, not an empty one";
        return {};
    }
    return "unknown action \"" + std::string(verb) + "\" (tap, hold, swipe, key, focus or type)";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source, std::string& error) {
    InputScript script;
    script.m_source = std::string(source);
    int number = 0;
    std::size_t pos = 0;
    // With <= an empty text still gets one pass, as one empty line. The last line needs no
    // newline: end becomes text.size() and pos one more, which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        const auto fail = [&](const std::string& why) {
            error = std::string(source) + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        std::vector<std::string> tokens;
        if (std::string why = Tokens(line, tokens); !why.empty()) return fail(why);
        if (tokens.empty()) continue;

        InputScriptAction action;
        action.line = number;
        auto seconds = Number(tokens[0]);
        if (!seconds) return fail("a line starts with the time in seconds (a number of at least 0), not \"" +
                                  std::string(tokens[0]) + "\"");
        action.seconds = *seconds;
        if (tokens.size() < 2) return fail("an action (tap, hold, swipe, key, focus or type) follows the time");
        if (std::string why = ParseAction(tokens, action); !why.empty()) return fail(why);
        script.m_actions.push_back(std::move(action));
    }
    std::stable_sort(script.m_actions.begin(), script.m_actions.end(),
                     [](const InputScriptAction& a, const InputScriptAction& b) { return a.seconds < b.seconds; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // Read with a bound: a device or a runaway file is refused, not read for ever.
    std::string text;
    char buffer[64 * 1024];
    // The last, short read sets the fail state but still delivers bytes, so gcount decides. A 150
    // KB file comes as 64, 64 and 22 KB, and the next read gives 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so the text exceeds the limit by at most one buffer before it
        // is refused; a file of exactly the limit passes.
        if (text.size() > kMaxFileBytes) {
            error = file.string() + ": is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
                    " MB; an input script is a short text of timed lines";
            return std::nullopt;
        }
    }
    // Reaching the end sets eof and fail as well, so only bad() tells a real read error from a
    // normal end.
    if (in.bad()) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return Parse(text, file.string(), error);
}

}  // namespace pimo::platform
