/*
 * Builds and drives the boss fight HUD through an animator, two sliders and a tap icon. Show fills
 * the bars and fades the panel in, SetUI starts a short slide of the health bar, and Hide starts
 * the reward countdown, which ends in the fade-out. The animator states carry only timing here:
 * Update turns the current state and its progress into the panel's alpha. A boss escape goes
 * straight to the fade, while a stopped character switches the screen off without one.
 */
#include "run/PlayScreenBossUI.hpp"

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "run/BossCharacter.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Image;
using platform::Routine;
using platform::Vector2;

namespace {

// Built once on first use and shared by later calls. Nothing leads out of Hidden or Shown, so
// those states last until Play is called; the two fades move on by themselves at their end.
platform::RuntimeAnimatorControllerPtr PanelAnimations() {
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("BossHealthPanel");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "Hidden";
        base.AddState("Hidden", 1.0f, true);
        base.AddState(PlayScreenBossUI::ANIM_FADE_IN, 0.35f, false).AddTransition("Shown").AtExitTime(1.0f);
        base.AddState("Shown", 1.0f, true);
        // Uses the same constant that FadeOut waits for, so the object is switched off as this
        // state ends.
        base.AddState(PlayScreenBossUI::ANIM_FADE_OUT, PlayScreenBossUI::kFadeOutSeconds, false)
            .AddTransition("Hidden")
            .AtExitTime(1.0f);
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

platform::Slider& Bar(GameObject& parent, const char* name, Vector2 position, Vector2 size, platform::Color fill) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, size);
    platform::Slider& slider =
        ScreenTemplates::MakeProgressBar(object, {Theme::kBadge, fill, std::nullopt, Theme::kSmallCorner});
    slider.SetValueWithoutNotify(1.0f);
    return slider;
}

}  // namespace

// Builds the template tree; the layout is filled along the way and handed to the component last,
// with pointers into this tree that RemapReferences moves over to each clone.
void PlayScreenBossUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Layout l;
    GameObject& panel = root.AddChild("bossHealthPanel");
    ScreenTemplates::Place(panel, Vector2(0.0f, 560.0f), Vector2(760.0f, 230.0f));
    Image& back = panel.AddComponent<Image>();
    Theme::StylePanel(back);
    // Neither the panel nor the tap bubble takes raycasts, so touches on them are not caught by
    // the HUD.
    back.SetRaycastTarget(false);
    l.panelGroup = &panel.AddComponent<platform::CanvasGroup>();
    l.panelGroup->SetBlocksRaycasts(false);
    l.bossHealthPanel = &panel.AddComponent<platform::Animator>(PanelAnimations());

    platform::Text& title = ScreenTemplates::AddLabel(panel, "bossName", Vector2(0.0f, 70.0f), Vector2(640.0f, 70.0f),
                                                      Theme::FontSize(Theme::TextRole::Heading));
    Theme::StyleText(title, Theme::TextRole::Heading);
    title.gameObject().AddComponent<LangText>("LABEL_BOSS_HEALTH");
    l.bossHealthSlider = &Bar(panel, "bossHealthSlider", Vector2(0.0f, 0.0f), Vector2(660.0f, 54.0f), Theme::kDangerBottom);
    l.bossRewardTimerSlider =
        &Bar(panel, "bossRewardTimerSlider", Vector2(0.0f, -70.0f), Vector2(660.0f, 34.0f), Theme::kPrimaryTop);

    GameObject& tap = root.AddChild("bossTapIcon");
    ScreenTemplates::Place(tap, Vector2(0.0f, -250.0f), Vector2(700.0f, 180.0f));
    Image& bubble = tap.AddComponent<Image>();
    bubble.SetColor(Theme::kPrimaryTop);
    bubble.SetCornerRadius(Theme::kCorner);
    bubble.SetRaycastTarget(false);
    Theme::AddIcon(tap, "Coin", platform::ImageShape::Coin, Vector2(-260.0f, 0.0f), 110.0f);
    platform::Text& hint = ScreenTemplates::AddLabel(tap, "Text", Vector2(60.0f, 0.0f), Vector2(520.0f, 140.0f),
                                                     Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(hint, Theme::TextRole::Title, Theme::kOnColour);
    hint.gameObject().AddComponent<LangText>("LABEL_BOSS_TAP_HINT");
    l.bossTapIcon = &tap;
    tap.SetActive(false);

    root.AddComponent<PlayScreenBossUI>().SetLayout(l);
}

void PlayScreenBossUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.bossHealthPanel);
    map.RemapInPlace(m_layout.panelGroup);
    map.RemapInPlace(m_layout.bossHealthSlider);
    map.RemapInPlace(m_layout.bossRewardTimerSlider);
    map.RemapInPlace(m_layout.bossTapIcon);
}

void PlayScreenBossUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    Subscribe();
}

// Clears first, so a repeated SetUIManager call leaves one subscription per event in the list. The
// handlers capture this, so OnDestroy drops the list too.
void PlayScreenBossUI::Subscribe() {
    m_listeners.clear();
    m_listeners.push_back(IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        CharacterStoppedListener();
    }));
    m_listeners.push_back(BossCharacter::BossEscaped.Subscribe([this](BossCharacter*) { OnBossEscape(); }));
}

