#pragma once
// The account service of the scene: the guest account's log-in and sync states
// and the guest id that fully verified requests carry. It holds, so far, what
// the connection manager waits on: the two states with their events, the guest
// id, and a sync that loads the account ("user/load", up to three attempts,
// with the cool-down). The guest log-in and the merge of the reply into the
// player session come with the account's own work. The connection code reads
// this class-wide state through IConnectionAccount: every change of it, and
// the manager's Awake, registers that view.
#include <cstdint>
#include <functional>
#include <string>

#include "net/AccountLogStatus.hpp"
#include "net/AccountSyncStatus.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class IMainGameManager;

class SecuredAccountManager : public platform::Component {
public:
    PIMO_COMPONENT(SecuredAccountManager)

    using StatusEvent = platform::Event<SecuredAccountManager*>;
    using ErrorHandler = std::function<void(const std::string&)>;

    static constexpr const char* kSyncPath = "user/load";

    // Raised with the registered instance when the state changes (class-wide; they survive a reload).
    static inline StatusEvent AccountLogStatusChanged;
    static inline StatusEvent AccountSyncStatusChanged;

    // The registered account manager; nullptr, with the error "No SecuredAccountManager
    // exists in the scene", when there is none.
    static SecuredAccountManager* instance();
    static SecuredAccountManager* TryInstance() { return s_instance; }

    static AccountLogStatus logStatus() { return s_logStatus; }
    static AccountSyncStatus syncStatus() { return s_syncStatus; }
    // Setting another value stores it and raises the matching event; the same value does nothing.
    static void SetLogStatus(AccountLogStatus status);
    static void SetSyncStatus(AccountSyncStatus status);
    // The guest id as decimal text while logged in, otherwise empty.
    static std::string guestId();
    static void SetGuestId(std::string guestIdText);
    // The device's unique identifier: the account's uid on the wire.
    static std::string uid();
    // Start-up values (tests): both states at their zero values, no guest id.
    static void ResetStaticState();

    // Loads the account from the server. Refused (silently) while a sync runs or the
    // account is synced, within the cool-down of the last attempt when asked, and
    // while the account is not logged in. Three attempts; after the third failure
    // the state is NotSynced and `errorHandler` (when given) gets an empty text.
    platform::Routine SyncAccountData(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler);
    // Success handler of "user/load": starts the version check with the reply's
    // newest version ("v_aos") as a routine of this manager, then marks the
    // account synced. Taking the rest of the reply into the session comes with
    // the account's own work.
    void OnResultSyncAccount(const platform::json::JsonValue& reply);

    // Start-up binding: keeps the game manager; logged in with the stored
    // account's guest id when it is above 0, else logged out; not synced.
    void SetMainGameManager(IMainGameManager& mainGameManager);
    IMainGameManager* mainGameManager() const { return m_mainGameManager; }

    // The profile pushes of the main menu ("profile/set", "group/set"). They
    // come with the account's own work; until then nothing is sent and the
    // session's sent flags stay false, so the menu asks again when it next shows.
    void SendNicknameToServer();
    void SendCountryToServer();
    void SendProfileDataToServer();
    void SendGroupToServer();

    int _connectionCooldown = 10;  // seconds between the starts of two sequences
    int _connectionTimeout = 6;    // seconds, the time-out of every request of this manager

    void Awake() override;
    void OnDestroy() override;

private:
    static inline SecuredAccountManager* s_instance = nullptr;
    static inline AccountLogStatus s_logStatus = AccountLogStatus::LoggedIn;
    static inline AccountSyncStatus s_syncStatus = AccountSyncStatus::Synced;
    static inline std::string s_guestId;

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    int _syncAttempt = 0;
    platform::DateTime _lastSyncAttemptUtcTime = platform::DateTime::UnixEpoch();
};

}  // namespace pimo
