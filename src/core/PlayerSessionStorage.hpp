#pragma once
// Loads and saves the player session as one JSON text under the stored
// preference "PIMO", and runs the version step after every load.
//
// Nothing the player has stored is lost to a save: before a stored session that
// cannot be read in full is written over, its original is kept aside in the
// data folder and the log says where. That covers a "PIMO" text that is not
// JSON (or not a JSON object, or nests too deep), a "PIMO" value that is not a
// text, fields of the wrong kind or out of range, and a session written by a
// newer version or with keys this version does not know. Unreadable or absent
// as a whole, the session starts afresh; otherwise every readable field is read.
#include <memory>
#include <optional>
#include <string_view>

#include "core/PlayerSession.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class PlayerSessionStorage {
public:
    // Base name of the copies of stored session texts kept aside in the data
    // folder: "PIMO.kept", "PIMO.kept.1", ... (see platform::AsideCopies).
    static constexpr std::string_view kKeptCopyName = "PIMO.kept";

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

    // True when version text `a` is later than `b`, part by part ("1.10.0" is
    // later than "1.9.3"); a text that is not dotted whole numbers is never later.
    static bool IsLaterVersion(std::string_view a, std::string_view b);
};

}  // namespace pimo
