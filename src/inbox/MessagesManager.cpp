/*
 * Turns inbox replies into the stored message list along two paths that share ReadInbox and
 * m_messagesList. LoadMessagesData reports its outcome through OnLoadSuccess or OnLoadFailed,
 * while CheckNewMessages stays silent on failure and raises OnNewNews only when the uncollected
 * count changes. Either path replaces the whole list in the order the reply gave, so SortMessages
 * has to run again after a fetch.
 */
#include "inbox/MessagesManager.hpp"

#include <algorithm>
#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

using platform::json::JsonValue;

void MessagesManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

std::optional<MessagesList> MessagesManager::ReadInbox(const JsonValue& reply) {
    const JsonValue* inbox = reply.is_object() ? platform::json::Find(reply, "inbox") : nullptr;
    // The array may come as JSON text as well as inline.
    std::optional<JsonValue> parsed;
    if (inbox && inbox->is_string()) {
        parsed = platform::json::ParseJson(inbox->get<std::string>());
        // From here inbox points into parsed, which is why parsed is declared outside this block.
        // Text that does not parse leaves null and falls into the warning below.
        inbox = parsed ? &*parsed : nullptr;
    }
    if (!inbox || !inbox->is_array()) {
        platform::Log::Warning("MessagesManager: the inbox reply holds no \"inbox\" list");
        return std::nullopt;
    }
    JsonValue wrapped = JsonValue::object();
    // The list record reads its entries from a "Messages" member, so the bare array is put under
    // that name first.
    wrapped["Messages"] = *inbox;
    MessagesList list;
    if (!platform::json::FromJsonValueOverwrite(wrapped, list)) return std::nullopt;
    return list;
}

platform::Routine MessagesManager::LoadMessagesData() {
    auto request = SecuredConnectionRequest::Create(std::string(kInboxPath));
    request
        ->SetConnectionSuccessHandler([this](const JsonValue& reply) {
            if (std::optional<MessagesList> list = ReadInbox(reply)) {
                // The list is stored before the event is raised, so a subscriber can read it at
                // once.
                m_messagesList = std::move(*list);
                OnLoadSuccess.Raise();
            } else {
                OnLoadFailed.Raise();  // a reply that does not read ends the load as failed
            }
        })
        .SetConnectionErrorHandler([](const JsonValue&) { OnLoadFailed.Raise(); })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
    co_return;
}

void MessagesManager::CheckNewMessages() {
    auto request = SecuredConnectionRequest::Create(std::string(kInboxPath));
    request
        ->SetConnectionSuccessHandler([this](const JsonValue& reply) {
            std::optional<MessagesList> list = ReadInbox(reply);
            if (!list) return;
            m_messagesList = std::move(*list);
            const int uncollected = static_cast<int>(std::count_if(
                m_messagesList.Messages.begin(), m_messagesList.Messages.end(),
                [](const Messages& m) { return m.collected == 0; }));
            if (!m_mainGameManager) return;
            PlayerSession& session = m_mainGameManager->playerSession();
            // An unchanged count raises nothing. With five messages, two of them collected, the
            // count is 3; a session already at 3 stays quiet, one at 2 is updated.
            if (uncollected == session.NewMessages()) return;
            session.SetNewMessages(uncollected);
            OnNewNews.Raise();
        })
        .Build();
    SecuredConnectionManager::Request(request, true, false);
}

double MessagesManager::SecondsLeft(const Messages& message) {
    // "Now" is the message's own current_date, so the device clock plays no part and the result
    // does not count down between fetches.
    const std::optional<platform::DateTime> now = platform::DateTime::Parse(message.current_date);
    const std::optional<platform::DateTime> end = platform::DateTime::Parse(message.end_date);
    if (!now || !end) return 0.0;
    return (*end - *now).TotalSeconds();
}

int MessagesManager::Compare(const Messages& x, const Messages& y) {
    // Uncollected messages come before collected ones, and time matters only when both are
    // uncollected: 60 seconds left sorts before 3600. Dates that do not read count as 0 and so
    // sort ahead of any message with time left.
    if (x.collected != 0 || y.collected != 0) return x.collected < y.collected ? -1 : (x.collected > y.collected ? 1 : 0);
    const double a = SecondsLeft(x);
    const double b = SecondsLeft(y);
    return a < b ? -1 : (a > b ? 1 : 0);
}

void MessagesManager::SortMessages() {
    std::sort(m_messagesList.Messages.begin(), m_messagesList.Messages.end(),
              [](const Messages& x, const Messages& y) { return Compare(x, y) < 0; });
}

}  // namespace pimo
