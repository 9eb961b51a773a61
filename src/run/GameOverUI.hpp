#pragma once
// The result screen ("Gameplay/GameOverUI"): the run time, multiplier, score
// and a count-up of the run's coins, the player's gacha coins and a picture of
// the 3D result hero; retry, leaderboard, gacha, back to the menu, and a
// rewarded video that doubles the run's coins (once per result).
#include <vector>
#include <utility>
#include <string>

#include "core/IGameOver.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace platform

class GameplayManager;
class IMainGameManager;
class IUIManager;
struct GameplaySetting;

class GameOverUI final : public platform::Component, public IChangeUI, public IGameOver {
public:
    PIMO_COMPONENT(GameOverUI)

    struct Layout {
        platform::RawImage* gameOverRawImage = nullptr;  // the 3D view's picture
        platform::Animator* doubleCoinStamp = nullptr;
        platform::Animator* doubleCoinButtonAnimator = nullptr;
        platform::GameObject* doubleCoinDimmer = nullptr;
        platform::Button* doubleCoinButton = nullptr;
        platform::Text* multiplierText = nullptr;
        platform::Text* scoreText = nullptr;
        platform::Text* coinText = nullptr;
        platform::Text* timeText = nullptr;
        platform::GameObject* gachaGlow = nullptr;
        platform::Text* gachaCoinText = nullptr;
        platform::Text* titleText = nullptr;
        platform::Text* watchVideoText = nullptr;
        platform::Button* retryButton = nullptr;
        platform::Button* leaderboardButton = nullptr;
        platform::Button* menuButton = nullptr;
        platform::Button* gachaButton = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // IChangeUI
    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }
    // IGameOver
    void SetGameplayManager(IGameplayManager* gameplayManager) override;
    void ShowScore(int score, int initialCoin, int coin, int multiplier) override;

    // Button handlers.
    void RetryGame();
    void ShowLeaderboard();
    void ReturnToMenu() { Hide(); }
    void ShowGachapon();
    void DoubleCoinButton();
    // The double-coins video paid its reward: twice the run's coins, once per result.
    void GrantDoubleCoins();

    // "hh:mm:ss" of whole hours, minutes and seconds.
    static std::string FormatRunTime(float seconds);
    // The analytics event of a count-up of `addition` coins.
    static const char* CoinGainedEvent(int addition);
    // Coins added per step of the count-up.
    static int CoinCountStep(int addition) { return addition < 120 ? 1 : addition / 120; }

    int coinTemp = 0;             // the run's coins as last shown; what the reward doubles
    bool doubleCoinGranted = false;  // one double-coins reward per result

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine CoinCountUp(int initial, int addition);
    platform::Routine ResultMusic(std::string firstTrack);
    void StartResultMusic(const char* firstTrack);
    void OnDoubleCoinVideoEnded(int result);
    void ShowResultPopup(const char* messageKey);
    void PlayUISound(const char* name);
    void PlayMusic(const char* name);
    void ReportScreen(const char* name);
    void SetCoinText(int value, bool grouped);

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;
    IMainGameManager* m_mainGameManager = nullptr;
    GameplayManager* m_gameplayManager = nullptr;
    platform::RoutineHandle m_normalMusic, m_doubleMusic, m_countUp;
    bool m_videoAsked = false;  // a double-coins video is being checked or shown
};

}  // namespace pimo
