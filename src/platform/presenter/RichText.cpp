/*
 * Turns marked-up text into a flat list of styled spans in reading order. Parse scans for '<',
 * hands what stands between the brackets to ApplyTag, and only when that accepts the tag writes
 * out the text waiting before it, under the old styling, and moves on to the new one. State holds
 * the styling in force as stacks and counters, and each span is a snapshot of it, so a consumer
 * needs no tag history. AppendText is the one way text gets into the list: it splits at line
 * breaks and joins neighbours of equal style. Plain uses that step alone, so tags stay visible.
 */
#include "platform/presenter/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace pimo::platform {

namespace {

// The detour through unsigned char is needed because std::tolower is undefined for negative
// values, which UTF-8 bytes above 127 are where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the same characters, so the result lives only as long as the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Only one matching pair is removed. The length test keeps a lone quote from counting as both
    // its own start and end.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// The whole trimmed string must be a number: "40" gives 40, while "40x" and an empty string give
// nullopt. from_chars also reads "inf" and "nan", so callers that need a finite value must check.
std::optional<float> Number(std::string_view s) {
    s = Trim(s);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// "N%", "Npx", "Nem" or "N".
struct Measure {
    // As written, not yet divided: 150 for "150%".
    float value;
    bool percent;
    bool em;
};
// Units are matched in lower case, and a bare number means the same as "px". "1.5em" gives {1.5,
// false, true}; percent and em are never both set.
std::optional<Measure> ParseMeasure(std::string_view s) {
    s = Unquote(s);
    bool percent = false;
    bool em = false;
    if (s.ends_with('%')) {
        percent = true;
        s.remove_suffix(1);
    } else if (s.ends_with("px")) {
        s.remove_suffix(2);
    } else if (s.ends_with("em")) {
        em = true;
        s.remove_suffix(2);
    }
    const auto value = Number(s);
    if (!value) return std::nullopt;
    return Measure{*value, percent, em};
}

// The styling in force, with a stack per tag kind so closing tags restore.
struct State {
    std::vector<Color> colors;
    // Counters rather than flags, so in <b><b>x</b>y</b> the y is still bold.
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int strike = 0;
    int noBreak = 0;
    // The pixel size is nullopt for relative sizes. Only the top entry counts and nesting does not
    // multiply: 50% inside 50% is a scale of 0.5, not 0.25.
    std::vector<std::pair<std::optional<float>, float>> sizes;  // pixels, scale
    std::vector<TextAlignment> aligns;
    std::vector<std::pair<float, float>> indents;  // share, pixels
    std::vector<float> lineHeights;

    // Copies the innermost value of each stack; an empty stack leaves the span's default, which
    // means the text's own setting.
    RichSpan Span() const {
        RichSpan span;
        if (!colors.empty()) span.color = colors.back();
        span.bold = bold > 0;
        span.italic = italic > 0;
        span.underline = underline > 0;
        span.strike = strike > 0;
        span.noBreak = noBreak > 0;
        if (!sizes.empty()) {
            span.sizePixels = sizes.back().first;
            span.sizeScale = sizes.back().second;
        }
        if (!aligns.empty()) span.align = aligns.back();
        if (!indents.empty()) {
            span.indentShare = indents.back().first;
            span.indentPixels = indents.back().second;
        }
        if (!lineHeights.empty()) span.lineHeightShare = lineHeights.back();
        return span;
    }
};

// A closing tag with nothing open is accepted and changes nothing.
template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

// Stopping at zero keeps a stray </b> from cancelling a <b> that comes later.
void Dec(int& counter) { counter = std::max(0, counter - 1); }

// Applies one tag (the text between < and >); false when it is no tag we know.
bool ApplyTag(std::string_view tag, State& state, std::vector<RichSpan>& out) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    // The name ends at the first '=' or space: <size=40>, <sprite name=coin>.
    std::string_view name = tag;
    std::string_view value;
    bool assigned = false;
    if (const auto cut = tag.find_first_of("= "); cut != std::string_view::npos) {
        name = tag.substr(0, cut);
        value = tag.substr(cut + 1);
        // Tells <sprite=3> from <sprite 3>; the value alone looks the same for both.
        assigned = tag[cut] == '=';
    }
    const std::string key = Lower(Trim(name));

    // The short form <#RRGGBB> has its colour in the name. It goes on the same stack as
    // <color=...>, so </color> ends either one.
    if (!closing && key.size() > 1 && key.front() == '#' && value.empty()) {
        const auto c = Color::FromHex(key);
        if (!c) return false;
        state.colors.push_back(*c);
        return true;
    }
    if (key == "color") {
        if (closing) return Pop(state.colors), true;
        const std::string_view v = Unquote(value);
        std::optional<Color> c = v.starts_with('#') ? Color::FromHex(v) : RichText::NamedColor(Lower(v));
        if (!c) return false;
        state.colors.push_back(*c);
        return true;
    }
    if (key == "b" || key == "i" || key == "u" || key == "s" || key == "nobr") {
        // With anything after the name, as in <b x>, this is no tag and stays visible.
        if (!value.empty()) return false;
        int& counter = key == "b" ? state.bold
                       : key == "i" ? state.italic
                       : key == "u" ? state.underline
                       : key == "s" ? state.strike
                                    : state.noBreak;
        if (closing)
            Dec(counter);
        else
            ++counter;
        return true;
    }
    if (key == "size") {
        if (closing) return Pop(state.sizes), true;
        const auto m = ParseMeasure(value);
        if (!m) return false;
        // Percent and em both become a scale of the base size: "150%" and "1.5em" each push 1.5.
        // Pixels push an absolute size with scale 1.
        if (m->percent)
            state.sizes.emplace_back(std::nullopt, m->value / 100.0f);
        else if (m->em)
            state.sizes.emplace_back(std::nullopt, m->value);
        else
            state.sizes.emplace_back(m->value, 1.0f);
        return true;
    }
    if (key == "indent") {
        if (closing) return Pop(state.indents), true;
        const auto m = ParseMeasure(value);
        if (!m) return false;
        // One half of the pair is always zero: "25%" gives a share of 0.25 and no pixels, "30"
        // gives no share and 30 pixels.
        state.indents.emplace_back(m->percent ? m->value / 100.0f : 0.0f, m->percent ? 0.0f : m->value);
        return true;
    }
    if (key == "align") {
        if (closing) return Pop(state.aligns), true;
        const std::string v = Lower(Unquote(value));
        if (v == "left")
            state.aligns.push_back(TextAlignment::Left);
        else if (v == "center")
            state.aligns.push_back(TextAlignment::Center);
        else if (v == "right")
            state.aligns.push_back(TextAlignment::Right);
        else
            return false;
        return true;
    }
    if (key == "line-height") {
        if (closing) return Pop(state.lineHeights), true;
        const auto m = ParseMeasure(value);
        // Only a percentage is accepted, so <line-height=20> stays text.
        if (!m || !m->percent) return false;
        state.lineHeights.push_back(m->value / 100.0f);
        return true;
    }
    if (key == "space" && !closing) {
        const auto m = ParseMeasure(value);
        if (!m || m->percent) return false;
        // The gap carries the styling in force, so a width in font sizes can be measured against
        // the right size. Negative widths become zero.
        RichSpan span = state.Span();
        span.gap = true;
        (m->em ? span.gapEms : span.gapPixels) = std::max(0.0f, m->value);
        out.push_back(std::move(span));
        return true;
    }
    if (key == "br" && !closing) {
        RichSpan span = state.Span();
        span.lineBreak = true;
        out.push_back(std::move(span));
        return true;
    }
    if (key == "sprite" && !closing) {
        RichSpan span = state.Span();
        span.sprite = true;
        std::string_view v = Trim(value);
        if (v.starts_with("name=")) {
            // The index stays -1 when a name is given.
            span.spriteName = std::string(Unquote(v.substr(5)));
        } else if (assigned && !v.empty()) {
            // <sprite=N>
            const auto index = Number(Unquote(v));
            // Not an index an int holds (nan, inf, negative, huge): the tag stays text.
            if (!index || !(*index >= 0.0f && *index < 2147483648.0f)) return false;
            // The fraction is cut off: 3.7 gives 3.
            span.spriteIndex = static_cast<int>(*index);
        } else {
            return false;
        }
        out.push_back(std::move(span));
        return true;
    }
    // The caller then keeps the brackets and their content as ordinary text.
    return false;
}

// Compares styling only, not text or the kind of span. A new style field in RichSpan must be added
// here too, or spans that differ in it would be merged.
bool SameStyle(const RichSpan& a, const RichSpan& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strike == b.strike && a.noBreak == b.noBreak && a.sizePixels == b.sizePixels &&
           a.sizeScale == b.sizeScale && a.align == b.align && a.indentShare == b.indentShare &&
           a.indentPixels == b.indentPixels && a.lineHeightShare == b.lineHeightShare;
}

void AppendText(std::string_view text, const State& state, std::vector<RichSpan>& out) {
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view part = text.substr(0, nl);
        if (!part.empty()) {
            RichSpan span = state.Span();
            RichSpan* last = out.empty() ? nullptr : &out.back();
            // Joins text split by a tag pair that changed nothing, as in "a<b></b>b". Breaks,
            // sprites and gaps carry no text, so nothing is appended to them.
            if (last && !last->lineBreak && !last->sprite && !last->gap && SameStyle(*last, span)) {
                last->text.append(part);
            } else {
                span.text = std::string(part);
                out.push_back(std::move(span));
            }
        }
        if (nl == std::string_view::npos) break;
        // Every newline gets its own span, so blank lines survive: "a\n\nb" gives text, break,
        // break, text.
        RichSpan br = state.Span();
        br.lineBreak = true;
        out.push_back(std::move(br));
        text.remove_prefix(nl + 1);
    }
}

}  // namespace

