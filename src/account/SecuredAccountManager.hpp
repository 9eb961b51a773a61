#pragma once
// The account service of the scene, a component on the main object: the guest
// account's log-in and sync states, the guest log-in ("guest/log_in"), the
// account sync ("user/load") and its merge into the player session, the
// profile uploads ("profile/set", "group/set"), the games-service binding
// state and the sign-in operations a settings screen offers.
//
// The states, the guest id, the in-flight upload flags and the events belong
// to the class and survive a scene reload; the attempt counters and times
// belong to the instance. The connection code reads the class-wide state
// through IConnectionAccount: every change of it, and the manager's Awake,
// registers that view.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/AccountLogStatus.hpp"
#include "net/AccountSyncStatus.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/DateTime.hpp"
#include "shell/ISettingsAccount.hpp"
#include "shell/PopupExpression.hpp"

namespace pimo {

class IAccountServices;
class IMainGameManager;
class PlayerSession;
class SecuredConnectionRequest;

class SecuredAccountManager : public platform::Component, public ISettingsAccount {
public:
    PIMO_COMPONENT(SecuredAccountManager)

    using StatusEvent = platform::Event<SecuredAccountManager*>;
    using ErrorHandler = std::function<void(const std::string&)>;
    using Reply = platform::json::JsonValue;

    static constexpr const char* kLoginPath = "guest/log_in";
    static constexpr const char* kSyncPath = "user/load";
    static constexpr const char* kProfilePath = "profile/set";
    static constexpr const char* kGroupPath = "group/set";
    static constexpr const char* kDefaultGroupName = "EARTH";
    static constexpr const char* kDefaultGroupNo = "1";

    // Raised with the registered instance when the state changes (class-wide; they survive a reload).
    static inline StatusEvent AccountLogStatusChanged;
    static inline StatusEvent AccountSyncStatusChanged;
    // Raised with the component whenever loginStatus is set.
    static inline StatusEvent onGoogleLoginStatusChanged;
    // Raised with the component when the silent games-service sign-in of a sync succeeds.
    static inline StatusEvent gpgSignedIn;

    // Uploads in flight, from the hand-over until their handler ran.
    static inline bool isSendingGroupNameToServer = false;
    static inline bool isSendingCountryToServer = false;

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
    // Start-up values (tests): both states at their zero values, no guest id, nothing in flight.
    static void ResetStaticState();

    // Whether the account is bound to a games-service sign-in. Setting it always raises
    // onGoogleLoginStatusChanged.
    bool loginStatus() const { return m_loginStatus; }
    void SetLoginStatus(bool value);

    // Start-up binding: keeps the game manager; logged in with the stored account's guest
    // id when it is above 0, else logged out; not synced. Uploads that a reload cut off
    // can never end, so their in-flight flags are cleared.
    void SetMainGameManager(IMainGameManager& mainGameManager);
    IMainGameManager* mainGameManager() const { return m_mainGameManager; }
    // The wallet and track as the sync sees them (class-wide; the composition sets it).
    static void SetServices(IAccountServices* services) { s_services = services; }

    // Logs this device in as a guest. Refused (silently) while a log-in runs or the account
    // is logged in, and within the cool-down of the last attempt when asked. Three attempts;
    // after the third failure (or an interruption) the state is LoggedOut and
    // `errorHandler` (when given) gets an empty text.
    platform::Routine LoginAccount(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler);
    // Loads the account from the server, logging in first when needed. Refused (silently)
    // while a sync runs or the account is synced, and within the cool-down when asked.
    // Three attempts; after the third failure the state is NotSynced and `errorHandler`
    // (when given) gets an empty text.
    platform::Routine SyncAccountData(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler);
    // The account counts as not synced and syncs again at once (without the cool-down);
    // asked while a sync runs, another follows it.
    void Resync();
    // Success handlers of "guest/log_in" and "user/load".
    void OnResultLoginAccount(const Reply& reply);
    void OnResultSyncAccount(const Reply& reply);
    // Result of the silent games-service sign-in a sync starts.
    void SignInCallback(bool success);
    // Raised after a group upload succeeded, so a screen showing the group redraws it.
    static inline StatusEvent GroupUpdated;

