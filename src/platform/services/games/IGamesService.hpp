#pragma once
// The platform's games service: the player's games account and its sign-in.
// Main thread; sign-in answers arrive on the main thread in a later frame.
#include <functional>
#include <string>

namespace pimo::platform {

struct GamesServiceConfig {
    bool requestEmail = false;          // the signed-in user's e-mail address is readable
    bool debugLog = false;
    bool activateAsSocialPlatform = false;  // the social local user is this service's user
};

class IGamesService {
public:
    virtual ~IGamesService() = default;
    virtual void Configure(const GamesServiceConfig& config) = 0;
    // Interactive sign-in; `onDone(success, message)`.
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> onDone) = 0;
    // Sign-in without any user interface; `onDone(success)`.
    virtual void SignInSilently(std::function<void(bool success)> onDone) = 0;
    virtual void SignOut() = 0;

    // The social local user is signed in.
    virtual bool isAuthenticated() const = 0;
    // Empty while signed out.
    virtual std::string userId() const = 0;
    virtual std::string userName() const = 0;
    // Empty while signed out or when the e-mail was not requested.
    virtual std::string email() const = 0;
};

}  // namespace pimo::platform
