/*
 * Stateless helper templates that work directly on the caller's container, either changing it in
 * place or only reading it. Random picks and the default text form are delegated to
 * pimo::Extensions, while Shuffle draws from platform::Random.
 */
#pragma once
// The utility library's collection helpers (shuffles, printable lists, adds).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Extensions.hpp"

namespace pimo::commons {

class CollectionExtensions {
public:
    template <class Sequence>
    static const auto& GetRandomValue(const Sequence& values) {
        return pimo::Extensions::GetRandomValue(values);
    }
    template <class T>
    static void ForceSize(std::vector<T>& list, std::size_t size, const std::function<T()>& defaultValueEvaluator) {
        while (list.size() > size) list.pop_back();
        while (list.size() < size) list.push_back(defaultValueEvaluator ? defaultValueEvaluator() : T{});
    }
    template <class T>
    static void ForceSize(std::vector<T>& list, std::size_t size, const T& defaultValue) {
        // The lambda copies defaultValue once per added element. Capturing by reference is enough
        // because the function is used only during this call.
        ForceSize<T>(list, size, std::function<T()>([&] { return defaultValue; }));
    }
    // For each position from the last down to 1, swaps with a position drawn
    // from the whole list (not only the part not yet shuffled).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        // The count is signed so that an empty list starts at i = -1 and skips the loop; an
        // unsigned count would wrap round to a huge index.
        const int count = static_cast<int>(list.size());
        for (int i = count - 1; i >= 1; --i) std::swap(list[static_cast<std::size_t>(i)],
                                                        list[static_cast<std::size_t>(platform::Random::Range(0, count))]);
    }
    // "a, b, (Null)"; a result shorter than 3 characters gives "".
    template <class Sequence, class Format = std::nullptr_t>
    static std::string GetPrintableValues(const Sequence& values, Format customFormat = nullptr) {
        std::string out;
        bool first = true;
        for (const auto& v : values) {
            std::string text;
            // The choice is made at compile time because the default Format, a null pointer,
            // cannot be called; the unused branch is never instantiated.
            if constexpr (std::is_same_v<Format, std::nullptr_t>)
                text = pimo::Extensions::TextOf(v);
            else
                text = customFormat(v);
            if (!first) out += ", ";
            out += text.empty() ? "(Null)" : text;
            first = false;
        }
        // The limit applies to the joined text, not to each element: a lone "ab" gives an empty
        // result, "a" and "b" give "a, b" with 4 characters, and one empty element gives "(Null)".
        return out.size() < 3 ? std::string() : out;
    }
    template <class Sequence>
    static int GetCount(const Sequence& values) {
        // Counting by iteration needs only begin and end, so it also serves sequences without
        // size(), at a cost linear in their length.
        int n = 0;
        for (const auto& v : values) {
            (void)v;
            ++n;
        }
        return n;
    }
    template <class Map>
    static bool TryAdd(Map& dict, const typename Map::key_type& key, const typename Map::mapped_type& value,
                       bool forceReplace) {
        // The result tells whether the key was new, not whether the map changed: with a = 1
        // stored, adding a = 2 with forceReplace stores 2 and still returns false.
        auto it = dict.find(key);
        if (it == dict.end()) {
            dict.emplace(key, value);
            return true;
        }
        if (forceReplace) it->second = value;
        return false;
    }
    template <class T>
    static bool TryAdd(std::vector<T>& list, const T& value) {
        // A linear scan with == refuses a value already present, so the list stays free of
        // duplicates as long as additions come through here.
        for (const T& v : list)
            if (v == value) return false;
        list.push_back(value);
        return true;
    }
};

}  // namespace pimo::commons
