#pragma once
// The news service. Nothing is loaded at start-up; the news requests come
// with the inbox issue.
#include "core/INewsManager.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class NewsManager final : public INewsManager {
public:
    void SetMainGameManager(IMainGameManager& mainGameManager) override;

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
};

}  // namespace pimo
