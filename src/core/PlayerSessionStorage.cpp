#include "core/PlayerSessionStorage.hpp"

#include <optional>
#include <string>

#include "core/AppConfigs.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

namespace {

using platform::Log;
using platform::Preferences;

// Ticks (100 ns) per unit of lastSaveTime.
constexpr std::int64_t kTicksPerSaveUnit = 1000;

std::unique_ptr<PlayerSession> NewSession() {
    auto session = std::make_unique<PlayerSession>();
    PlayerSessionStorage::SessionReset.Raise();
    return session;
}

}  // namespace

platform::Event<> PlayerSessionStorage::SessionReset;

std::unique_ptr<PlayerSession> PlayerSessionStorage::LoadSession() {
    Preferences& prefs = Preferences::Instance();
    const std::string text = prefs.GetString(AppConfigs::SessionFilename);
    std::unique_ptr<PlayerSession> session;
    if (text.empty()) {
        session = NewSession();
    } else {
        session = std::make_unique<PlayerSession>();
        if (!platform::json::FromJsonOverwrite(text, *session)) {
            // Nothing of it can be read: start afresh, but keep the text.
            Log::Error("PlayerSessionStorage: the stored session is unreadable; starting a new one (the old text is kept under \"" +
                       std::string(kCorruptKey) + "\")");
            prefs.SetString(kCorruptKey, text);
            session = NewSession();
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

}  // namespace pimo
