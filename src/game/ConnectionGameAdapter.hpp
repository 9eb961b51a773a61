#pragma once
// The main game manager as the connection code sees it: the start-up flag,
// the session, the screens and the restart.
#include "net/IConnectionGame.hpp"

namespace pimo {

class IMainGameManager;

class ConnectionGameAdapter final : public IConnectionGame {
public:
    // Both are borrowed and must outlive the adapter; `ui` may be nullptr.
    ConnectionGameAdapter(IMainGameManager& game, IConnectionUi* ui) : m_game(game), m_ui(ui) {}

    bool isInitializing() const override;
    PlayerSession* playerSession() override;
    IConnectionUi* uiManager() override { return m_ui; }
    void RestartGame(int highScore) override;

private:
    IMainGameManager& m_game;
    IConnectionUi* m_ui;
};

}  // namespace pimo
