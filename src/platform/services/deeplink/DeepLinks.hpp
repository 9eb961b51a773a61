#pragma once
// The deep-link receiver: links the app is opened or brought to the front
// with, from the platform API or the "--link URI" command-line argument.
// Listeners get each link on the main thread in the mailbox phase. A link
// that arrives while nobody listens (a cold start) waits for the first
// listener and is delivered in the mailbox phase after it subscribed.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/deeplink/DeepLinkActivation.hpp"

namespace pimo::platform {

class DeepLinks {
public:
    using Listener = std::function<void(const DeepLinkActivation&)>;

    // The process-wide receiver.
    static DeepLinks& Instance();

    DeepLinks() = default;
    DeepLinks(const DeepLinks&) = delete;
    DeepLinks& operator=(const DeepLinks&) = delete;

    // Main thread.
    [[nodiscard]] Subscription Subscribe(Listener listener);
    // Any thread: the platform reports a link. False (dropped and logged) when
    // the text is not a link.
    bool Activate(std::string_view uri);
    // Main thread: takes the link of "--link URI" or "--link=URI"; false when
    // there is none or it is not a link (logged).
    bool ActivateFromCommandLine(int argc, const char* const* argv);

    // Links waiting for a listener or for the next mailbox phase.
    std::size_t pending() const;
    // Drops listeners and waiting links (tests, restart).
    void Reset();

private:
    void Deliver();  // main thread, mailbox phase

    mutable std::mutex m_mutex;
    std::vector<DeepLinkActivation> m_pending;  // guarded by m_mutex
    Event<const DeepLinkActivation&> m_activated;  // main thread
    MainThreadQueue m_queue;
};

}  // namespace pimo::platform
