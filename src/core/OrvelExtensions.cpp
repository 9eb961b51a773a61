/*
 * Forwards the typed dictionary reads to the JSON library's readers, handing each the same log
 * callback, which passes its lines to OrvelDebug::LogError.
 */
#include "core/OrvelExtensions.hpp"

namespace pimo::orvel::commons {

namespace json = platform::json;

namespace {
// The callback is built on the first call and lives until the program ends, so the returned
// reference stays valid for every read.
const json::ReadLog& OrvelLog() {
    static const json::ReadLog log = [](std::string_view line) { OrvelDebug::LogError(line); };
    return log;
}
}  // namespace

std::int32_t Extensions::GetInt(const Dictionary& d, std::string_view key) { return json::GetInt(d, key, OrvelLog()); }
std::int64_t Extensions::GetLong(const Dictionary& d, std::string_view key) { return json::GetLong(d, key, OrvelLog()); }
float Extensions::GetFloat(const Dictionary& d, std::string_view key) { return json::GetFloat(d, key, OrvelLog()); }
double Extensions::GetDouble(const Dictionary& d, std::string_view key) { return json::GetDouble(d, key, OrvelLog()); }
std::string Extensions::GetString(const Dictionary& d, std::string_view key) {
    return json::GetString(d, key, OrvelLog());
}

}  // namespace pimo::orvel::commons
