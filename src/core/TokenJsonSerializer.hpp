#pragma once
// Lends the general JSON writer and reader to the token code, so claims are
// written in insertion order like every other JSON the game sends.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class TokenJsonSerializer {
public:
    std::string Serialize(const platform::json::JsonValue& value) const { return platform::json::WriteJson(value); }
    template <class Record>
    std::string Serialize(const Record& record) const {
        return platform::json::ToJson(record);
    }

    template <class T>
    std::optional<T> Deserialize(std::string_view json) const {
        if constexpr (std::is_same_v<T, platform::json::JsonValue>)
            return platform::json::ParseJson(json);
        else
            return platform::json::FromJson<T>(json);
    }
};

}  // namespace pimo
