#include "platform/services/games/LocalGamesService.hpp"

namespace pimo::platform {

void LocalGamesService::Authenticate(std::function<void(bool success, const std::string& message)> onDone) {
    m_calls.emplace_back("Authenticate");
    m_queue.Attach();
    m_queue.Post([this, onDone = std::move(onDone)] {
        const bool success = m_user.signInSucceeds;
        m_signedIn = success;
        if (success) m_signedInBefore = true;
        if (onDone) onDone(success, success ? std::string() : m_user.failureMessage);
    });
}

void LocalGamesService::SignInSilently(std::function<void(bool success)> onDone) {
    m_calls.emplace_back("SignInSilently");
    m_queue.Attach();
    m_queue.Post([this, onDone = std::move(onDone)] {
        const bool success = m_signedIn || (m_signedInBefore && m_user.silentSignInSucceeds);
        m_signedIn = success;
        if (onDone) onDone(success);
    });
}

void LocalGamesService::SignOut() {
    m_calls.emplace_back("SignOut");
    m_signedIn = false;
    m_signedInBefore = false;
}

std::string LocalGamesService::email() const {
    return m_signedIn && m_config.requestEmail ? m_user.email : std::string();
}

}  // namespace pimo::platform
