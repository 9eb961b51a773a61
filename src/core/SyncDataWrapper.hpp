#pragma once
// Reads one array of a parsed server reply through a wrapper record: the
// array's text is put under the wrapper's key, {"<key>": <array>}, and read
// with the record JSON reader.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

// `Wrapper` read from the text form of a reply array; nullopt (logged) when
// the text is not JSON. An element of the wrong shape reads as defaults.
template <class Wrapper>
std::optional<Wrapper> ReadSyncArray(std::string_view arrayText) {
    std::string wrapped = "{\"";
    wrapped += Wrapper::kKey;
    wrapped += "\": ";
    wrapped += arrayText;
    wrapped += "}";
    return platform::json::FromJson<Wrapper>(wrapped);
}

// The same for the value under `key` of a parsed reply; nullopt when it is missing.
template <class Wrapper>
std::optional<Wrapper> ReadSyncArray(const platform::json::Dictionary& reply, std::string_view key) {
    const auto found = reply.is_object() ? reply.find(key) : reply.end();
    if (found == reply.end()) return std::nullopt;
    return ReadSyncArray<Wrapper>(platform::json::ValueText(*found));
}

}  // namespace pimo
