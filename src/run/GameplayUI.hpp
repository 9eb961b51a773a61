#pragma once
// The run's HUD ("Gameplay/GameplayUI"): score, coins, multiplier, the pause
// button, the power bar of the running timed power, the boss alert banner and
// the fade-in of the whole screen. The pre-run offer and the POW item buttons
// sit on it too; of them only the button states and counts are here so far.
#include <utility>
#include <string>
#include <memory>
#include <vector>

#include "core/IGameplayUI.hpp"
#include "core/PartsType.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

class GameplayManager;
class IUIManager;

class GameplayUI final : public platform::Component, public IChangeUI, public IGameplayUI {
public:
    PIMO_COMPONENT(GameplayUI)

    static constexpr float kFastBlinkStep = 0.125f;
    static constexpr float kBlinkStep = 0.25f;

    // The widgets of the template.
    struct Layout {
        platform::Text* scoreText = nullptr;
        platform::Text* coinText = nullptr;
        platform::Text* multiplierTextNormal = nullptr;
        platform::Text* multiplierTextGlow = nullptr;
        platform::GameObject* multiplierNormalHolder = nullptr;
        platform::GameObject* multiplierGlowHolder = nullptr;
        platform::Animator* scoreMultiplierAnimator = nullptr;
        platform::Button* pauseButton = nullptr;
        platform::GameObject* glowObject = nullptr;
        platform::Image* powerFill = nullptr;  // its parent is the bar; the image there is its frame
        platform::Image* powerIcon = nullptr;
        platform::Image* powerBubble = nullptr;
        platform::Animator* bossAlertAnimator = nullptr;
        platform::GameObject* powPanel = nullptr;
        platform::Button* powPimoButton = nullptr;
        platform::Button* powLuButton = nullptr;
        platform::Button* powMagnetButton = nullptr;
        platform::Text* powPimoText = nullptr;
        platform::Text* powLuText = nullptr;
        platform::Text* powMagnetText = nullptr;
        platform::AnimationCurve fadeInCurve;
        float fadeInDuration = 0.5f;
    };
    static void BuildTemplate(platform::GameObject& root);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // IChangeUI
    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override;

    // IGameplayUI
    void UpdateScore(int score) override;
    void UpdateCoin(int coin) override;
    void SetPauseButton(bool enabled) override;
    // The pre-run offer, on the HUD's offer component.
    void ShowBuyPowerUpMenu() override;
    void SetActivePower(bool active) override;
    void SetPowerIconSprite(std::shared_ptr<const platform::Sprite> sprite) override;
    void SetPowerUpProgress(float progress, float progressSeconds) override;
    void SetPowerFillAmount(float amount) override;
    platform::Routine StartBlinkBlinkPowerUp() override;
    void SetMultiplierText() override;
    platform::Routine PerformFadeIn(float delay, bool startOver) override;
    void FadeIn(float hold, bool startOver) override;
    void FadeIn(bool startOver) { FadeIn(0.0f, startOver); }
    void SetPowBtn() override;
    void UnsetPowBtn() override;
    void SetPowPimoText() override;
    void SetPowLuText() override;
    void SetPowMagnetText() override;

    void UpdateCanvasGroup(float alpha, bool blocksRaycasts);
    static float EaseInSine(float start, float end, float value);
    // The boss banner: entry, ready.
    void ShowBossAlertUI();
    void HideBossAlertUI();
    void PauseButtonListener();
    void SetOriginalColor();
    void SpeedUpBlinkBlinkPowerUp() { blinkBlinkFaster = true; }

    int scoreUpdateDelay = 0;       // score updates since the text last changed, across runs
    bool blinkBlinkFaster = false;  // a faster-blink event came
    bool isBossEntry = false;       // from the boss's entry until it is ready or the hero stops
    float fadeInTimer = 0.0f;
    float fadeInDelay = 0.0f;
    int notifSiblingIndex = 0;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void CharacterStoppedListener();
    void GameEndedListener();
    void PutColors(const platform::Color& frame, const platform::Color& bubble, const platform::Color& icon,
                   const platform::Color& fill);
    platform::Image* powerFrame() const;
    int PartsCount(PartsType type) const;

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;
    GameplayManager* m_gameplayManager = nullptr;
    platform::CanvasGroup* m_canvasGroup = nullptr;
    platform::Transform* m_notifTransform = nullptr;
    platform::Color m_oriColor1, m_oriColor2, m_oriColor3, m_oriColor4;  // frame, bubble, icon, fill
    std::vector<platform::Subscription> m_listeners;
};

}  // namespace pimo
