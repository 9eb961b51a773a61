#include "platform/services/push/LocalPushNotifications.hpp"

#include "platform/log/Log.hpp"

namespace pimo::platform {

void LocalPushNotifications::Start(std::string_view appId, std::string_view) {
    if (appId.empty()) Log::Warning("Push notifications: started without an app id");
    m_started = true;
    m_appId = appId;
    m_calls.emplace_back("Start");
}

void LocalPushNotifications::Subscribe() {
    m_subscribed = true;
    m_calls.emplace_back("Subscribe");
}

void LocalPushNotifications::Unsubscribe() {
    m_subscribed = false;
    m_calls.emplace_back("Unsubscribe");
}

void LocalPushNotifications::SetExternalUserId(std::string_view userId) {
    m_externalUserId = userId;
    m_calls.emplace_back("SetExternalUserId");
}

void LocalPushNotifications::SendTag(std::string_view key, std::string_view value) {
    if (key.empty()) {
        Log::Warning("Push notifications: a tag without a key is dropped");
        return;
    }
    m_tags.insert_or_assign(std::string(key), std::string(value));
    m_calls.push_back("SendTag " + std::string(key));
}

}  // namespace pimo::platform
