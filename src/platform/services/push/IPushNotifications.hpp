#pragma once
// The push-notification service: started with the app id, the device's
// subscription, and the identity (external user id and tags) it reports.
// Main thread.
#include <string_view>

namespace pimo::platform {

class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
    // `senderId` is the sender project number where the platform needs one.
    virtual void Start(std::string_view appId, std::string_view senderId = {}) = 0;
    virtual bool IsSubscribed() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetExternalUserId(std::string_view userId) = 0;
    virtual void SendTag(std::string_view key, std::string_view value) = 0;
};

}  // namespace pimo::platform
