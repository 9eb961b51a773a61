#include "account/SecuredAccountManager.hpp"

#include <memory>

#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "net/IConnectionAccount.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

namespace {

// The connection code's view of the class-wide account state.
class ConnectionAccount final : public IConnectionAccount {
public:
    AccountLogStatus logStatus() const override { return SecuredAccountManager::logStatus(); }
    AccountSyncStatus syncStatus() const override { return SecuredAccountManager::syncStatus(); }
    std::string guestId() const override { return SecuredAccountManager::guestId(); }
    void StartSync() override {
        if (SecuredAccountManager* account = SecuredAccountManager::instance())
            account->StartRoutine(account->SyncAccountData(true, true, {}));
    }
};

void RegisterWithConnection() {
    static ConnectionAccount view;
    IConnectionAccount::Register(&view);
}

}  // namespace

SecuredAccountManager* SecuredAccountManager::instance() {
    if (!s_instance) platform::Log::Error("No SecuredAccountManager exists in the scene");
    return s_instance;
}

void SecuredAccountManager::SetLogStatus(AccountLogStatus status) {
    RegisterWithConnection();
    if (s_logStatus == status) return;
    s_logStatus = status;
    AccountLogStatusChanged.Raise(s_instance);
}

void SecuredAccountManager::SetSyncStatus(AccountSyncStatus status) {
    RegisterWithConnection();
    if (s_syncStatus == status) return;
    s_syncStatus = status;
    AccountSyncStatusChanged.Raise(s_instance);
}

std::string SecuredAccountManager::guestId() { return s_logStatus == AccountLogStatus::LoggedIn ? s_guestId : std::string(); }

void SecuredAccountManager::SetGuestId(std::string guestIdText) {
    RegisterWithConnection();
    s_guestId = std::move(guestIdText);
}

std::string SecuredAccountManager::uid() { return platform::Application::deviceUniqueIdentifier(); }

void SecuredAccountManager::ResetStaticState() {
    RegisterWithConnection();
    s_logStatus = AccountLogStatus::LoggedIn;
    s_syncStatus = AccountSyncStatus::Synced;
    s_guestId.clear();
}

void SecuredAccountManager::Awake() {
    s_instance = this;
    RegisterWithConnection();
}

void SecuredAccountManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

platform::Routine SecuredAccountManager::SyncAccountData(bool runInbackground, bool useConnectionCooldown,
                                                         ErrorHandler errorHandler) {
    if (s_syncStatus == AccountSyncStatus::AttemptingSync || s_syncStatus == AccountSyncStatus::Synced) co_return;
    if (useConnectionCooldown &&
        (platform::Clocks::UtcNow() - _lastSyncAttemptUtcTime).TotalSeconds() < _connectionCooldown)
        co_return;
    if (s_logStatus != AccountLogStatus::LoggedIn) {
        platform::Log::Warning("SecuredAccountManager: the account is not logged in; the sync is refused");
        co_return;
    }

    SetSyncStatus(AccountSyncStatus::AttemptingSync);
    for (_syncAttempt = 0; _syncAttempt < 3; ++_syncAttempt) {
        _lastSyncAttemptUtcTime = platform::Clocks::UtcNow();
        const std::string message = SecuredConnectionRequest::LanguageText(LangID::LABEL_GENERAL_CONNECTION_SYNCHRONIZING) +
                                    std::string(static_cast<std::size_t>(_syncAttempt), '.');
        auto request = SecuredConnectionRequest::Create(kSyncPath);
        request->SetConnectionTimeOut(_connectionTimeout)
            .SetDisplayMessage(message)
            .SetConnectionSuccessHandler([self = platform::Weak<SecuredAccountManager>(this)](const platform::json::JsonValue& reply) {
                if (self) self->OnResultSyncAccount(reply);
            })
            .SetResponsePayloadKeysToVerify({"achievement", "powerups", "part", "period", "highscore", "coin", "diamond",
                                             "gachacoin", "nickname", "country", "birthyear", "gender"})
            .Build();
        SecuredConnectionManager::Request(request, runInbackground, _syncAttempt > 1);
        co_await platform::WaitUntil([&] { return request->connectionStatus == SecuredConnectionStatus::Completed; });
        if (request->connectionIsInterrupted) break;
        if (s_syncStatus == AccountSyncStatus::Synced) co_return;
    }
    SetSyncStatus(AccountSyncStatus::NotSynced);
    if (errorHandler) errorHandler(std::string());
}

void SecuredAccountManager::OnResultSyncAccount(const platform::json::JsonValue& reply) {
    if (m_mainGameManager && reply.is_object())
        if (const auto version = reply.find("v_aos"); version != reply.end() && version->is_string())
            StartRoutine(m_mainGameManager->CheckApplicationVersion(version->get<std::string>()));
    SetSyncStatus(AccountSyncStatus::Synced);
}

void SecuredAccountManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    const int guest = mainGameManager.playerSession().PlayerAccount().guest_id;
    if (guest > 0) {
        s_guestId = std::to_string(guest);
        SetLogStatus(AccountLogStatus::LoggedIn);
    } else {
        SetLogStatus(AccountLogStatus::LoggedOut);
    }
    SetSyncStatus(AccountSyncStatus::NotSynced);
}

void SecuredAccountManager::SendNicknameToServer() { PimoDebugger::Print("Account: the nickname stays unsent"); }

void SecuredAccountManager::SendCountryToServer() { PimoDebugger::Print("Account: the country stays unsent"); }

void SecuredAccountManager::SendProfileDataToServer() { PimoDebugger::Print("Account: the profile stays unsent"); }

void SecuredAccountManager::SendGroupToServer() { PimoDebugger::Print("Account: the group stays unsent"); }

}  // namespace pimo
