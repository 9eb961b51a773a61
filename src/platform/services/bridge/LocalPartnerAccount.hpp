#pragma once
// A stand-in for the partner's account SDK and statistics class on the
// local bridge. It answers the SDK's methods ("Init" with eight arguments,
// "Login", "Logout", "CheckLoginStateFromSDK", the token getters,
// "GetUserID", "GetUserInfoJSON") and the statistics class's static methods
// ("init", "submitIDToken", "submitNumberOfNotif", "submitGameProgression"),
// and reports back with the SDK's messages ("InternalOnInitializedAccount",
// "InternalOnStartLogin", "InternalOnAuthSuccess", "InternalOnAuthFailed",
// "InternalOnCanceled", "InternalOnError", "InternalOnLogout") to the
// callback object, in the next mailbox phase.
//
// The client secret passed to "Init" is neither kept nor logged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/bridge/LocalNativeBridge.hpp"

namespace pimo::platform {

class LocalPartnerAccount {
public:
    static constexpr const char* kAccountClass = "pimo.partner.Account";
    static constexpr const char* kStatisticsClass = "pimo.partner.Statistics";
    static constexpr const char* kDefaultCallbackObject = "VeltaAccountInstance";
    static constexpr const char* kNoUser = "No User Id Available";

    enum class LoginOutcome { Success, Failure, Cancel };

    struct User {
        std::string userId = "local-partner-user";
        std::int32_t id = 1;
        std::string nickname = "Local";
        std::string email = "partner@localhost";
        std::optional<std::string> phoneCode;    // null when the user has none
        std::optional<std::string> phoneNumber;
    };

    // What "Init" was given, without the secret.
    struct Config {
        std::string applicationId;
        bool secretGiven = false;
        std::string scope;
        std::string authUrl;
        std::string tokenUrl;
        std::string userInfoUrl;
    };

    // Registers the two classes on `bridge`; the handlers share this
    // stand-in's state, which lives as long as the bridge keeps them.
    explicit LocalPartnerAccount(LocalNativeBridge& bridge, std::string callbackObject = kDefaultCallbackObject);

    void SetUser(User user);
    void SetLoginOutcome(LoginOutcome outcome, std::string failureMessage = "Login failed");

    // Each "Init" call, in order (the SDK itself takes every one).
    std::vector<Config> initCalls() const;
    bool signedIn() const;
    // Static calls of the statistics class: method and first argument.
    std::vector<std::pair<std::string, NativeValue>> statistics() const;
    // The message "InternalOnAuthSuccess" carries: four "|"-separated pieces,
    // the fourth being the ID token.
    std::string authSuccessMessage() const;
    std::string idToken() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace pimo::platform
