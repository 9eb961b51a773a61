#pragma once
// The result screen as the run controller fills it. GameOverUI
// ("Gameplay/GameOverUI") implements it; the 2D screen manager binds the run
// controller to it when it creates it.
namespace pimo {

class IGameplayManager;

// The result animation of the 3D hero.
enum class GameOverState { GameOver = 0, GiveUp = 1, HighScore = 2, DoubleCoin = 3 };

class IGameOver {
public:
    virtual ~IGameOver() = default;
    virtual void ShowScore(int score, int initialCoin, int coin, int multiplier) = 0;
    virtual void SetGameplayManager(IGameplayManager* gameplayManager) = 0;
};

// The 3D view of the result screen ("Gameplay/GameOverUI_3D").
class IGameOver3D {
public:
    virtual ~IGameOver3D() = default;
    virtual void PlayPimoAnimation(GameOverState state) = 0;
};

}  // namespace pimo
