#pragma once
// Push notifications on this machine: no messages arrive; the subscription
// switch, the external user id and the tags are kept and recorded. A new
// device starts subscribed.
#include <map>
#include <string>
#include <vector>

#include "platform/services/push/IPushNotifications.hpp"

namespace pimo::platform {

class LocalPushNotifications final : public IPushNotifications {
public:
    void Start(std::string_view appId, std::string_view senderId = {}) override;
    bool IsSubscribed() const override { return m_subscribed; }
    void Subscribe() override;
    void Unsubscribe() override;
    void SetExternalUserId(std::string_view userId) override;
    void SendTag(std::string_view key, std::string_view value) override;

    // --- for tests ---
    bool started() const { return m_started; }
    const std::string& appId() const { return m_appId; }
    const std::string& externalUserId() const { return m_externalUserId; }
    const std::map<std::string, std::string, std::less<>>& tags() const { return m_tags; }
    // "Start", "Subscribe", "Unsubscribe", "SetExternalUserId", "SendTag key", in order.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    bool m_started = false;
    bool m_subscribed = true;
    std::string m_appId;
    std::string m_externalUserId;
    std::map<std::string, std::string, std::less<>> m_tags;
    std::vector<std::string> m_calls;
};

}  // namespace pimo::platform
