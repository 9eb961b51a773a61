/*
 * Extends the game's static helpers with text checks, routine handling and small list and map
 * operations. The typed reads are defined in the source file because they need the shared log
 * callback. Lookups report a missing value as nullopt, and indexed writes grow the list.
 */
#pragma once
// The utility library's copy of the extensions: the game's helpers, logging
// through OrvelDebug, plus a few text and collection helpers.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Extensions.hpp"
#include "core/OrvelDebug.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::orvel::commons {

// The functions are static, so nothing is overridden at run time: the class named in the call
// decides which version, and so which logger, is used.
class Extensions : public pimo::Extensions {
public:
    // Typed reads as the game's, logging through OrvelDebug.
    static std::int32_t GetInt(const Dictionary& dict, std::string_view key);
    static std::int64_t GetLong(const Dictionary& dict, std::string_view key);
    static float GetFloat(const Dictionary& dict, std::string_view key);
    static double GetDouble(const Dictionary& dict, std::string_view key);
    static std::string GetString(const Dictionary& dict, std::string_view key);

    // False for an empty text; with countWhiteSpace false, also for blanks only.
    static bool HasValue(std::string_view text, bool countWhiteSpace = false) {
        if (text.empty()) return false;
        if (countWhiteSpace) return true;
        // The unsigned char parameter matters: std::isspace is undefined for negative values,
        // which bytes above 127 become where char is signed. " a" has a value, "  " has none.
        return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    }
    static bool HasNoValue(std::string_view text, bool countWhiteSpace = false) {
        return !HasValue(text, countWhiteSpace);
    }

    // The handle comes by reference so that the caller's own copy is cleared. It is reset after
    // StopRoutine, which still needs it, and also when the component is null.
    static void StopAndNullifyRoutine(platform::Component* component, platform::RoutineHandle& routine) {
        if (routine.empty()) return;
        if (component) component->StopRoutine(routine);
        routine = {};
    }
    static void SetEnabled(platform::Component* component, bool value) {
        if (component) component->SetEnabled(value);
    }

    // Pieces of `length` characters, the last one shorter.
    static std::vector<std::string> SplitByLength(std::string_view text, std::size_t length) {
        std::vector<std::string> out;
        // With length 0 the loop below would never advance.
        if (length == 0) return out;
        // Seven characters cut by 3 give pieces of 3, 3 and 1, since substr stops at the end of
        // the text.
        for (std::size_t i = 0; i < text.size(); i += length) out.emplace_back(text.substr(i, length));
        return out;
    }

    template <class T>
    static void AddDistinct(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void TryRemove(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        // Only the first match goes; the elements after it move down one place, so indexes held
        // elsewhere shift.
        if (it != list.end()) list.erase(it);
    }
    // Trims from the end or appends new members until the list has `size` elements.
    template <class T>
    static void ForceSize(std::vector<T>& list, std::size_t size, const std::function<T()>& newMember = {}) {
        while (list.size() > size) list.pop_back();
        while (list.size() < size) list.push_back(newMember ? newMember() : T{});
    }
    template <class T>
    static void SetValue(std::vector<T>& list, int index, const T& value) {
        if (index < 0) return;
        // Writing index 4 of a list of two grows it to five; elements 2 and 3 are
        // value-initialized.
        if (list.size() < static_cast<std::size_t>(index) + 1) list.resize(static_cast<std::size_t>(index) + 1);
        list[static_cast<std::size_t>(index)] = value;
    }
    template <class Map>
    static void SetValue(Map& dict, const typename Map::key_type& key, const typename Map::mapped_type& value) {
        // Adds the key or replaces its value; operator[] needs a mapped type that can be
        // default-constructed.
        dict[key] = value;
    }
    template <class T>
    static std::optional<T> GetValue(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
        // The optional holds a copy, so changing it leaves the list alone.
        return list[static_cast<std::size_t>(index)];
    }
    // For a vector this overload drops out, as a vector has no key_type, so the two forms do not
    // clash.
    template <class Map>
    static std::optional<typename Map::mapped_type> GetValue(const Map& dict, const typename Map::key_type& key) {
        auto it = dict.find(key);
        if (it == dict.end()) return std::nullopt;
        return it->second;
    }
    template <class Sequence>
    static std::optional<typename Sequence::value_type> GetRandomMember(const Sequence& values) {
        if (values.empty()) return std::nullopt;
        return GetRandomValue(values);
    }
    template <class T>
    static bool DoesNotContain(const std::vector<T>& list, const T& item) {
        return std::find(list.begin(), list.end(), item) == list.end();
    }
    template <class Map>
    static bool DoesNotContainKey(const Map& dict, const typename Map::key_type& key) {
        return dict.find(key) == dict.end();
    }
    template <class Map>
    static bool DoesNotContainValue(const Map& dict, const typename Map::mapped_type& value) {
        // Values have no index, so this compares entry by entry; an empty map gives true.
        return std::none_of(dict.begin(), dict.end(), [&](const auto& entry) { return entry.second == value; });
    }
    template <class Sequence>
    static bool IsNullOrEmpty(const Sequence* values) {
        // The null test must come first, because the right side dereferences the pointer.
        return !values || IsEmpty(*values);
    }

protected:
    static void LogError(const std::string& message) { OrvelDebug::LogError(message); }
};

}  // namespace pimo::orvel::commons
