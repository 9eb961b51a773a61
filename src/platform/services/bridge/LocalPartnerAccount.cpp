/*
 * Registers handlers on the bridge that answer for the account and statistics classes from one
 * shared State. The setters, the getters and the bridge handlers all work on that State, so a
 * change through one is seen by the others at once. Init has to come before Login; a successful
 * Login makes the token, user id and user info handlers return data until Logout. State has no
 * lock, so calls must not overlap between threads.
 */
#include "platform/services/bridge/LocalPartnerAccount.hpp"

#include <nlohmann/json.hpp>

namespace pimo::platform {

struct LocalPartnerAccount::State {
    // Not owned: the bridge must outlive every call that ends in Send.
    LocalNativeBridge* bridge = nullptr;
    std::string callbackObject;
    User user;
    LoginOutcome outcome = LoginOutcome::Success;
    std::string failureMessage;
    bool initialized = false;
    bool signedIn = false;
    std::vector<Config> inits;
    std::vector<std::pair<std::string, NativeValue>> statistics;

    void Send(const char* method, std::string text = {}) { bridge->SendToScene(callbackObject, method, std::move(text)); }
    // Built afresh from the current user on each call, and empty while signed out. With the
    // default user, "access" gives "local-access-local-partner-user".
    std::string Token(const char* kind) const { return signedIn ? std::string("local-") + kind + "-" + user.userId : ""; }
    // access|refresh|lifetime|ID token
    std::string AuthMessage() const { return Token("access") + "|" + Token("refresh") + "|3600|" + Token("id"); }

