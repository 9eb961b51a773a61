#pragma once
// The result screen ("Gameplay/GameOverUI"); for now it shows, hides and
// keeps the run controller it is given.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class GameplayManager;

class GameOverUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(GameOverUI)

    void SetGameplayManager(GameplayManager* gameplayManager) { m_gameplayManager = gameplayManager; }
    GameplayManager* gameplayManager() const { return m_gameplayManager; }

private:
    GameplayManager* m_gameplayManager = nullptr;
};

}  // namespace pimo
