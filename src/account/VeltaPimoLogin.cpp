/*
 * Start publishes the instance, initialises the bridge and wires the button, then subscribes to
 * the bridge's events. From then on a press calls Login, and a later success event comes back into
 * OnAuthSuccess, which copies the identity and profile into the preferences. The ids gathered in
 * m_handlers tie set-up to teardown, since OnDestroy unsubscribes with them.
 */
#include "account/VeltaPimoLogin.hpp"

#include "account/VeltaAccount.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Button.hpp"

namespace pimo {

namespace {

// A value of the user information as text; a missing or null one is empty.
std::string Field(const platform::json::JsonValue& user, const char* key) {
    const platform::json::JsonValue* value = platform::json::Find(user, key);
    return value ? platform::json::ValueText(*value) : std::string();
}

}  // namespace

void VeltaPimoLogin::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(loginButton); }

void VeltaPimoLogin::Start() {
    instance = this;
    AssignButtonAction();
    AssignCallback();
}

void VeltaPimoLogin::AssignButtonAction() {
    VeltaAccount::Instance().Init(PartnerSettings::Read().live);
    VeltaStatistics::Instance().Init();
    // The bridge and the statistics are set up even without a button; only the wiring of the press
    // is skipped.
    if (!loginButton) return;
    loginButton->onClick().AddListener([] { VeltaAccount::Instance().Login(); });
    loginButton->onClick().AddListener([] {
        if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
            analytics->LogEventSelectContent("velta_plus", "setting_veltaplus_click");
    });
}

void VeltaPimoLogin::AssignCallback() {
    VeltaAccount& bridge = VeltaAccount::Instance();
    // The ids land in the order of the Add calls, and OnDestroy removes them by the same
    // positions. The success handler captures this, so it must be gone before the component is.
    m_handlers = {bridge.OnInitializedAccount.Add([] {}),
                  bridge.OnStartLogin.Add([] {}),
                  bridge.OnError.Add([](const std::string&) {}),
                  bridge.OnCanceled.Add([] {}),
                  bridge.OnAuthSuccess.Add([this](const std::string& text) { OnAuthSuccess(text); }),
                  bridge.OnAuthFailed.Add([](const std::string&) {}),
                  bridge.OnLogout.Add([] {})};
}

void VeltaPimoLogin::OnDestroy() {
    // A component started later has replaced the instance; destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
    // The list is empty before AssignCallback and after a first teardown. An added or dropped
    // event changes this count and the indexes below.
    if (m_handlers.size() != 7) return;
    VeltaAccount& bridge = VeltaAccount::Instance();
    bridge.OnInitializedAccount.Remove(m_handlers[0]);
    bridge.OnStartLogin.Remove(m_handlers[1]);
    bridge.OnError.Remove(m_handlers[2]);
    bridge.OnCanceled.Remove(m_handlers[3]);
    bridge.OnAuthSuccess.Remove(m_handlers[4]);
    bridge.OnAuthFailed.Remove(m_handlers[5]);
    bridge.OnLogout.Remove(m_handlers[6]);
    m_handlers.clear();
}

void VeltaPimoLogin::OnAuthSuccess(const std::string&) {
    VeltaAccount& bridge = VeltaAccount::Instance();
    platform::Preferences& prefs = platform::Preferences::Instance();
    prefs.SetString("orvel_id", bridge.GetUserID());
    VInfoJson = bridge.GetUserInfoJSON();
    // data and user point into info, so it must outlive them. A level that is missing or not an
    // object leaves user null.
    const std::optional<platform::json::JsonValue> info = platform::json::ParseJson(VInfoJson);
    const platform::json::JsonValue* data = info && info->is_object() ? platform::json::Find(*info, "data") : nullptr;
    const platform::json::JsonValue* user = data && data->is_object() ? platform::json::Find(*data, "user") : nullptr;
    if (user && user->is_object()) {
        prefs.SetString("v+_nickname", Field(*user, "nickname"));
        prefs.SetString("v+_email", Field(*user, "email"));
        // Code "1" and number "555" are stored as "1-555"; with both missing the value is "-".
        prefs.SetString("v+_phone", Field(*user, "phone_code") + "-" + Field(*user, "phone_number"));
    } else {
        // The id is kept; the profile copies stay as they were.
        platform::Log::Warning("VeltaPimoLogin: the partner user information does not read");
    }
    prefs.Save();
}

}  // namespace pimo
