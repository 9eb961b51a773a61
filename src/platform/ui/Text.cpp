/*
 * Stores a label's text and handles the rich-text tags inside it. StripTags scans once from left
 * to right, asking TagName whether each bracketed piece is a known tag, and Escape wraps "<" so
 * that the same scan gives it back as text.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace pimo::platform {

namespace {
// Tag names the text renderer understands.
constexpr std::array<std::string_view, 38> kTags = {
    "align",  "allcaps", "alpha",      "b",         "br",     "color",    "cspace",  "font",
    "font-weight", "gradient", "i", "indent", "line-height", "line-indent", "link", "lowercase",
    "margin", "mark",    "material",   "mspace",    "nobr",   "noparse",  "page",    "pos",
    "rotate", "s",       "size",       "smallcaps", "space",  "sprite",   "strikethrough", "style",
    "sub",    "sup",     "u",          "underline", "uppercase", "voffset"};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The tag name inside "<...>": "color" for "color=red", "#" for "#FF0000",
// "sprite" for "/sprite" or "sprite name=x"; empty when it is not a tag.
std::string TagName(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    if (!inner.empty() && inner.front() == '#') return "#";
    const std::size_t end = inner.find_first_of("= \t");
    std::string name = Lower(inner.substr(0, end));
    return std::find(kTags.begin(), kTags.end(), name) != kTags.end() ? name : std::string();
}
}  // namespace

void Text::SetText(std::string_view text) {
    m_text.assign(text.data(), text.size());
    // Counted even for equal text, since each set is a new layout.
    ++m_layoutCount;
}

std::string Text::Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        // "a<b" becomes "a<noparse><</noparse>b", which StripTags turns back into "a<b".
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

std::string Text::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool noparse = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            out += text[i++];
            continue;
        }
        if (noparse) {
            // Everything up to the closing tag is text, "<" included.
            if (Lower(text.substr(i, 10)) == "</noparse>") {
                noparse = false;
                // The length of "</noparse>", which is matched in any letter case.
                i += 10;
            } else {
                out += text[i++];
            }
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // No ">" follows, so no later "<" can open a tag either and the rest is plain text.
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        const std::string name = TagName(inner);
        if (name.empty()) {
            // Only the "<" is passed over, so a real tag further on is still found: "a < b
            // <b>x</b>" gives "a < b x".
            out += '<';
            ++i;
            continue;
        }
        if (name == "br") out += '\n';
        // A known name means `inner` is not empty, so front() is valid. A stray closing tag is
        // dropped without starting a noparse stretch.
        if (name == "noparse" && inner.front() != '/') noparse = true;
        i = close + 1;
    }
    return out;
}

}  // namespace pimo::platform
