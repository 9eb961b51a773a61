#pragma once
// The boss fight HUD ("Gameplay/PlayScreenBossUI"): the boss's remaining
// health on a slider that slides down after each hit, and in the mounted
// reward phase a 5 s reward-time slider and a tap hint, after which the
// screen fades out by itself.
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Slider;
}  // namespace platform

class PlayScreenBossUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(PlayScreenBossUI)

    static constexpr const char* ANIM_FADE_IN = "FadeIn";
    static constexpr const char* ANIM_FADE_OUT = "FadeOut";
    static constexpr float kHitSlideSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1.0f;

    struct Layout {
        platform::Animator* bossHealthPanel = nullptr;
        platform::CanvasGroup* panelGroup = nullptr;  // on the panel: its alpha follows the fade states
        platform::Slider* bossHealthSlider = nullptr;
        platform::Slider* bossRewardTimerSlider = nullptr;
        platform::GameObject* bossTapIcon = nullptr;
    };
    static void BuildTemplate(platform::GameObject& root);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    float bossRewardDuration = 5.0f;
    float rewardTimeTapCooldown = 1.0f;

    // IChangeUI: Show starts the health display; Hide starts the reward-time
    // display (the screen stays up and fades out when it ends).
    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override;

    // Slides the health bar down after a hit.
    void SetUI();
    // (max - taken) / max of the running boss; 1 without one.
    float HealthFraction() const;

    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine AnimateHit();
    platform::Routine RewardTime();
    platform::Routine FadeOut();
    void CharacterStoppedListener();
    void OnBossEscape();
    void SetTapIcon(bool shown);
    void Subscribe();

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;
    std::vector<platform::Subscription> m_listeners;
};

}  // namespace pimo
