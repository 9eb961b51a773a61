#pragma once
// The mailbox messages service: fetches the inbox ("redeem/inbox"), keeps the
// list last fetched, sorts it for display and counts the gifts not yet
// collected for the menu badge. The gifts themselves are granted on the
// server by the mailbox's claims; this service only reads.
#include <string_view>

#include "core/IMessagesManager.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class MessagesManager final : public IMessagesManager {
public:
    static constexpr std::string_view kInboxPath = "redeem/inbox";

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadMessagesData() override;
    MessagesList& GetMessagesList() override { return m_messagesList; }
    void ClearList() override { m_messagesList = MessagesList{}; }
    void SortMessages() override;
    void CheckNewMessages() override;

    // The inbox of a reply: its "inbox" array read as the list's messages;
    // nullopt (logged) when the reply holds no readable array.
    static std::optional<MessagesList> ReadInbox(const platform::json::JsonValue& reply);
    // The order of the mailbox: -1, 0 or 1 as x comes before, with or after y.
    static int Compare(const Messages& x, const Messages& y);
    // Seconds from the message's current_date to its end_date (0 when either does not read).
    static double SecondsLeft(const Messages& message);

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    MessagesList m_messagesList;
};

}  // namespace pimo
