#pragma once
// What the main menu asks of the server side: the wallet's sync, the
// account's pending profile pushes, a request of its own, and the
// connection's reachability. The game's composition registers the one in use
// (MainMenuUI::SetServer); without one the menu asks nothing of a server.
#include <functional>
#include <string_view>

#include "platform/json/JsonValue.hpp"

namespace pimo {

class PlayerSession;

class IMainMenuServer {
public:
    using ReplyHandler = std::function<void(const platform::json::JsonValue& payload)>;

    virtual ~IMainMenuServer() = default;

    // Syncs the wallet with the server when there is a wallet.
    virtual void SyncWallet() = 0;
    // Sends what the session marks as not yet sent: nickname, country, profile
    // and, unless the account is blocked, group.
    virtual void SendPendingProfile(PlayerSession& session) = 0;
    // A background request to `path` that may show the no-connection popup.
    virtual void Request(std::string_view path, ReplyHandler onSuccess, ReplyHandler onError) = 0;
    virtual void StopConnectionByPath(std::string_view path) = 0;
    virtual bool InternetReachable() const = 0;
};

}  // namespace pimo
