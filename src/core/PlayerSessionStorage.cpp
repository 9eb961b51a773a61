#include "core/PlayerSessionStorage.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/AppConfigs.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/AsideCopies.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

namespace {

using platform::Log;
using platform::Preferences;

// Ticks (100 ns) per unit of lastSaveTime.
constexpr std::int64_t kTicksPerSaveUnit = 1000;

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

std::unique_ptr<PlayerSession> NewSession() {
    auto session = std::make_unique<PlayerSession>();
    PlayerSessionStorage::SessionReset.Raise();
    return session;
}

// Where the stored text went, for the log line that explains why.
std::string KeepText(std::string_view text) {
    const std::optional<std::filesystem::path> copy = platform::AsideCopies::Keep(
        Preferences::Instance().Folder(), PlayerSessionStorage::kKeptCopyName, text);
    return copy ? "its original text is kept in " + Quoted(*copy)
                : "its original text could not be kept aside (see above)";
}

std::optional<std::vector<long long>> VersionParts(std::string_view text) {
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        long long value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

platform::Event<> PlayerSessionStorage::SessionReset;

std::unique_ptr<PlayerSession> PlayerSessionStorage::LoadSession() {
    Preferences& prefs = Preferences::Instance();
    const std::string_view key = AppConfigs::SessionFilename;
    std::unique_ptr<PlayerSession> session;

    if (prefs.HasKey(key) && !prefs.HasString(key)) {
        // Not a text at all: the preferences file itself is the original.
        const std::optional<std::filesystem::path> copy = prefs.KeepFileCopy();
        Log::Error("PlayerSessionStorage: the stored session is not a text (found " + prefs.KindOf(key) +
                   "); starting a new one; " +
                   (copy ? "the file that holds it is kept in " + Quoted(*copy)
                         : std::string("the file that holds it could not be kept aside (see above)")));
        session = NewSession();
    } else if (const std::string text = prefs.GetString(key); text.empty()) {
        session = NewSession();
    } else {
        std::optional<platform::json::JsonValue> parsed = platform::json::ParseJson(text);
        session = std::make_unique<PlayerSession>();
        platform::json::ReadIssues issues;
        if (!parsed || !platform::json::FromJsonValueOverwrite(*parsed, *session, &issues)) {
            Log::Error("PlayerSessionStorage: the stored session is unreadable; starting a new one; " + KeepText(text));
            session = NewSession();
        } else if (issues.unreadableFields > 0) {
            Log::Warning("PlayerSessionStorage: " + std::to_string(issues.unreadableFields) +
                         " field(s) of the stored session could not be read (see above); " + KeepText(text));
        } else if (IsLaterVersion(session->AppVersion(), ApplicationVersion())) {
            Log::Warning("PlayerSessionStorage: the stored session was written by version \"" + session->AppVersion() +
                         "\", later than this one (" + std::string(ApplicationVersion()) + "); " + KeepText(text));
        } else if (issues.unknownKeys > 0) {
            Log::Warning("PlayerSessionStorage: the stored session holds " + std::to_string(issues.unknownKeys) +
                         " key(s) this version does not know; " + KeepText(text));
        }
    }
    EnsurePlayerSessionCompatibility(*session);
    return session;
}

bool PlayerSessionStorage::SaveSession(PlayerSession& session) {
    session.SetLastSaveTime(SaveStamp());
    Preferences& prefs = Preferences::Instance();
    prefs.SetString(AppConfigs::SessionFilename, platform::json::ToJson(session));
    return prefs.Save();
}

void PlayerSessionStorage::EnsurePlayerSessionCompatibility(PlayerSession& session) {
    if (session.AppVersion() == ApplicationVersion()) return;
    session.SetAppVersion(std::string(ApplicationVersion()));
    SaveSession(session);
}

std::string_view PlayerSessionStorage::ApplicationVersion() { return PIMO_VERSION; }

std::int64_t PlayerSessionStorage::SaveStamp() {
    const platform::DateTime now = platform::Clocks::LocalNow();
    return (now.Ticks() - platform::DateTime::UnixEpochTicks) / kTicksPerSaveUnit;
}

bool PlayerSessionStorage::IsLaterVersion(std::string_view a, std::string_view b) {
    const std::optional<std::vector<long long>> later = VersionParts(a);
    const std::optional<std::vector<long long>> earlier = VersionParts(b);
    if (!later || !earlier) return false;
    const std::size_t count = std::max(later->size(), earlier->size());
    for (std::size_t i = 0; i < count; ++i) {
        const long long x = i < later->size() ? (*later)[i] : 0;
        const long long y = i < earlier->size() ? (*earlier)[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

}  // namespace pimo
