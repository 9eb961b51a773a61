#pragma once
// Static helpers every subsystem uses: null-safe event raising, Unix time
// without zone conversion, typed reads from parsed server replies, random
// picks and small sequence helpers.
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PimoDebugger.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Random.hpp"
#include "platform/text/NumberText.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class Extensions {
public:
    using Dictionary = platform::json::Dictionary;

    // --- events: raising an event nobody listens to does nothing ---
    template <class... Args, class... Values>
    static void TryExecute(const platform::Event<Args...>& handler, Values&&... args) {
        handler.Raise(std::forward<Values>(args)...);
    }
    template <class... Args, class... Values>
    static void TryExecute(const std::function<void(Args...)>& action, Values&&... args) {
        if (action) action(std::forward<Values>(args)...);
    }

    // --- Unix time: 1970-01-01 00:00 off the clock reading, no zone conversion ---
    static int UnixSeconds(const platform::DateTime& dateTime);
    static double UnixTotalSeconds(const platform::DateTime& dateTime);
    static int UnixDays(const platform::DateTime& dateTime);
    static double UnixTotalDays(const platform::DateTime& dateTime);
    static bool Clock(const platform::DateTime& dateTime, int hour, int minute, int second);

    // --- typed reads: 0 or "" and a silent log line for a missing key or a wrong kind ---
    static std::int32_t GetInt(const Dictionary& dict, std::string_view key);
    static std::int64_t GetLong(const Dictionary& dict, std::string_view key);
    static float GetFloat(const Dictionary& dict, std::string_view key);
    static double GetDouble(const Dictionary& dict, std::string_view key);
    static std::string GetString(const Dictionary& dict, std::string_view key);

    // The value at `key`, or the type's default after "Key not found - <key>".
    template <class Map>
    static typename Map::mapped_type Get(const Map& dict, const typename Map::key_type& key) {
        auto it = dict.find(key);
        if (it != dict.end()) return it->second;
        LogError("Key not found - " + KeyText(key));
        return typename Map::mapped_type{};
    }
    // The value at `key` when it converts to T; nothing when missing or null.
    template <class T>
    static std::optional<T> Get(const Dictionary& dict, std::string_view key) {
        const platform::json::JsonValue* value = platform::json::Find(dict, key);
        if (!value) {
            LogError("Key not found - " + std::string(key));
            return std::nullopt;
        }
        if (value->is_null()) return std::nullopt;
        try {
            return value->get<T>();
        } catch (const std::exception&) {
            LogError("Get - Invalid type, key '" + std::string(key) + "'");
            return std::nullopt;
        }
    }

    // --- random picks, on the engine's random source ---
    template <class Sequence>
    static const auto& GetRandomValue(const Sequence& values) {
        auto it = std::begin(values);
        std::advance(it, platform::Random::Range(0, static_cast<int>(std::size(values))));
        return *it;
    }
    // A uniformly drawn entry's value, the keys taken in the map's order.
    template <class Map>
    static const typename Map::mapped_type& GetRandomMapValue(const Map& dict) {
        auto it = dict.begin();
        std::advance(it, platform::Random::Range(0, static_cast<int>(dict.size())));
        return it->second;
    }
    template <class T>
    static T RandomNegation(T value) {
        return platform::Random::Value() < 0.5f ? value : -value;
    }

    // --- sequences ---
    template <class Sequence>
    static bool IsEmpty(const Sequence& values) {
        return std::begin(values) == std::end(values);
    }
    template <class Sequence, class Predicate>
    static bool None(const Sequence& values, Predicate predicate) {
        for (const auto& v : values)
            if (predicate(v)) return false;
        return true;
    }
    template <class Sequence>
    static std::string Concatenate(const Sequence& values) {
        std::string out;
        for (const auto& v : values) out += TextOf(v);
        return out;
    }
    // Destroys the scene object of every element, last to first, then empties the list.
    template <class T>
    static void DestroyAndClearObjects(std::vector<T*>& objects) {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (!*it) continue;
            if constexpr (std::is_base_of_v<platform::GameObject, T>)
                platform::Destroy(**it);
            else
                platform::Destroy((*it)->gameObject());
        }
        objects.clear();
    }

    // The time at which a rising curve reaches `value` (see the volume curve
    // of the sound service); -1 when the search closes without a match.
    static float GetProgress(const platform::AnimationCurve& curve, float value);

    // A value's default text: numbers shortest, booleans "True"/"False".
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<V>)
            return platform::NumberText::ToString(value);
        else
            return std::string(value);
    }

protected:
    static void LogError(const std::string& message) { PimoDebugger::PrintError(message); }

    template <class K>
    static std::string KeyText(const K& key) {
        return TextOf(key);
    }
};

}  // namespace pimo
