#pragma once
// The partner account bridge: VeltaAccount is the game's face of the partner's
// account SDK, a single instance that survives scene reloads; its Android half
// AndroidAccountWrapper turns each operation into a call on the SDK's account
// object through the engine's native bridge and forwards the SDK's callback
// messages (addressed to the bridge's object by method name) to the seven
// handler lists. VeltaStatistics holds the partner statistics class.
//
// The client secret passes through to the SDK only: it is never kept, shown or logged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/bridge/NativeValue.hpp"

namespace pimo {

// The six texts the SDK is configured with.
struct VeltaConfig {
    std::string applicationId;      // the OAuth client id (a UUID text)
    std::string applicationSecret;  // the OAuth client secret (64 hexadecimal digits)
    std::string scope = "openid email profile";
    std::string authUrl;
    std::string tokenUrl;
    std::string userInfoUrl;

    PIMO_JSON_FIELDS(VeltaConfig, applicationId, applicationSecret, scope, authUrl, tokenUrl, userInfoUrl)
};

// The partner sign-in configurations: the game's live pair and the test screen's.
// Settings, never code: the built-in resource "Data/PartnerSettings", then
// "PartnerSettings.json" in the data folder when a deployment puts one there.
struct PartnerSettings {
    VeltaConfig live;
    VeltaConfig test;

    static PartnerSettings Read();

    PIMO_JSON_FIELDS(PartnerSettings, live, test)
};

class AndroidAccountWrapper;

class VeltaAccount final : public platform::Component {
public:
    PIMO_COMPONENT(VeltaAccount)

    static constexpr const char* kObjectName = "VeltaAccountInstance";
    static constexpr const char* kAccountClass = "pimo.partner.Account";

    // Handler lists: handlers are added and removed by their clients; raising an empty list does nothing.
    template <class... Args>
    class HandlerList {
    public:
        using Handler = std::function<void(Args...)>;
        int Add(Handler handler) {
            m_handlers.push_back({++m_next, std::move(handler)});
            return m_next;
        }
        void Remove(int id) { std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; }); }
        void Raise(Args... args) const {
            const auto copy = m_handlers;
            for (const auto& [id, handler] : copy) handler(args...);
        }
        bool empty() const { return m_handlers.empty(); }

    private:
        std::vector<std::pair<int, Handler>> m_handlers;
        int m_next = 0;
    };
    using AccountEvent = HandlerList<>;
    using AccountEventMessage = HandlerList<const std::string&>;

    AccountEvent OnInitializedAccount;
    AccountEvent OnStartLogin;
    AccountEventMessage OnError;
    AccountEvent OnCanceled;
    AccountEventMessage OnAuthSuccess;
    AccountEventMessage OnAuthFailed;
    AccountEvent OnLogout;

    // The cached instance, else one found in the scene, else a new object "VeltaAccountInstance"
    // that survives scene loads.
    static VeltaAccount& Instance();

    // Adds the Android half on the first call; the SDK keeps only its first configuration.
    void Init(const VeltaConfig& config);
    void Login();
    void Logout();
    std::string GetAccessToken();
    std::string GetIDToken();
    std::string GetRefreshToken();
    // The signed-in user's partner id, or "No User Id Available".
    std::string GetUserID();
    std::string GetUserInfoJSON();

    void InvokeOnInitializedAccount() { OnInitializedAccount.Raise(); }
    void InvokeOnStartLogin() { OnStartLogin.Raise(); }
    void InvokeOnCanceled() { OnCanceled.Raise(); }
    void InvokeOnLogout() { OnLogout.Raise(); }
    void InvokeOnError(const std::string& message) { OnError.Raise(message); }
    void InvokeOnAuthSuccess(const std::string& message) { OnAuthSuccess.Raise(message); }
    void InvokeOnAuthFailed(const std::string& message) { OnAuthFailed.Raise(message); }

    AndroidAccountWrapper* wrapper() const { return m_wrapper.get(); }

private:
    static inline platform::Weak<VeltaAccount> s_instance;
    platform::Weak<AndroidAccountWrapper> m_wrapper;
};

class AndroidAccountWrapper final : public platform::Component {
public:
    PIMO_COMPONENT(AndroidAccountWrapper)

    // Configures the SDK once: the first call takes the activity and its context and
    // creates the SDK's account object; later calls change nothing.
    void Init(const VeltaConfig& config);
    void Login();
    void Logout();
    bool CheckLoginState();
    std::string GetAccessToken();
    std::string GetIDToken();
    std::string GetRefreshToken();
    std::string GetUserID();
    std::string GetUserInfoJSON();
    bool initialized() const { return m_initialized; }

    // The SDK's callback messages, forwarded to VeltaAccount::Instance().
    void InternalOnAuthSuccess(const std::string& message);

    void Awake() override;

private:
    std::string CallText(std::string_view method);

    bool m_initialized = false;
    std::optional<platform::NativeObject> m_activity;
    std::optional<platform::NativeObject> m_context;
    std::optional<platform::NativeObject> m_androidLibrary;
};

class VeltaStatistics final : public platform::Component {
public:
    PIMO_COMPONENT(VeltaStatistics)

    static constexpr const char* kObjectName = "VeltaStatisticsInstance";
    static constexpr const char* kStatisticsClass = "pimo.partner.Statistics";

    static VeltaStatistics& Instance();
    // A new statistics object in place of any earlier one, then "init" with the token (or none).
    void Init(std::optional<std::string> idToken = std::nullopt);
    void SubmitIDToken(const std::string& idToken);
    void SubmitNumberOfNotif(int numberOfNotif);
    void SubmitGameProgression(int numberOfGameProgress);

private:
    void CallStatic(std::string_view method, platform::NativeValue argument);

    static inline platform::Weak<VeltaStatistics> s_instance;
    std::optional<platform::NativeObject> m_staticStatistic;
};

}  // namespace pimo
