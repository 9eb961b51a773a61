#pragma once
// What the settings screen asks of the account: the games-service button (its
// face and its press), the partner sign-in row (whether to show its button, the
// log-in of a stored partner id, its sign-in), the country upload and the
// give-up of a games-service sign-in.
// The account manager registers itself; without one the rows do nothing.
#include <functional>
#include <string>

#include "platform/events/Event.hpp"

namespace pimo {

class ISettingsAccount {
public:
    // How the games-service button looks: its rich text and whether it shows the
    // signed-in (blue) picture rather than the signed-out (yellow) one.
    struct ButtonFace {
        std::string text;
        bool signedIn = false;
    };

    virtual ~ISettingsAccount() = default;

    // The button's face now; a face of "signed out" also signs the games-service client out.
    virtual ButtonFace GamesServiceButtonFace() = 0;
    // The button's press, given the face it shows: sync first, sign in, or confirm the sign-out.
    virtual void PressGamesServiceButton(bool showsSignedIn) = 0;
    // The sign-in or the cloud load failed or was given up: the games-service client signs out.
    virtual void OnGamesServiceSignInOrLoadGameFailed() = 0;
    // Whether the partner sign-in button shows: no partner id is stored.
    virtual bool ShowsPartnerSignIn() const = 0;
    // Logs the stored partner id in to the game server (when one is stored and the
    // server is reachable); `onLabel` gets the partner row's text after the reply.
    virtual void PartnerLoginToServer(std::function<void(const std::string& label)> onLabel) = 0;
    // The partner sign-in button's press: the partner's own sign-in.
    virtual void PartnerSignIn() = 0;
    // Uploads the account's country; the account sets its sent marker on success.
    virtual void SendCountryToServer() = 0;

    // Raised when the button must be redrawn (class-wide).
    static inline platform::Event<> ButtonFaceChanged;

    // The registered account, or nullptr.
    static ISettingsAccount* Current() { return s_current; }
    static void Register(ISettingsAccount* account) { s_current = account; }

private:
    static inline ISettingsAccount* s_current = nullptr;
};

}  // namespace pimo