    std::string UserInfoJson() const {
        // Both branches name the JSON type so that the conditional has one result type; a missing
        // value becomes JSON null, not an empty text.
        auto orNull = [](const std::optional<std::string>& v) {
            return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
        };
        // The ordered type writes keys in the order they are assigned here, where plain
        // nlohmann::json would sort them.
        nlohmann::ordered_json u = nlohmann::ordered_json::object();
        u["id"] = user.id;
        u["uid"] = user.userId;
        u["nickname"] = user.nickname;
        u["nickname_lu"] = user.nickname;
        u["display_name"] = user.nickname;
        u["email"] = user.email;
        // The verified marks are texts, not JSON booleans, so a reader has to compare them with
        // "true" and "false".
        u["email_verified"] = "true";
        u["phone_code"] = orNull(user.phoneCode);
        u["phone_number"] = orNull(user.phoneNumber);
        u["phone_verified"] = "false";
        u["photo_url"] = "";
        u["dob"] = "";
        u["gender"] = "";
        u["platform"] = "local";
        u["status"] = "active";
        nlohmann::ordered_json info = nlohmann::ordered_json::object();
        // The nested braces form an object with one key, giving {"data":{"user":{...}}} and not an
        // array.
        info["data"] = {{"user", u}};
        info["errors"] = nlohmann::ordered_json::array();
        info["status"] = 200;
        // Written on one line (-1 means no indentation). With the replace handler, invalid UTF-8
        // in a nickname or email becomes a replacement character instead of making dump throw.
        return info.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};

LocalPartnerAccount::LocalPartnerAccount(LocalNativeBridge& bridge, std::string callbackObject)
    : m_state(std::make_shared<State>()) {
    m_state->bridge = &bridge;
    m_state->callbackObject = std::move(callbackObject);
    using Args = NativeArgs;
    // Handlers capture this pointer and not `this`, so they stay valid if the bridge calls them
    // after the account object is gone.
    const std::shared_ptr<State> s = m_state;

    bridge.DefineClass(kAccountClass);
    bridge.SetMethod(kAccountClass, "Init", [s](const NativeObject*, const Args& a) {
        // The exact count guards the fixed indexes up to a[7] below; on a mismatch nothing is
        // recorded and initialized stays as it was.
        if (a.size() != 8) {
            s->Send("InternalOnError", "Init takes 8 arguments");
            return NativeValue();
        }
        // Only whether a[3] holds a non-empty text is stored. A value of another type reads as
        // empty through text(), so it counts as not given.
        s->inits.push_back({a[2].text(), !a[3].text().empty(), a[4].text(), a[5].text(), a[6].text(), a[7].text()});
        s->initialized = true;
        s->Send("InternalOnInitializedAccount");
        return NativeValue();
    });
    bridge.SetMethod(kAccountClass, "Login", [s](const NativeObject*, const Args&) {
        if (!s->initialized) {
            s->Send("InternalOnError", "Not initialised");
            return NativeValue();
        }
        // Sent before the outcome is looked at, so success, failure and cancel all follow a start
        // message.
        s->Send("InternalOnStartLogin");
        switch (s->outcome) {
            case LoginOutcome::Success:
                // Must be set before AuthMessage runs: while signed out the tokens are empty and
                // the message would be "||3600|".
                s->signedIn = true;
                s->Send("InternalOnAuthSuccess", s->AuthMessage());
                break;
            // Failure and cancel leave signedIn alone, so a user signed in earlier remains so.
            case LoginOutcome::Failure: s->Send("InternalOnAuthFailed", s->failureMessage); break;
            case LoginOutcome::Cancel: s->Send("InternalOnCanceled"); break;
        }
        return NativeValue();
    });
    // Needs neither Init nor a signed-in user; the logout message goes out either way.
    bridge.SetMethod(kAccountClass, "Logout", [s](const NativeObject*, const Args&) {
        s->signedIn = false;
        s->Send("InternalOnLogout");
        return NativeValue();
    });
    bridge.SetMethod(kAccountClass, "CheckLoginStateFromSDK",
                     [s](const NativeObject*, const Args&) { return NativeValue(s->signedIn); });
    bridge.SetMethod(kAccountClass, "GetAccessTokenFromSDK",
                     [s](const NativeObject*, const Args&) { return NativeValue(s->Token("access")); });
    bridge.SetMethod(kAccountClass, "GetIDTokenFromSDK",
                     [s](const NativeObject*, const Args&) { return NativeValue(s->Token("id")); });
    bridge.SetMethod(kAccountClass, "GetRefreshTokenFromSDK",
                     [s](const NativeObject*, const Args&) { return NativeValue(s->Token("refresh")); });
    bridge.SetMethod(kAccountClass, "GetUserID", [s](const NativeObject*, const Args&) {
        return NativeValue(s->signedIn ? s->user.userId : std::string(kNoUser));
    });
    bridge.SetMethod(kAccountClass, "GetUserInfoJSON", [s](const NativeObject*, const Args&) {
        return NativeValue(s->signedIn ? s->UserInfoJson() : std::string());
    });

    bridge.DefineClass(kStatisticsClass);
    // Capturing the bare pointer is sound because string literals live for the whole program.
    for (const char* method : {"init", "submitIDToken", "submitNumberOfNotif", "submitGameProgression"})
        bridge.SetStaticMethod(kStatisticsClass, method, [s, method](const NativeObject*, const Args& a) {
            // Arguments after the first are dropped, and a call without any is recorded with a
            // null value.
            s->statistics.emplace_back(method, a.empty() ? NativeValue() : a.front());
            return NativeValue();
        });
}

// Sends no message. If someone is signed in, the next token or user info call already reflects the
// new user.
void LocalPartnerAccount::SetUser(User user) { m_state->user = std::move(user); }

// Takes effect at the next Login; the message is used only for Failure.
void LocalPartnerAccount::SetLoginOutcome(LoginOutcome outcome, std::string failureMessage) {
    m_state->outcome = outcome;
    m_state->failureMessage = std::move(failureMessage);
}

std::vector<LocalPartnerAccount::Config> LocalPartnerAccount::initCalls() const { return m_state->inits; }
bool LocalPartnerAccount::signedIn() const { return m_state->signedIn; }
std::vector<std::pair<std::string, NativeValue>> LocalPartnerAccount::statistics() const { return m_state->statistics; }

// Computed from the present state, so after SetUser or Logout it can differ from the message that
// was sent.
std::string LocalPartnerAccount::authSuccessMessage() const {
    return m_state->AuthMessage();
}
std::string LocalPartnerAccount::idToken() const { return m_state->Token("id"); }

}  // namespace pimo::platform
