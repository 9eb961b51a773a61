/*
 * Passes the main menu's server calls on to the wallet, account and connection managers and keeps
 * no state of its own. The wallet and account managers are looked up afresh on each call, and
 * without an instance the call does nothing.
 */
#include "game/MainMenuServerAdapter.hpp"

#include <string>
#include <utility>

#include "account/SecuredAccountManager.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"

namespace pimo {

void MainMenuServerAdapter::SyncWallet() {
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->Sync();
}

void MainMenuServerAdapter::SendPendingProfile(PlayerSession& session) {
    SecuredAccountManager* account = SecuredAccountManager::TryInstance();
    if (!account) return;
    // Each item has its own sent flag, so a repeated call sends just what the session still
    // reports as unsent. The flags are read here but not set. The group also needs an account
    // block of 0.
    if (!session.NicknameSent()) account->SendNicknameToServer();
    if (!session.CountrySent()) account->SendCountryToServer();
    if (!session.ProfileSent()) account->SendProfileDataToServer();
    if (session.PlayerAccount().block == 0 && !session.GroupSent()) account->SendGroupToServer();
}

void MainMenuServerAdapter::Request(std::string_view path, ReplyHandler onSuccess, ReplyHandler onError) {
    auto request = SecuredConnectionRequest::Create(std::string(path));
    request->SetConnectionSuccessHandler(std::move(onSuccess)).SetConnectionErrorHandler(std::move(onError)).Build();
    SecuredConnectionManager::Request(request, true, true);
}

void MainMenuServerAdapter::StopConnectionByPath(std::string_view path) {
    SecuredConnectionManager::StopConnectionByPath(path);
}

bool MainMenuServerAdapter::InternetReachable() const { return SecuredConnectionManager::InternetReachable(); }

}  // namespace pimo
