/*
 * Turns the stored preference text into a session and back. A load sorts the stored value into not
 * a text, absent or empty, unreadable, or readable with doubts, and sets the original aside before
 * going on. Every load then ends in the version step, which may save at once and so write over the
 * stored text. That is why copies are made first and why the version comparison comes before the
 * session is restamped. Saving stamps the time, serializes the whole session and commits the
 * preferences.
 */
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

// The event is raised before the session is handed back and carries no argument, so a listener
// cannot get the new session from it.
std::unique_ptr<PlayerSession> NewSession() {
    auto session = std::make_unique<PlayerSession>();
    PlayerSessionStorage::SessionReset.Raise();
    return session;
}

// Where the stored text went, for the log line that explains why.
std::string KeepText(std::string_view text) {
    // The copy is made while the caller builds its log message, so removing such a log line would
    // also remove the copy.
    const std::optional<std::filesystem::path> copy = platform::AsideCopies::Keep(
        Preferences::Instance().Folder(), PlayerSessionStorage::kKeptCopyName, text);
    return copy ? "its original text is kept in " + Quoted(*copy)
                : "its original text could not be kept aside (see above)";
}

// Splits at the dots and needs every part to be a whole number: "1.10.0" gives 1, 10, 0. Empty
// text, "1..2", "1.2b" and a number too large for long long give nullopt.
std::optional<std::vector<long long>> VersionParts(std::string_view text) {
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        long long value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check rejects trailing characters that from_chars would leave unread, such as
        // the "b" in "2b"; the sign check is needed because from_chars accepts a minus.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        // After a trailing dot, start equals the text's length, which substr still allows; the
        // empty part it gives is then rejected.
        start = dot + 1;
    }
}

// Puts the values no save of the game holds back in their range, each with a warning;
// gives how many there were.
int RangeCheck(const platform::json::JsonValue& stored, PlayerSession& session) {
    int outOfRange = 0;
    const auto report = [&](const std::string& what) {
        Log::Warning("PlayerSessionStorage: " + what);
        ++outOfRange;
    };
    // A confirmed balance is never below 0 (its unsynced delta may be).
    if (session.GachaCoin() < 0) {
        // Reported before the value is changed, because the message quotes the stored number.
        report("\"gachaCoin\" is " + std::to_string(session.GachaCoin()) + ", below 0; it reads as 0");
        session.SetGachaCoin(0);
    }
    // A control character (a NUL above all) has no place in a name that is shown and sent.
    // (Looked for in the stored text, so an account without a name is left to its own rule.)
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    const platform::json::JsonValue* account = stored.is_object() && stored.contains("playerAccount")
                                                   ? &stored["playerAccount"]
                                                   : nullptr;
    // Each test guards the next, so an account that is absent, not an object or without a text
    // nickname is passed over.
    if (account && account->is_object() && account->contains("nickname") && (*account)["nickname"].is_string()) {
        const std::string& storedName = (*account)["nickname"].get_ref<const std::string&>();
        // The test compares bytes as unsigned: with a signed char, the bytes of a non-ASCII UTF-8
        // letter would be negative and count as below 0x20.
        if (std::any_of(storedName.begin(), storedName.end(), control)) {
            report("the nickname holds a control character; it is left out");
            // Only the session's nickname is changed; the parsed value keeps the stored one. A
            // stored "A", tab, "b" becomes "Ab".
            std::erase_if(session.PlayerAccount().nickname, control);
        }
    }
    return outOfRange;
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
        // An empty stored text is treated like an absent one: there is nothing to keep aside, so
        // nothing is logged.
        session = NewSession();
    } else {
        std::optional<platform::json::JsonValue> parsed = platform::json::ParseJson(text);
        // Built without NewSession, so that SessionReset is not raised for a session that reads
        // well.
        session = std::make_unique<PlayerSession>();
        platform::json::ReadIssues issues;
        if (!parsed || !platform::json::FromJsonValueOverwrite(*parsed, *session, &issues)) {
            Log::Error("PlayerSessionStorage: the stored session is unreadable; starting a new one; " + KeepText(text));
            // Replaces the session the failed read may have touched, so no half-read values
            // remain.
            session = NewSession();
        } else if ((issues.unreadableFields += RangeCheck(*parsed, *session)) > 0) {
            // The count adds the range check's findings to the reader's own: one field of the
            // wrong kind and a negative balance give 2. The branches exclude each other, so a load
            // keeps at most one copy, under the first reason that applies.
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
    // Must stay after the branches above: it can save over the stored text and replaces the
    // version they compare.
    EnsurePlayerSessionCompatibility(*session);
    return session;
}

bool PlayerSessionStorage::SaveSession(PlayerSession& session) {
    // Stamped before serializing, so the new time is part of the text written.
    session.SetLastSaveTime(SaveStamp());
    Preferences& prefs = Preferences::Instance();
    prefs.SetString(AppConfigs::SessionFilename, platform::json::ToJson(session));
    return prefs.Save();
}

void PlayerSessionStorage::EnsurePlayerSessionCompatibility(PlayerSession& session) {
    // Compares the texts, not the order of versions, so a session from an older or a later version
    // is restamped and saved alike.
    if (session.AppVersion() == ApplicationVersion()) return;
    session.SetAppVersion(std::string(ApplicationVersion()));
    SaveSession(session);
}

std::string_view PlayerSessionStorage::ApplicationVersion() { return PIMO_VERSION; }

std::int64_t PlayerSessionStorage::SaveStamp() {
    const platform::DateTime now = platform::Clocks::LocalNow();
    // Whole-number division drops the remainder: one second is 10,000,000 ticks and gives 10,000
    // units, while 1,999 ticks give 1.
    return (now.Ticks() - platform::DateTime::UnixEpochTicks) / kTicksPerSaveUnit;
}

bool PlayerSessionStorage::IsLaterVersion(std::string_view a, std::string_view b) {
    const std::optional<std::vector<long long>> later = VersionParts(a);
    const std::optional<std::vector<long long>> earlier = VersionParts(b);
    // An unreadable version on either side counts as not later, so it alone never causes a copy to
    // be kept.
    if (!later || !earlier) return false;
    const std::size_t count = std::max(later->size(), earlier->size());
    for (std::size_t i = 0; i < count; ++i) {
        // Missing parts count as 0: "1.2" and "1.2.0" are equal, while "1.2.1" is later than
        // "1.2".
        const long long x = i < later->size() ? (*later)[i] : 0;
        const long long y = i < earlier->size() ? (*earlier)[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

}  // namespace pimo
