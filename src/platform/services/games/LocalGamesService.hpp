#pragma once
// The games service on this machine: signs in as a configurable local user
// (by default one that accepts, also silently), answering in the next
// mailbox phase. After a sign-out only an interactive sign-in signs in again.
#include <string>
#include <vector>

#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/games/IGamesService.hpp"

namespace pimo::platform {

struct LocalGamesUser {
    std::string id = "local-player";
    std::string name = "Local Player";
    std::string email = "player@localhost";
    bool signInSucceeds = true;        // interactive sign-in
    bool silentSignInSucceeds = true;  // and not signed out since
    std::string failureMessage = "Sign-in cancelled";
};

class LocalGamesService final : public IGamesService {
public:
    void Configure(const GamesServiceConfig& config) override { m_config = config; }
    void Authenticate(std::function<void(bool success, const std::string& message)> onDone) override;
    void SignInSilently(std::function<void(bool success)> onDone) override;
    void SignOut() override;
    bool isAuthenticated() const override { return m_signedIn; }
    std::string userId() const override { return m_signedIn ? m_user.id : std::string(); }
    std::string userName() const override { return m_signedIn ? m_user.name : std::string(); }
    std::string email() const override;

    // --- for tests ---
    void SetUser(LocalGamesUser user) { m_user = std::move(user); }
    // Whether the device remembers an earlier sign-in (silent sign-in needs one).
    void SetHasSignedInBefore(bool value) { m_signedInBefore = value; }
    const GamesServiceConfig& config() const { return m_config; }
    // "Authenticate", "SignInSilently", "SignOut", in order.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    GamesServiceConfig m_config;
    LocalGamesUser m_user;
    bool m_signedIn = false;
    bool m_signedInBefore = true;  // the device remembers the user until a sign-out
    std::vector<std::string> m_calls;
    MainThreadQueue m_queue;
};

}  // namespace pimo::platform
