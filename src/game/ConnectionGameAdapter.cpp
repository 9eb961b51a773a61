/*
 * Forwards the connection code's questions and its restart call to the main game manager, widening
 * the score to float.
 */
#include "game/ConnectionGameAdapter.hpp"

#include "core/IMainGameManager.hpp"

namespace pimo {

bool ConnectionGameAdapter::isInitializing() const { return m_game.isInitializing(); }

PlayerSession* ConnectionGameAdapter::playerSession() { return &m_game.playerSession(); }

void ConnectionGameAdapter::RestartGame(int highScore) { m_game.RestartGame(static_cast<float>(highScore)); }

}  // namespace pimo
