#pragma once
// The mailbox messages service. Nothing is loaded at start-up; the inbox
// requests come with the inbox issue, so for now a check finds nothing new.
#include <cstddef>

#include "core/IMessagesManager.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class MessagesManager final : public IMessagesManager {
public:
    // Raised when the count of uncollected messages changes (class-wide).
    static inline platform::Event<MessagesManager*> NewNewsEvent;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    void CheckNewMessages() override;

    std::size_t checksAsked() const { return m_checksAsked; }

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    std::size_t m_checksAsked = 0;
};

}  // namespace pimo