    // The profile uploads: each sends the account's current values in the background
    // and sets its sent marker only on a success reply.
    void SendProfileDataToServer();
    void SendNicknameToServer();
    void SendCountryToServer() override;
    void SendGroupToServer();

    // --- sign-in from the settings screen (ISettingsAccount) ---
    static constexpr const char* kPartnerIdKey = "orvel_id";
    static constexpr const char* kNoPartnerUser = "No User Id Available";
    // Signed in: "<#1B4C7A>" and the sign-out caption; otherwise "<#6F350E>" and the
    // sign-in caption, and the games-service client signs out.
    ButtonFace GamesServiceButtonFace() override;
    // Not synced: a sync starts and the out-of-sync popup shows. Signed out: the
    // games-service sign-in, then "guest/googleplay_login". Signed in: the sign-out
    // question, then "guest/googleplay_logout" and a restart.
    void PressGamesServiceButton(bool showsSignedIn) override;
    void OnGamesServiceSignInOrLoadGameFailed() override;
    bool ShowsPartnerSignIn() const override;
    // "guest/veltaplus_login" with the stored partner id; the label reads "Velta+ : "
    // and the id masked to its last four characters, with " !" after a failure.
    void PartnerLoginToServer(std::function<void(const std::string& label)> onLabel) override;
    void PartnerSignIn() override;
    // The games-service client's answer to an interactive sign-in.
    void GamesServiceSignInCallback(bool success);
    // The reply of "guest/googleplay_login": the choice popup when the games-service
    // account already holds progress, the bound state when this guest was bound to it.
    void OnGamesServiceLoginReply(const Reply& reply);
    // The partner id as shown: all but its last four characters hidden.
    static std::string MaskedPartnerId(std::string_view id);

    int _connectionCooldown = 10;  // seconds between the starts of two sequences
    int _connectionTimeout = 6;    // seconds, the time-out of every request of this manager

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SecuredConnectionRequest> ProfileRequest(PlayerSession& session);
    // Gives an account without a group the default one (saved).
    void EnsureGroup(PlayerSession& session);
    void MergeProfile(PlayerSession& session, const Reply& reply);
    void MergeLists(PlayerSession& session, const Reply& reply);
    void RefreshScreens();
    // A foreground sign-in request carrying the games-service user's e-mail and id.
    std::shared_ptr<SecuredConnectionRequest> GamesServiceRequest(const char* path);
    void GamesServiceCheckServer();
    // The confirmation of a choice: keep this device's progress, or take the cloud's.
    void ConfirmChoice(bool keepLocal, int cloudHighScore);
    void GamesServiceSignOut();
    void ShowGenericPopup(std::string_view path, std::string_view titleKey, std::string_view messageKey,
                          PopupExpression expression, bool withNo, std::function<void()> onYes);
    void SetPushIdentity();
    PlayerSession* session();
    void Save();

    static inline SecuredAccountManager* s_instance = nullptr;
    static inline AccountLogStatus s_logStatus = AccountLogStatus::LoggedIn;
    static inline AccountSyncStatus s_syncStatus = AccountSyncStatus::Synced;
    static inline std::string s_guestId;
    static inline IAccountServices* s_services = nullptr;

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    bool m_loginStatus = false;
    int _loginAttempt = 0;
    int _syncAttempt = 0;
    bool m_syncAgain = false;  // a resync was asked while a sync ran
    platform::DateTime _lastLoginAttemptUtcTime = platform::DateTime::UnixEpoch();
    platform::DateTime _lastSyncAttemptUtcTime = platform::DateTime::UnixEpoch();
};

}  // namespace pimo
