/*
 * Expands numbered items in a single pass over the format string and copies other text byte by
 * byte. ReadItem parses an item without writing anything, FormatList looks up the argument and
 * asks it for its text, and Pad brings that text to the item's width. Errors do not stop the pass:
 * the first one is remembered and logged once at the end, together with the whole format.
 */
#include "platform/text/TextFormat.hpp"

#include <cstdlib>

#include "platform/log/Log.hpp"
#include "platform/text/Utf8.hpp"

namespace pimo::platform {
namespace {

constexpr long kMaxIndex = 1'000'000;
constexpr long kMaxWidth = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One "{index[,width][:pattern]}" item starting at format[start] == '{'.
struct Item {
    size_t end = 0;  // one past the closing brace
    long index = 0;
    long width = 0;
    std::string_view pattern;
};

// On false the item may be half filled and must not be used; `end` is set on success alone. The
// pattern is a view into `format`.
bool ReadItem(std::string_view format, size_t start, Item& item) {
    size_t pos = start + 1;
    auto skipBlanks = [&] {
        while (pos < format.size() && format[pos] == ' ') ++pos;
    };
    auto readNumber = [&](long& value, long limit) {
        if (pos >= format.size() || !IsDigit(format[pos])) return false;
        value = 0;
        while (pos < format.size() && IsDigit(format[pos])) {
            value = value * 10 + (format[pos] - '0');
            // Checking after each digit keeps the value under ten times the limit, so a long run
            // of digits cannot overflow even a 32-bit long.
            if (value >= limit) return false;
            ++pos;
        }
        return true;
    };

    if (!readNumber(item.index, kMaxIndex)) return false;
    skipBlanks();
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        skipBlanks();
        const bool left = pos < format.size() && format[pos] == '-';
        if (left) ++pos;
        if (!readNumber(item.width, kMaxWidth)) return false;
        if (left) item.width = -item.width;
        skipBlanks();
    }
    if (pos < format.size() && format[pos] == ':') {
        const size_t patternStart = ++pos;
        while (pos < format.size() && format[pos] != '}') {
            // An opening brace in a pattern makes the item malformed, so a forgotten '}' does not
            // swallow the next item.
            if (format[pos] == '{') return false;
            ++pos;
        }
        item.pattern = format.substr(patternStart, pos - patternStart);
    }
    if (pos >= format.size() || format[pos] != '}') return false;
    item.end = pos + 1;
    return true;
}

void Pad(std::string& out, const std::string& text, long width) {
    const long length = static_cast<long>(Utf8::Utf16Length(text));
    const long target = width < 0 ? -width : width;
    // Text longer than the width is kept whole. "7" becomes "  7" for width 3 and "7  " for width
    // -3.
    const std::string fill(length < target ? static_cast<size_t>(target - length) : 0, ' ');
    if (width > 0) out += fill;
    out += text;
    if (width < 0) out += fill;
}

}  // namespace

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    const char* problem = nullptr;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            Item item;
            if (!ReadItem(format, i, item)) {
                problem = problem ? problem : "malformed item";
                // Just the brace is copied and scanning resumes right behind it, so the rest of
                // the bad item passes as ordinary text and valid items after it still work.
                out.push_back('{');
                ++i;
                continue;
            }
            if (item.index >= static_cast<long>(args.size())) {
                problem = problem ? problem : "item without an argument";
                out.append(format.substr(i, item.end - i));
            } else {
                Pad(out, args[static_cast<size_t>(item.index)].ToText(item.pattern), item.width);
            }
            i = item.end;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            else problem = problem ? problem : "unpaired '}'";
            out.push_back('}');
            ++i;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    if (problem) Log::Warning(std::string("TextFormat: ") + problem + " in \"" + std::string(format) + "\"");
    return out;
}

}  // namespace pimo::platform
