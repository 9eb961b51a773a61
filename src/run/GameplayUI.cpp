/*
 * Drives the run's HUD by writing values into the widgets of a Layout and by running the blink and
 * fade routines. Awake hooks up the pause button and the controller's events, while SetUIManager
 * finds the GameplayManager and records the power bar's colours, which the blink works from and
 * SetOriginalColor restores. Score and coins are passed in by the caller; the multiplier and the
 * POW counts are read from the manager and its session whenever their setter is called. A widget
 * that is null is skipped.
 */
#include "run/GameplayUI.hpp"

#include <cmath>
#include <numbers>

#include "core/Formats.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PartsType.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "run/PowerUpOfferUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using platform::Color;
using platform::Routine;

void GameplayUI::Awake() {
    m_canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
    if (m_layout.pauseButton) m_layout.pauseButton->onClick().AddListener([this] { PauseButtonListener(); });
    // The events are static and the callbacks capture this HUD, so the subscriptions are held in
    // m_listeners and dropped in OnDestroy; otherwise an event could call into a destroyed HUD.
    m_listeners.push_back(IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        CharacterStoppedListener();
    }));
    m_listeners.push_back(IGameplayManager::GameEnded.Subscribe([this](IGameplayManager*) { GameEndedListener(); }));
    m_listeners.push_back(IGameplayManager::blinkBlinkFaster.Subscribe([this](IGameplayManager*) {
        SpeedUpBlinkBlinkPowerUp();
    }));
    m_listeners.push_back(IGameplayManager::continuePowerUp.Subscribe([this](IGameplayManager*) { SetOriginalColor(); }));
}

void GameplayUI::OnDestroy() { m_listeners.clear(); }

// A cloned HUD starts with pointers to the template's widgets, and this turns them into pointers
// to its own. A new widget pointer in Layout has to join one of these lists, or the clone would
// drive the template's widget.
void GameplayUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    for (platform::Text** t : {&l.scoreText, &l.coinText, &l.multiplierTextNormal, &l.multiplierTextGlow,
                               &l.powPimoText, &l.powLuText, &l.powMagnetText})
        map.RemapInPlace(*t);
    for (platform::GameObject** o : {&l.multiplierNormalHolder, &l.multiplierGlowHolder, &l.glowObject, &l.powPanel})
        map.RemapInPlace(*o);
    for (platform::Animator** a : {&l.scoreMultiplierAnimator, &l.bossAlertAnimator}) map.RemapInPlace(*a);
    for (platform::Button** b : {&l.pauseButton, &l.powPimoButton, &l.powLuButton, &l.powMagnetButton})
        map.RemapInPlace(*b);
    for (platform::Image** i : {&l.powerFill, &l.powerIcon, &l.powerBubble}) map.RemapInPlace(*i);
}

void GameplayUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    // The cast is needed because the game hands out an interface. When it gives null, the HUD
    // still works with defaults: multiplier 1, POW counts 0, and the pause button does nothing.
    m_gameplayManager = game ? dynamic_cast<GameplayManager*>(game->gameplayManager()) : nullptr;
    if (auto* offer = gameObject().GetComponent<PowerUpOfferUI>()) offer->Bind(*this, m_gameplayManager, uiManager);
    // Whatever colours the widgets have at this moment become the ones SetOriginalColor restores,
    // so this must not run while the bar is part-way through a blink.
    if (platform::Image* frame = powerFrame()) m_oriColor1 = frame->color();
    if (m_layout.powerBubble) m_oriColor2 = m_layout.powerBubble->color();
    if (m_layout.powerIcon) m_oriColor3 = m_layout.powerIcon->color();
    if (m_layout.powerFill) m_oriColor4 = m_layout.powerFill->color();
}

platform::Image* GameplayUI::powerFrame() const {
    if (!m_layout.powerFill) return nullptr;
    platform::Transform* bar = m_layout.powerFill->transform().parent();
    return bar ? bar->gameObject().GetComponent<platform::Image>() : nullptr;
}

