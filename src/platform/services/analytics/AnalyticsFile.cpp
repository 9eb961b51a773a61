#include "platform/services/analytics/AnalyticsFile.hpp"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace {
std::mutex& FileMutex() {
    static std::mutex mutex;
    return mutex;
}
bool g_failureLogged = false;  // guarded by FileMutex()
}  // namespace

std::string AnalyticsFile::FormatLine(std::string_view name, const AnalyticsParams& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&, &k = key](const auto& v) { values[k] = v; }, value.value());
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = std::string(name);
    line["params"] = std::move(values);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path AnalyticsFile::Path() { return DataFolder::Path() / kFileName; }

bool AnalyticsFile::Append(std::string_view name, const AnalyticsParams& params) {
    const std::string line = FormatLine(name, params) + "\n";
    std::lock_guard lock(FileMutex());
    bool written = DataFolder::EnsureExists();
    if (written) {
        std::ofstream out(Path(), std::ios::binary | std::ios::app);
        out << line;
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written && !g_failureLogged) Log::Error("Analytics: could not append to " + Path().string());
    g_failureLogged = !written;
    return written;
}

}  // namespace pimo::platform
