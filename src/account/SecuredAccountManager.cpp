#include "account/SecuredAccountManager.hpp"

#include <memory>

#include "core/LangID.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

SecuredAccountManager* SecuredAccountManager::instance() {
    if (!s_instance) platform::Log::Error("No SecuredAccountManager exists in the scene");
    return s_instance;
}

void SecuredAccountManager::SetLogStatus(AccountLogStatus status) {
    if (s_logStatus == status) return;
    s_logStatus = status;
    AccountLogStatusChanged.Raise(s_instance);
}

void SecuredAccountManager::SetSyncStatus(AccountSyncStatus status) {
    if (s_syncStatus == status) return;
    s_syncStatus = status;
    AccountSyncStatusChanged.Raise(s_instance);
}

std::string SecuredAccountManager::guestId() { return s_logStatus == AccountLogStatus::LoggedIn ? s_guestId : std::string(); }

std::string SecuredAccountManager::uid() { return platform::Application::deviceUniqueIdentifier(); }

void SecuredAccountManager::ResetStaticState() {
    s_logStatus = AccountLogStatus::LoggedIn;
    s_syncStatus = AccountSyncStatus::Synced;
    s_guestId.clear();
}

void SecuredAccountManager::Awake() { s_instance = this; }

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

void SecuredAccountManager::OnResultSyncAccount(const platform::json::JsonValue& /*reply*/) {
    SetSyncStatus(AccountSyncStatus::Synced);
}

}  // namespace pimo