// The match is exact and in lower case; ApplyTag lowers the name before it asks.
std::optional<Color> RichText::NamedColor(std::string_view name) {
    static const std::pair<const char*, Color> kNames[] = {
        {"white", Color::White},   {"black", Color::Black},     {"red", Color::Red},
        {"green", Color::Green},   {"blue", Color::Blue},       {"yellow", Color::Yellow},
        {"orange", Color::FromBytes(255, 128, 0)},               {"purple", Color::FromBytes(160, 32, 240)},
        {"lightblue", Color::FromBytes(173, 216, 230)},          {"grey", Color::Gray},
        {"gray", Color::Gray},     {"cyan", Color::Cyan},       {"magenta", Color::Magenta},
    };
    for (const auto& [n, c] : kNames)
        if (name == n) return c;
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view text) {
    std::vector<RichSpan> out;
    Parse(text, out);
    return out;
}

void RichText::Parse(std::string_view text, std::vector<RichSpan>& out) {
    // Clearing comes first, so `text` must not point into the spans of `out`.
    out.clear();
    State state;
    // Everything from here up to i is text read but not yet written out.
    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const auto close = text.find('>', i + 1);
        // With no '>' left there can be no further tag; the rest goes out as text after the loop.
        if (close == std::string_view::npos) break;
        // A tag never spans lines or holds another '<'.
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        // In "a < b <i>" the first '<' finds the bracket that closes <i>. Stepping one character
        // on lets the real tag be found.
        if (inner.find_first_of("<\n") != std::string_view::npos) {
            ++i;
            continue;
        }
        // Text inside <noparse>...</noparse> is shown as written.
        if (inner == "noparse") {
            const auto end = text.find("</noparse>", close + 1);
            AppendText(text.substr(textStart, i - textStart), state, out);
            AppendText(text.substr(close + 1, end == std::string_view::npos ? std::string_view::npos : end - close - 1),
                       state, out);
            // 10 is the length of "</noparse>". Without a closing tag the rest of the text is
            // literal.
            i = end == std::string_view::npos ? text.size() : end + 10;
            textStart = i;
            continue;
        }
        // The tag works on a copy and a separate list, because the text before it must still go
        // out first and in the old style.
        State next = state;
        std::vector<RichSpan> produced;
        if (!inner.empty() && ApplyTag(inner, next, produced)) {
            AppendText(text.substr(textStart, i - textStart), state, out);
            state = std::move(next);
            for (RichSpan& s : produced) out.push_back(std::move(s));
            i = close + 1;
            textStart = i;
        } else {
            // Only the '<' is passed over, so a tag that starts later is still seen.
            ++i;
        }
    }
    AppendText(text.substr(textStart), state, out);
}

std::vector<RichSpan> RichText::Plain(std::string_view text) {
    std::vector<RichSpan> out;
    Plain(text, out);
    return out;
}

void RichText::Plain(std::string_view text, std::vector<RichSpan>& out) {
    out.clear();
    // A fresh State gives each span the default styling.
    AppendText(text, State{}, out);
}

}  // namespace pimo::platform