void PlayScreenBossUI::OnDestroy() { m_listeners.clear(); }

float PlayScreenBossUI::HealthFraction() const {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    const IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    const int max = run ? run->GetMaxBossLife() : 0;
    // Covers a missing manager or run as well as a zero maximum, and keeps the division below from
    // dividing by zero. GetBossLife is subtracted as damage taken: with a maximum of 5 and a value
    // of 2 the result is 3 / 5 = 0.6.
    if (max <= 0) return 1.0f;
    return static_cast<float>(max - run->GetBossLife()) / static_cast<float>(max);
}

void PlayScreenBossUI::SetTapIcon(bool shown) {
    if (m_layout.bossTapIcon) m_layout.bossTapIcon->SetActive(shown);
}

void PlayScreenBossUI::Show() {
    gameObject().SetActive(true);
    SetTapIcon(false);
    if (m_layout.bossHealthSlider) m_layout.bossHealthSlider->SetValue(HealthFraction());
    // Refills the bar that an earlier reward countdown left near zero.
    if (m_layout.bossRewardTimerSlider) m_layout.bossRewardTimerSlider->SetValue(1.0f);
    if (m_layout.bossHealthPanel) m_layout.bossHealthPanel->Play(ANIM_FADE_IN, 0, 0.0f);
}

void PlayScreenBossUI::Hide() {
    if (gameObject().activeInHierarchy()) StartRoutine(RewardTime());
}

void PlayScreenBossUI::SetUI() {
    if (gameObject().activeInHierarchy()) StartRoutine(AnimateHit());
}

Routine PlayScreenBossUI::AnimateHit() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    // remaining runs from 0.5 to 0, so 2 * remaining adds one whole point at the start and shrinks
    // to nothing. With a maximum of 4 and GetBossLife at 1, the bar starts at (1 + 3) / 4 = 1 and
    // slides toward 3 / 4. The factor 2 is 1 / kHitSlideSeconds, so the two must change together.
    for (float remaining = kHitSlideSeconds; remaining > 0.0f;) {
        const IGameplayManager* run = game ? game->gameplayManager() : nullptr;
        const int max = run ? run->GetMaxBossLife() : 0;
        if (max > 0 && m_layout.bossHealthSlider)
            m_layout.bossHealthSlider->SetValue((2.0f * remaining + static_cast<float>(max - run->GetBossLife())) /
                                                static_cast<float>(max));
        co_await platform::WaitForFixedUpdate();
        remaining -= platform::Time::deltaTime();
    }
}

Routine PlayScreenBossUI::RewardTime() {
    SetTapIcon(true);
    float timer = bossRewardDuration;
    // Starts at the default cooldown, so the hint shows at once; a tap sets it to 0 and hides the
    // hint until rewardTimeTapCooldown seconds pass without another.
    float sinceTap = 1.0f;
    while (timer > 0.0f) {
        const bool touched =
            platform::Input::touchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began;
        if (touched || platform::Input::GetMouseButtonDown(0)) sinceTap = 0.0f;
        SetTapIcon(sinceTap >= rewardTimeTapCooldown);
        // Falls from 1 toward 0: with 5 s in all and 3 s left the bar stands at 0.6.
        if (m_layout.bossRewardTimerSlider && bossRewardDuration > 0.0f)
            m_layout.bossRewardTimerSlider->SetValue(timer / bossRewardDuration);
        co_await platform::NextFrame();
        timer -= platform::Time::deltaTime();
        sinceTap += platform::Time::deltaTime();
    }
    SetTapIcon(false);
    co_await FadeOut();
}

Routine PlayScreenBossUI::FadeOut() {
    if (m_layout.bossHealthPanel) m_layout.bossHealthPanel->Play(ANIM_FADE_OUT, 0, 0.0f);
    co_await platform::WaitForSeconds(kFadeOutSeconds);
    gameObject().SetActive(false);
}

void PlayScreenBossUI::OnBossEscape() {
    if (!gameObject().activeInHierarchy()) return;
    SetTapIcon(false);
    StartRoutine(FadeOut());
}

void PlayScreenBossUI::CharacterStoppedListener() {
    gameObject().SetActive(false);
    SetTapIcon(false);
}

void PlayScreenBossUI::Update() {
    // The panel's alpha follows its fade states.
    if (!m_layout.bossHealthPanel || !m_layout.panelGroup) return;
    const float t = m_layout.bossHealthPanel->GetCurrentNormalizedTime(0);
    // Keeps alpha within 0 to 1 if the state's normalized time runs past its end. A quarter of the
    // way in, FadeIn gives 0.25 and FadeOut gives 0.75; Shown matches none of the branches and
    // keeps 1.
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    float alpha = 1.0f;
    if (m_layout.bossHealthPanel->IsInState(ANIM_FADE_IN)) alpha = clamped;
    else if (m_layout.bossHealthPanel->IsInState(ANIM_FADE_OUT)) alpha = 1.0f - clamped;
    else if (m_layout.bossHealthPanel->IsInState("Hidden")) alpha = 0.0f;
    m_layout.panelGroup->SetAlpha(alpha);
}

}  // namespace pimo