void GameplayUI::ShowBuyPowerUpMenu() {
    if (auto* offer = gameObject().GetComponent<PowerUpOfferUI>()) offer->ShowBuyPowerUpMenu();
}

// --- show and hide ---

void GameplayUI::Show() {
    // The toast is looked up until it is found once, and the transform is kept after that.
    if (!m_notifTransform && m_uiManager)
        if (platform::GameObject* toast = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_QUEUED_NOTIFICATIONS)))
            m_notifTransform = &toast->transform();
    if (m_notifTransform) {
        // The old index has to be read before the move, since Hide uses it to put the toast back
        // in its place.
        notifSiblingIndex = m_notifTransform->GetSiblingIndex();
        m_notifTransform->SetSiblingIndex(transform().GetSiblingIndex());
    }
    gameObject().SetActive(true);
    if (m_layout.powPanel) m_layout.powPanel->SetActive(false);
    SetMultiplierText();
    // A HUD shown while the boss is still making its entry starts the banner again; once
    // isBossEntry is cleared it does not.
    if (m_gameplayManager && m_gameplayManager->isBossSpawned() && isBossEntry && m_layout.bossAlertAnimator)
        m_layout.bossAlertAnimator->SetTrigger("BossAlertStarted");
}

void GameplayUI::Hide() {
    if (m_notifTransform) m_notifTransform->SetSiblingIndex(notifSiblingIndex);
    gameObject().SetActive(false);
}

// --- numbers ---

void GameplayUI::UpdateScore(int score) {
    // The text changes on every sixth call. Starting from 0, five calls only raise the counter to
    // 5, and the sixth writes its score and resets it. Skipped scores are not kept, so the text
    // can lag five updates behind.
    if (scoreUpdateDelay == 5) {
        if (m_layout.scoreText) m_layout.scoreText->SetText(Formats::GetFormattedNumber(score, 3));
        scoreUpdateDelay = 0;
    } else {
        ++scoreUpdateDelay;
    }
}

void GameplayUI::UpdateCoin(int coin) {
    if (m_layout.coinText) m_layout.coinText->SetText(Formats::GetFormattedNumber(coin, 3));
}

// Writes the zero directly, past the counter in UpdateScore, which might otherwise leave the old
// score standing for several updates.
void GameplayUI::GameEndedListener() {
    if (m_layout.scoreText) m_layout.scoreText->SetText("0");
}

void GameplayUI::SetMultiplierText() {
    const bool bike = m_gameplayManager && m_gameplayManager->isBike;
    platform::Text* text = bike ? m_layout.multiplierTextGlow : m_layout.multiplierTextNormal;
    if (m_layout.multiplierGlowHolder) m_layout.multiplierGlowHolder->SetActive(bike);
    if (m_layout.multiplierNormalHolder) m_layout.multiplierNormalHolder->SetActive(!bike);
    if (bike && m_layout.scoreMultiplierAnimator) m_layout.scoreMultiplierAnimator->Play("ScoreMultiplierGrow");
    if (!text) return;
    const int multiplier = m_gameplayManager ? m_gameplayManager->Multiplier() : 1;
    // The font shrinks from three digits on: 99 is drawn at size 100, 100 at size 80.
    text->SetFontSize(multiplier < 100 ? 100.0f : 80.0f);
    text->SetText(Formats::GetFormattedNumber(multiplier, 3));
}

// --- pause button ---

void GameplayUI::SetPauseButton(bool enabled) {
    if (m_layout.pauseButton) m_layout.pauseButton->SetInteractable(enabled);
}

// A press counts only during a run and after the tutorial is finished. The analytics event is sent
// last, so ignored presses are not reported.
void GameplayUI::PauseButtonListener() {
    if (!m_gameplayManager || !m_gameplayManager->isRunning) return;
    IMainGameManager* game = m_gameplayManager->mainGameManager();
    if (!game || !game->playerSession().TutorialFinished()) return;
    m_gameplayManager->PauseGame();
    platform::Analytics::CustomEvent("pl_PausedButton");
}

// --- power bar ---

