#pragma once
// What the connection code reads of the player's account: its log-in and sync
// states and guest id, and a way to start its sync. The account code registers
// its implementation; until it does, the account reads as logged in and synced
// with no guest id (the account's own start values).
#include <string>

#include "net/AccountLogStatus.hpp"
#include "net/AccountSyncStatus.hpp"

namespace pimo {

class IConnectionAccount {
public:
    virtual ~IConnectionAccount() = default;

    virtual AccountLogStatus logStatus() const = 0;
    virtual AccountSyncStatus syncStatus() const = 0;
    // The guest id as decimal text while logged in, otherwise empty.
    virtual std::string guestId() const = 0;
    // Starts the account's sync in the background, with its cool-down.
    virtual void StartSync() = 0;
    // The server may hold what the device does not (a paying request's outcome is
    // unknown): the account counts as not synced and syncs again at once, so every
    // later request waits for the server's figures.
    virtual void Resync() = 0;

    // The registered account, or the start values when none is.
    static IConnectionAccount& Current();
    // `account` outlives every request; nullptr goes back to the start values.
    static void Register(IConnectionAccount* account);
};

}  // namespace pimo
