/*
 * Builds the log lines for values a record read could not use, and counts them when the caller
 * asked for counts. The reading templates call the warning functions and return their constant
 * false, leaving the member as it was. The field's path becomes text only here, when a warning is
 * written.
 */
#include "platform/json/JsonRecord.hpp"

#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::platform::json::detail {

std::string PathText(const Path& path) {
    std::vector<const Path*> chain;
    // Steps link from the value up to the root, so they are collected first and then written in
    // reverse; the root has no parent and is left out. Field "id" in slot 2 of "rewards" gives
    // "rewards[2].id".
    for (const Path* step = &path; step != nullptr && step->parent != nullptr; step = step->parent)
        chain.push_back(step);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& step = **it;
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.name;
        }
    }
    return text;
}

namespace {

// The value a member keeps, short enough for a log line.
std::string KeptText(const JsonValue& kept) {
    constexpr std::size_t kLongest = 80;
    std::string text = WriteJson(kept);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

void Count(const Path& path) {
    if (path.issues != nullptr) ++path.issues->unreadableFields;
}

}  // namespace

bool WarnWrongKind(const Path& path, std::string_view expected, const JsonValue& found, const JsonValue& kept) {
    Count(path);
    // The kind only, not the value: it may hold personal data.
    Log::Warning("JSON: field \"" + PathText(path) + "\" wants " + std::string(expected) + ", found " +
                 found.type_name() + "; read as " + KeptText(kept) + " instead");
    return false;
}

// The readers call this only for numbers, so the found value itself is logged, unlike for a wrong
// kind.
bool WarnOutOfRange(const Path& path, const JsonValue& found, const JsonValue& kept) {
    Count(path);
    Log::Warning("JSON: field \"" + PathText(path) + "\" cannot hold " + WriteJson(found) + "; read as " +
                 KeptText(kept) + " instead");
    return false;
}

bool WarnNotAnObject(const JsonValue& found) {
    Log::Warning(std::string("JSON: a record needs an object, found ") + found.type_name());
    return false;
}

}  // namespace pimo::platform::json::detail
