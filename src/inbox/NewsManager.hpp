#pragma once
// The news service. Nothing is loaded at start-up; the news requests come
// with the inbox issue.
#include "inbox/INewsManager.hpp"

namespace pimo {

class GameplayManager;
class IUIManager;

class NewsManager final : public INewsManager {
public:
    void SetMainGameManager(IMainGameManager& mainGameManager) override;

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    GameplayManager* m_gameplayManager = nullptr;   // borrowed
};

}  // namespace pimo