void GameplayUI::PutColors(const Color& frame, const Color& bubble, const Color& icon, const Color& fill) {
    if (platform::Image* f = powerFrame()) f->SetColor(frame);
    if (m_layout.powerBubble) m_layout.powerBubble->SetColor(bubble);
    if (m_layout.powerIcon) m_layout.powerIcon->SetColor(icon);
    if (m_layout.powerFill) m_layout.powerFill->SetColor(fill);
}

void GameplayUI::SetOriginalColor() { PutColors(m_oriColor1, m_oriColor2, m_oriColor3, m_oriColor4); }

// The glow and the whole bar are switched together; the bar is reached as the parent of its fill
// image.
void GameplayUI::SetActivePower(bool active) {
    if (m_layout.glowObject) m_layout.glowObject->SetActive(active);
    if (m_layout.powerFill)
        if (platform::Transform* bar = m_layout.powerFill->transform().parent()) bar->gameObject().SetActive(active);
    // Restored on showing and on hiding alike, so a blink that was stopped half-way leaves no
    // faded colours for the next power.
    SetOriginalColor();
}

void GameplayUI::SetPowerIconSprite(std::shared_ptr<const platform::Sprite> sprite) {
    if (m_layout.powerIcon) m_layout.powerIcon->SetSprite(std::move(sprite));
}

// The bar drains as the power runs: a progress of 0.25 leaves it filled to 0.75.
void GameplayUI::SetPowerUpProgress(float progress, float /*progressSeconds*/) { SetPowerFillAmount(1.0f - progress); }

void GameplayUI::SetPowerFillAmount(float amount) {
    if (m_layout.powerFill) m_layout.powerFill->SetFillAmount(amount);
}

// Starts slowly and speeds up towards the end. From 0 to 1, a value of 0 gives 0, 0.5 gives about
// 0.29 and 1 gives 1.
float GameplayUI::EaseInSine(float start, float end, float value) {
    const float span = end - start;
    return span - span * std::cos(value * std::numbers::pi_v<float> / 2.0f) + start;
}

// Blinks the power bar without end, so whoever starts this routine must also stop it. Clearing the
// flag first makes each new blink begin at the slow pace.
Routine GameplayUI::StartBlinkBlinkPowerUp() {
    blinkBlinkFaster = false;
    const Color base[4] = {m_oriColor1, m_oriColor2, m_oriColor3, m_oriColor4};
    Color work[4] = {base[0], base[1], base[2], base[3]};
    for (;;) {
        // Read once per blink, so a speed-up takes effect from the next blink and not in the
        // middle of one. The step is used for both the hold and the fade: a slow blink lasts about
        // 0.25 + 0.25 seconds, a fast one half of that.
        const float step = blinkBlinkFaster ? kFastBlinkStep : kBlinkStep;
        co_await platform::WaitForSeconds(step);
        for (Color& c : work) c.a = 0.0f;
        PutColors(base[0], base[1], base[2], base[3]);
        float t = 0.0f;
        do {
            // Dividing by the step makes the fade last that long at any frame rate. At 60 frames
            // per second and a step of 0.25, t grows by about 0.067 a frame and reaches 1 after
            // some 15 frames.
            t += platform::Time::deltaTime() / step;
            work[0].a = EaseInSine(0.0f, 0.5f, t);
            work[1].a = EaseInSine(0.0f, 1.0f, t);
            work[2].a = EaseInSine(0.0f, 1.0f, t);
            work[3].a = EaseInSine(0.0f, 0.5f, t);
            PutColors(work[0], work[1], work[2], work[3]);
            co_await platform::WaitForEndOfFrame();
        } while (t < 1.0f);
    }
}

// --- fade-in ---

void GameplayUI::UpdateCanvasGroup(float alpha, bool blocksRaycasts) {
    if (!m_canvasGroup) return;
    m_canvasGroup->SetAlpha(alpha);
    m_canvasGroup->SetBlocksRaycasts(blocksRaycasts);
}

void GameplayUI::FadeIn(float hold, bool startOver) {
    // A hidden HUD starts no fade, and its alpha stays as it was.
    if (gameObject().activeInHierarchy()) StartRoutine(PerformFadeIn(hold, startOver));
}

