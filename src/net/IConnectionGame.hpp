#pragma once
// What the connection manager uses of the main game manager. The game manager
// implements it (through an adapter until it offers these itself).
namespace pimo {

class IConnectionUi;
class PlayerSession;

class IConnectionGame {
public:
    virtual ~IConnectionGame() = default;

    // From the start of the start-up sequence until the main menu shows.
    virtual bool isInitializing() const = 0;
    // The player's session; nullptr before it is loaded.
    virtual PlayerSession* playerSession() = 0;
    // The 2D screen manager; nullptr before it exists.
    virtual IConnectionUi* uiManager() = 0;
    // Reloads the game (see the game manager's restart).
    virtual void RestartGame(int highScore) = 0;
};

}  // namespace pimo
