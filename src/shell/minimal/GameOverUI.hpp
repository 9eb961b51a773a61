#pragma once
// The result screen ("Gameplay/GameOverUI"); for now it shows, hides and
// keeps the run controller it is given.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class IGameplayManager;

class GameOverUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(GameOverUI)

    void SetGameplayManager(IGameplayManager* gameplayManager) { m_gameplayManager = gameplayManager; }
    IGameplayManager* gameplayManager() const { return m_gameplayManager; }

private:
    IGameplayManager* m_gameplayManager = nullptr;
};

}  // namespace pimo