Routine GameplayUI::PerformFadeIn(float delay, bool startOver) {
    // The timer and delay are members so that a call without startOver goes on from where an
    // earlier fade had got to. Starting over also hides the HUD at once and lets touches through.
    if (startOver) {
        fadeInTimer = 0.0f;
        fadeInDelay = delay;
        UpdateCanvasGroup(0.0f, false);
    }
    // The small floor keeps the division below from dividing by zero when the layout sets no
    // duration.
    const float duration = m_layout.fadeInDuration > 0.0f ? m_layout.fadeInDuration : 0.0001f;
    // For a fresh fade with a delay of 1 and a duration of 0.5, the HUD stays invisible for one
    // second, the curve is read at 0.5 when the timer is at 1.25, and the loop ends at 1.5.
    while (fadeInTimer < fadeInDelay + duration) {
        if (fadeInTimer >= delay) UpdateCanvasGroup(m_layout.fadeInCurve.Evaluate((fadeInTimer - delay) / duration), false);
        co_await platform::NextFrame();
        fadeInTimer += platform::Time::deltaTime();
    }
    // Frames rarely land exactly on the end of the curve, so full alpha is set here. Only now does
    // the HUD take touches.
    UpdateCanvasGroup(1.0f, true);
}

// --- boss banner ---

void GameplayUI::ShowBossAlertUI() {
    // Remembered so that Show can start the banner again if the HUD is hidden and shown during the
    // entry.
    isBossEntry = true;
    if (m_layout.bossAlertAnimator) m_layout.bossAlertAnimator->SetTrigger("BossAlertStarted");
    if (IMainGameManager* game = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr)
        game->PlayBGM("Sound/BGM/boss_fight", true, 1.0f);
    // HideBossAlertUI does not undo this; the buttons come back through SetPowBtn, which the
    // controller calls when the fight ends.
    UnsetPowBtn();
}

void GameplayUI::HideBossAlertUI() {
    isBossEntry = false;
    if (m_layout.bossAlertAnimator) m_layout.bossAlertAnimator->SetTrigger("BossAlertFinished");
}

void GameplayUI::CharacterStoppedListener() {
    isBossEntry = false;
    // Jumps straight to the hidden state instead of triggering the closing animation, whether or
    // not a banner is showing.
    if (m_layout.bossAlertAnimator) m_layout.bossAlertAnimator->Play("BossAlertHidden");
}

// --- POW item buttons ---

void GameplayUI::SetPowBtn() {
    for (platform::Button* b : {m_layout.powPimoButton, m_layout.powLuButton, m_layout.powMagnetButton})
        if (b) b->SetInteractable(true);
}

void GameplayUI::UnsetPowBtn() {
    for (platform::Button* b : {m_layout.powPimoButton, m_layout.powLuButton, m_layout.powMagnetButton})
        if (b) b->SetInteractable(false);
}

// Reads the live count from the session, so the POW texts must be set again after a quantity
// changes. A missing manager or game, or a type outside the list, gives 0.
int GameplayUI::PartsCount(PartsType type) const {
    const int partsType = static_cast<int>(type);
    IMainGameManager* game = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    if (!game) return 0;
    auto& parts = game->playerSession().PartsSessionsList();
    return partsType >= 0 && partsType < static_cast<int>(parts.size()) ? parts[partsType].qty : 0;
}

void GameplayUI::SetPowPimoText() {
    if (m_layout.powPimoText) m_layout.powPimoText->SetText(std::to_string(PartsCount(PartsType::PimoPowerUp)));
}

void GameplayUI::SetPowLuText() {
    if (m_layout.powLuText) m_layout.powLuText->SetText(std::to_string(PartsCount(PartsType::LuloPowerUp)));
}

void GameplayUI::SetPowMagnetText() {
    if (m_layout.powMagnetText) m_layout.powMagnetText->SetText(std::to_string(PartsCount(PartsType::TansyPowerUp)));
}

}  // namespace pimo
