/*
 * Connects the game to the partner's account and statistics classes through the native bridge.
 * Calls go down from VeltaAccount to AndroidAccountWrapper and on to the SDK object; events come
 * back as named messages, which the wrapper passes to VeltaAccount's handler lists. A successful
 * sign-in also sends the ID token on to VeltaStatistics. Account and statistics each need their
 * own Init first: until then account operations do nothing or return placeholder values, and
 * statistics calls are dropped with a warning.
 */
#include "account/VeltaAccount.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/bridge/INativeBridge.hpp"

namespace pimo {

using platform::NativeValue;

namespace {

// The cached instance, one in the scene, or a new object that survives scene loads.
template <class T>
T& SingleInstance(platform::Weak<T>& cache, const char* objectName) {
    // A cache that yields null leads to the search below. Whatever that finds or creates is
    // cached, so later calls return here.
    if (T* cached = cache.get()) return *cached;
    platform::Scene& scene = platform::Engine::Current().scene();
    T* found = scene.FindObjectOfType<T>(true);
    if (!found) {
        platform::GameObject& object = scene.CreateObject(objectName);
        object.SetSurvivesReload(true);
        found = &object.AddComponent<T>();
    }
    cache = found;
    return *found;
}

}  // namespace

// Both sources are read into the same object, the data folder's file second, so its values win
// over the built-in ones. An absent source is skipped in silence; one that fails to parse logs a
// warning. The result is not cached, so each call reads again.
PartnerSettings PartnerSettings::Read() {
    PartnerSettings settings;
    if (const std::optional<std::string> text = platform::Resources::LoadText("Data/PartnerSettings"))
        if (!platform::json::FromJsonOverwrite(*text, settings))
            platform::Log::Warning("PartnerSettings: the built-in settings are unreadable");
    if (const auto file = platform::DataFolder::Join("PartnerSettings.json"))
        if (const std::optional<std::string> text = platform::DataFolder::ReadFile(*file))
            if (!platform::json::FromJsonOverwrite(*text, settings))
                platform::Log::Warning("PartnerSettings: PartnerSettings.json in the data folder is unreadable");
    return settings;
}

// --- VeltaAccount ----------------------------------------------------------------------------

VeltaAccount& VeltaAccount::Instance() { return SingleInstance(s_instance, kObjectName); }

void VeltaAccount::Init(const VeltaConfig& config) {
    // The wrapper is added once. A repeated Init still reaches it and is turned away by its own
    // m_initialized check.
    if (!m_wrapper) m_wrapper = &gameObject().AddComponent<AndroidAccountWrapper>();
    m_wrapper->Init(config);
}

// Before Init there is no wrapper, and the call ends without raising an event, so a caller waiting
// for OnStartLogin or OnError hears nothing.
void VeltaAccount::Login() {
    if (AndroidAccountWrapper* w = m_wrapper.get()) w->Login();
}

void VeltaAccount::Logout() {
    if (AndroidAccountWrapper* w = m_wrapper.get()) w->Logout();
}

// An empty text can mean that Init has not run, that the SDK object is missing or that the SDK
// gave an empty answer; the caller cannot tell these apart.
std::string VeltaAccount::GetAccessToken() { return m_wrapper ? m_wrapper->GetAccessToken() : std::string(); }
std::string VeltaAccount::GetIDToken() { return m_wrapper ? m_wrapper->GetIDToken() : std::string(); }
std::string VeltaAccount::GetRefreshToken() { return m_wrapper ? m_wrapper->GetRefreshToken() : std::string(); }
// The same words are used in AndroidAccountWrapper::GetUserID. Keep the two equal, so that callers
// see one text for both cases.
std::string VeltaAccount::GetUserID() { return m_wrapper ? m_wrapper->GetUserID() : "No User Id Available"; }
std::string VeltaAccount::GetUserInfoJSON() { return m_wrapper ? m_wrapper->GetUserInfoJSON() : std::string(); }

// --- AndroidAccountWrapper ---------------------------------------------------------------------

void AndroidAccountWrapper::Awake() {
    // The SDK's callbacks arrive as messages naming these methods.
    RegisterMethod("InternalOnInitializedAccount", [] { VeltaAccount::Instance().InvokeOnInitializedAccount(); });
    // The lambda looks VeltaAccount up when the message arrives instead of holding a reference
    // from Awake, so it reaches the instance that is current then.
    RegisterMethod("InternalOnStartLogin", [] { VeltaAccount::Instance().InvokeOnStartLogin(); });
    RegisterMethod("InternalOnError", [](const std::string& message) { VeltaAccount::Instance().InvokeOnError(message); });
    RegisterMethod("InternalOnCanceled", [] { VeltaAccount::Instance().InvokeOnCanceled(); });
    // This message goes through a member, because besides raising the event it has to take the ID
    // token out of the text.
    RegisterMethod("InternalOnAuthSuccess", [this](const std::string& message) { InternalOnAuthSuccess(message); });
    RegisterMethod("InternalOnAuthFailed",
                   [](const std::string& message) { VeltaAccount::Instance().InvokeOnAuthFailed(message); });
    RegisterMethod("InternalOnLogout", [] { VeltaAccount::Instance().InvokeOnLogout(); });
}

void AndroidAccountWrapper::Init(const VeltaConfig& config) {
    if (m_initialized) return;
    // Set before the SDK object is created, so a failed creation is not tried again: later calls
    // return above and m_androidLibrary stays empty, which the operations below check for.
    m_initialized = true;
    platform::INativeBridge& bridge = platform::Services::nativeBridge();
    m_activity = bridge.GetStatic(platform::INativeBridge::kPlayerClass, "currentActivity").object();
    if (m_activity) m_context = bridge.Call(*m_activity, "getApplicationContext").object();
    m_androidLibrary = bridge.NewObject(VeltaAccount::kAccountClass);
    if (!m_androidLibrary) {
        platform::Log::Warning("VeltaAccount: the partner SDK is not available");
        return;
    }
    // The arguments are matched by position: activity, context, then the six configuration texts.
    // A missing activity or context is passed as an empty value, so the others keep their places.
    bridge.Call(*m_androidLibrary, "Init",
                {m_activity ? NativeValue(*m_activity) : NativeValue(), m_context ? NativeValue(*m_context) : NativeValue(),
                 config.applicationId, config.applicationSecret, config.scope, config.authUrl, config.tokenUrl,
                 config.userInfoUrl});
}

void AndroidAccountWrapper::Login() {
    if (m_androidLibrary) platform::Services::nativeBridge().Call(*m_androidLibrary, "Login");
}

void AndroidAccountWrapper::Logout() {
    if (m_androidLibrary) platform::Services::nativeBridge().Call(*m_androidLibrary, "Logout");
}

// False means either that the SDK reports no login or that there is no SDK object; the && keeps
// the bridge from being called without one.
bool AndroidAccountWrapper::CheckLoginState() {
    return m_androidLibrary && platform::Services::nativeBridge().Call(*m_androidLibrary, "CheckLoginStateFromSDK").flag();
}

std::string AndroidAccountWrapper::CallText(std::string_view method) {
    return m_androidLibrary ? platform::Services::nativeBridge().Call(*m_androidLibrary, method).text() : std::string();
}

std::string AndroidAccountWrapper::GetAccessToken() { return CallText("GetAccessTokenFromSDK"); }
std::string AndroidAccountWrapper::GetIDToken() { return CallText("GetIDTokenFromSDK"); }
std::string AndroidAccountWrapper::GetRefreshToken() { return CallText("GetRefreshTokenFromSDK"); }
std::string AndroidAccountWrapper::GetUserID() {
    const std::string id = CallText("GetUserID");
    // Tests the object and not the text, so an empty id from the SDK is returned as it is.
    return m_androidLibrary ? id : "No User Id Available";
}
std::string AndroidAccountWrapper::GetUserInfoJSON() { return CallText("GetUserInfoJSON"); }

void AndroidAccountWrapper::InternalOnAuthSuccess(const std::string& message) {
    // Handlers get a fixed text, so the SDK's message with the token in it does not reach them.
    // They run before the message is examined, and so also when it carries no token.
    VeltaAccount::Instance().InvokeOnAuthSuccess("Auth Success");
    // The SDK's message carries the ID token as its fourth "|"-separated piece.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // With "a|b|c|t", start moves through 0, 2, 4 and 6; from 6 no separator is found, so "t"
    // becomes the last piece and the loop ends. Empty pieces are kept, which holds the token at
    // index 3 even when an earlier piece is blank. An empty message gives one empty piece.
    while (true) {
        const std::size_t at = message.find('|', start);
        pieces.push_back(message.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (pieces.size() < 4) {
        platform::Log::Warning("VeltaAccount: the sign-in message carries no ID token");
        return;
    }
    VeltaStatistics::Instance().SubmitIDToken(pieces[3]);
}

// --- VeltaStatistics ---------------------------------------------------------------------------

VeltaStatistics& VeltaStatistics::Instance() { return SingleInstance(s_instance, kObjectName); }

// m_staticStatistic doubles as the sign that the statistics have started, so it must be assigned
// before CallStatic, which would otherwise drop the "init" call. The same happens if no object
// could be created.
void VeltaStatistics::Init(std::optional<std::string> idToken) {
    m_staticStatistic = platform::Services::nativeBridge().NewObject(kStatisticsClass);
    CallStatic("init", idToken ? NativeValue(*idToken) : NativeValue());
}

void VeltaStatistics::CallStatic(std::string_view method, NativeValue argument) {
    // Before Init there is no statistics object, and nothing is submitted.
    if (!m_staticStatistic) {
        platform::Log::Warning("VeltaStatistics: \"" + std::string(method) + "\" before the statistics started");
        return;
    }
    // The call goes to the class by name; the stored object is only tested above. An empty
    // NativeValue still fills the argument's place, so "init" without a token is passed one
    // argument as well.
    platform::Services::nativeBridge().CallStatic(kStatisticsClass, method, {std::move(argument)});
}

void VeltaStatistics::SubmitIDToken(const std::string& idToken) { CallStatic("submitIDToken", idToken); }
void VeltaStatistics::SubmitNumberOfNotif(int numberOfNotif) { CallStatic("submitNumberOfNotif", numberOfNotif); }
void VeltaStatistics::SubmitGameProgression(int numberOfGameProgress) {
    CallStatic("submitGameProgression", numberOfGameProgress);
}

}  // namespace pimo
