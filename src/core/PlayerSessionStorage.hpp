#pragma once
// Loads and saves the player session as one JSON text under the stored
// preference "PIMO", and runs the version step after every load.
//
// A stored text that is not JSON (or not a JSON object) is logged, kept aside
// under "PIMO.corrupt" so nothing is lost for good, and handled as no stored
// session. A field whose value has the wrong kind is logged and keeps its
// default; every other field is read.
#include <memory>
#include <string_view>

#include "core/PlayerSession.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class PlayerSessionStorage {
public:
    static constexpr std::string_view kCorruptKey = "PIMO.corrupt";

    // Raised when a load finds no stored session (the main game manager
    // publishes it as its SessionReset); the daily-task and achievement
    // services listen to it.
    static platform::Event<> SessionReset;

    // The stored session, or a new one (SessionReset raised) when none is
    // stored or the stored text is unreadable; then the version step.
    static std::unique_ptr<PlayerSession> LoadSession();
    // Stamps lastSaveTime, writes the session under "PIMO" and commits the
    // preferences at once. False (logged by the preferences) when the file
    // could not be written; the values stay in memory.
    static bool SaveSession(PlayerSession& session);
    // Stores the application's version in the session and saves it, unless
    // the session already carries that version.
    static void EnsurePlayerSessionCompatibility(PlayerSession& session);

    // The application's version text, "major.minor.patch".
    static std::string_view ApplicationVersion();
    // Units of 100 microseconds from 1970-01-01 00:00 to the local wall clock
    // now, without zone conversion.
    static std::int64_t SaveStamp();
};

}  // namespace pimo
