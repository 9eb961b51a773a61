#pragma once
// The main menu's server side as the game has it: the wallet, the account
// manager and the connection manager.
#include "shell/IMainMenuServer.hpp"

namespace pimo {

class MainMenuServerAdapter final : public IMainMenuServer {
public:
    void SyncWallet() override;
    void SendPendingProfile(PlayerSession& session) override;
    void Request(std::string_view path, ReplyHandler onSuccess, ReplyHandler onError) override;
    void StopConnectionByPath(std::string_view path) override;
    bool InternetReachable() const override;
};

}  // namespace pimo
