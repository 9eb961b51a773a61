#pragma once
// The mailbox messages service as the start-up and the main menu reach it.
#include "platform/events/Event.hpp"

namespace pimo {

class IMainGameManager;

class IMessagesManager {
public:
    virtual ~IMessagesManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Fetches the inbox quietly ("redeem/inbox") and updates the session's
    // new-message count.
    virtual void CheckNewMessages() = 0;
};

}  // namespace pimo
