/*
 * Parses incoming links into a locked pending list and posts Deliver, which hands them to
 * listeners from the queue's mailbox phase. Activate does not attach the queue to an engine;
 * Subscribe and ActivateFromCommandLine do.
 */
#include "platform/services/deeplink/DeepLinks.hpp"

#include "platform/log/Log.hpp"

namespace pimo::platform {

DeepLinks& DeepLinks::Instance() {
    static DeepLinks receiver;
    return receiver;
}

Subscription DeepLinks::Subscribe(Listener listener) {
    m_queue.Attach();
    Subscription subscription = m_activated.Subscribe(std::move(listener));
    // Links that waited for a listener go out in the next mailbox phase, not inside this call.
    if (pending() > 0) m_queue.Post([this] { Deliver(); });
    return subscription;
}

bool DeepLinks::Activate(std::string_view uri) {
    std::optional<DeepLinkActivation> link = DeepLinkActivation::Parse(uri);
    if (!link) {
        // The length only: a link may carry personal data.
        Log::Warning("DeepLinks: dropped a malformed link of " + std::to_string(uri.size()) +
                     " bytes (a link needs a scheme such as \"pimo:\" and no control characters)");
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(*link));
    }
    m_queue.Post([this] { Deliver(); });
    return true;
}

bool DeepLinks::ActivateFromCommandLine(int argc, const char* const* argv) {
    static constexpr std::string_view kOption = "--link";
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as empty text, since building a string_view from null is undefined.
        const std::string_view arg = argv[i] ? argv[i] : "";
        std::string_view uri;
        if (arg == kOption) {
            if (i + 1 >= argc || !argv[i + 1]) {
                Log::Warning("--link needs a link");
                return false;
            }
            uri = argv[i + 1];
        } else if (arg.substr(0, kOption.size() + 1) == "--link=") {
            uri = arg.substr(kOption.size() + 1);
        } else {
            continue;
        }
        // The first link option decides the result; later ones are not looked at.
        m_queue.Attach();
        return Activate(uri);
    }
    return false;
}

std::size_t DeepLinks::pending() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

void DeepLinks::Deliver() {
    // Nothing is lost by returning here, as Subscribe posts another Deliver when links are
    // pending.
    if (m_activated.ListenerCount() == 0) return;  // keep them for the first listener
    std::vector<DeepLinkActivation> due;
    {
        // The lock ends before Raise, so a listener may call Activate. After two quick Activate
        // calls the first Deliver takes both links and the second finds none.
        std::lock_guard lock(m_mutex);
        due.swap(m_pending);
    }
    for (const DeepLinkActivation& link : due) m_activated.Raise(link);
}

// Deliver calls already posted stay queued, but find nothing from before the reset.
void DeepLinks::Reset() {
    m_activated.Clear();
    std::lock_guard lock(m_mutex);
    m_pending.clear();
}

}  // namespace pimo::platform
