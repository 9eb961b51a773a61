#pragma once
// The older account manager, over the older transport NewConnectionManager:
// guest log-in, account sync and its merge into the session, the profile
// uploads, and its own application version check with the update popups.
// Every request it sends is signed by the transport and carries a validator
// that accepts the reply only when its "signature" is the lower-case MD5 of
// the reply's own values (see ReplySignatureText). Nothing in the running game
// creates it.
#include <functional>
#include <string>
#include <string_view>

#include "net/AccountLogStatus.hpp"
#include "net/AccountSyncStatus.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class IMainGameManager;
class PlayerSession;

class NewAccountManager final : public platform::Component {
public:
    PIMO_COMPONENT(NewAccountManager)

    using StatusEvent = platform::Event<NewAccountManager*>;
    using ErrorHandler = std::function<void(const std::string&)>;

    // What a version check decides for the application's own version against the newest.
    enum class VersionVerdict { Confirmed, OptionalUpdate, ForcedUpdate };

    static inline StatusEvent AccountLogStatusChanged;
    static inline StatusEvent AccountSyncStatusChanged;
    static inline bool isSendingGroupNameToServer = false;
    static inline bool isSendingCountryToServer = false;

    // The registered manager; nullptr, with the error "No NewAccountManager exists in the scene".
    static NewAccountManager* instance();
    static AccountLogStatus logStatus() { return s_logStatus; }
    static AccountSyncStatus syncStatus() { return s_syncStatus; }
    static void SetLogStatus(AccountLogStatus status);
    static void SetSyncStatus(AccountSyncStatus status);
    // The stored guest id, whatever the log-in state.
    static const std::string& guestId() { return s_guestId; }
    // The games-service user's id while one is signed in, else the device's identifier.
    static std::string uid();
    static void ResetStaticState();

    // The text a reply's signature is the MD5 of, for "guest/log_in", "user/load",
    // "profile/set" and "group/set"; empty for another path.
    static std::string ReplySignatureText(std::string_view path, const platform::json::JsonValue& reply);
    // Present, 32 characters and equal (case-sensitive) to the MD5 of ReplySignatureText.
    static bool ValidReply(std::string_view path, const std::string& replyText);
    // Major, minor and patch compared in that order: a lower major or minor is a forced
    // update, a lower patch an optional one, anything else confirmed.
    static VersionVerdict CompareVersions(std::string_view own, std::string_view newest);

    void SetMainGameManager(IMainGameManager& mainGameManager);
    platform::Routine LoginAccount(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler);
    platform::Routine SyncAccountData(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler);
    void OnResultLoginAccount(const std::string& reply);
    void OnResultSyncAccount(const std::string& reply);
    void SendProfileDataToServer();
    void SendNicknameToServer();
    void SendCountryToServer();
    void SendGroupToServer();
    platform::Routine CheckApplicationVersion(std::string recentApplicationVersion);
    void UpdateReadyCheckVersion();
    void OpenApplicationStore();

    int _connectionCooldown = 10;
    int _connectionTimeout = 6;

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine ReadyCheckVersion();
    void SendProfile(std::function<void(PlayerSession&, const platform::json::JsonValue&)> onSuccess, bool countryFlag);
    void ShowUpdatePopup(std::string_view newest, bool forced);
    PlayerSession* session();
    void Save();

    static inline NewAccountManager* s_instance = nullptr;
    static inline AccountLogStatus s_logStatus = AccountLogStatus::LoggedIn;
    static inline AccountSyncStatus s_syncStatus = AccountSyncStatus::Synced;
    static inline std::string s_guestId;

    IMainGameManager* _mainGameManager = nullptr;  // borrowed
    platform::Subscription m_onSyncStatus;
    int _loginAttempt = 0;
    int _syncAttempt = 0;
    platform::DateTime _lastLoginAttemptUtcTime = platform::DateTime::UnixEpoch();
    platform::DateTime _lastSyncAttemptUtcTime = platform::DateTime::UnixEpoch();
};

}  // namespace pimo
