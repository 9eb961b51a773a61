#pragma once
// The mailbox messages service: the inbox last fetched, its display order and
// the count of uncollected gifts for the menu badge. Its class-wide events
// live here so that every screen above core can hear them.
#include "core/Messages.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IMainGameManager;

class IMessagesManager {
public:
    virtual ~IMessagesManager() = default;

    // A load's reply was read into the list.
    static inline platform::Event<> OnLoadSuccess;
    // A load failed.
    static inline platform::Event<> OnLoadFailed;
    // A quiet check found another count of uncollected messages than the session's.
    static inline platform::Event<> OnNewNews;

    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Sends the inbox request ("redeem/inbox") and ends at once; the outcome
    // arrives through OnLoadSuccess or OnLoadFailed.
    virtual platform::Routine LoadMessagesData() = 0;
    virtual MessagesList& GetMessagesList() = 0;
    virtual void ClearList() = 0;
    // Uncollected first, then the soonest to expire.
    virtual void SortMessages() = 0;
    // Fetches the inbox quietly and updates the session's new-message count.
    virtual void CheckNewMessages() = 0;
};

}  // namespace pimo
