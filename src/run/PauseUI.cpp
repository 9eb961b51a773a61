/*
 * Runs the pause screen: button clicks go to the gameplay manager, and slider moves go to the
 * sound manager and the saved player session. Awake wires the widgets of the layout, and
 * SetUIManager finds the managers the handlers use; until it has run, the handlers find null and
 * skip those calls. Show refreshes the sliders and texts each time the screen opens, and Hide
 * switches the object off again. Show, Hide and the resume button also tell analytics which screen
 * is current.
 */
#include "run/PauseUI.hpp"

#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/app/Application.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "run/GameplayManager.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/IUIManager.hpp"
#include "core/IDebugOverlay.hpp"

namespace pimo {

// The slider handlers ignore the value they are passed and read the slider again, so SetBgmVolume
// and SetSfxVolume can also be called directly.
void PauseUI::Awake() {
    const Layout& l = m_layout;
    if (l.resumeButton) l.resumeButton->onClick().AddListener([this] { OnResumeButtonClicked(); });
    if (l.giveUpButton) l.giveUpButton->onClick().AddListener([this] { OnGiveUpButtonClicked(); });
    if (l.bgmSlider) l.bgmSlider->onValueChanged().AddListener([this](float) { SetBgmVolume(); });
    if (l.sfxSlider) l.sfxSlider->onValueChanged().AddListener([this](float) { SetSfxVolume(); });
    if (platform::Application::isDevelopmentBuild && l.kinematicToggle)
        l.kinematicToggle->onValueChanged().AddListener([this](bool on) { KinematicToggleListener(on); });
}

// The toggle sits under a parent that is switched on here, in development builds only; other
// builds leave the parent as the layout has it.
void PauseUI::Start() {
    if (!platform::Application::isDevelopmentBuild || !m_layout.kinematicToggle) return;
    if (platform::Transform* parent = m_layout.kinematicToggle->transform().parent())
        parent->gameObject().SetActive(true);
}

void PauseUI::OnDestroy() {
    if (platform::Application::isDevelopmentBuild && m_layout.kinematicToggle)
        m_layout.kinematicToggle->onValueChanged().RemoveAllListeners();
}

// After cloning, the copied layout still points into the source tree; each pointer is swapped for
// its counterpart in the clone. A new pointer field in Layout needs its own entry here.
void PauseUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    map.RemapInPlace(l.giveUpPanel);
    map.RemapInPlace(l.bgmSlider);
    map.RemapInPlace(l.sfxSlider);
    map.RemapInPlace(l.kinematicToggle);
    map.RemapInPlace(l.giveUpButton);
    map.RemapInPlace(l.resumeButton);
    for (platform::Text** t : {&l.titleText, &l.giveUpText, &l.yesButtonText, &l.noButtonText, &l.bgmText, &l.sfxText})
        map.RemapInPlace(*t);
}

void PauseUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    // Null when the running manager is not a GameplayManager; resume and give-up then only play
    // their sound and, for resume, report the screen.
    m_gameplayManager = m_mainGameManager ? dynamic_cast<GameplayManager*>(m_mainGameManager->gameplayManager()) : nullptr;
}

void PauseUI::PlayUISound(const char* name) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void PauseUI::ReportScreen(const char* name) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(name);
}

void PauseUI::Show() {
    if (FadeScreenUI* fade = FadeScreenUI::Instance()) fade->SetFade(0.0f);
    PlayUISound("UI/general_pop_button");
    gameObject().SetActive(true);
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr) {
        // Set without notifying, because the change handlers would play the slider sound and save
        // the session each time the screen opens.
        if (m_layout.sfxSlider) m_layout.sfxSlider->SetValueWithoutNotify(sound->sfxVolume());
        if (m_layout.bgmSlider) m_layout.bgmSlider->SetValueWithoutNotify(sound->bgmVolume());
    }
    // Fallback text: SetLangText replaces it when a UI manager is set and leaves it otherwise.
    if (m_layout.titleText) m_layout.titleText->SetText("PAUSED");
    if (m_layout.giveUpPanel) m_layout.giveUpPanel->SetActive(true);
    SetLangText();
    ReportScreen("screen_pause");
}

void PauseUI::Hide() {
    // A second Hide returns here, so the close sound and the screen report are not repeated.
    if (!gameObject().activeSelf()) return;
    PlayUISound("UI/general_close_button");
    gameObject().SetActive(false);
    ReportScreen("screen_game");
}

void PauseUI::SetLangText() {
    if (!m_uiManager) return;
    const GameLanguage& lang = m_uiManager->GetLanguage();
    const std::pair<platform::Text*, const char*> texts[] = {
        {m_layout.titleText, "LABEL_PAUSED"},        {m_layout.giveUpText, "LABEL_PAUSED_GIVE_UP"},
        {m_layout.yesButtonText, "LABEL_GENERAL_YES"}, {m_layout.noButtonText, "LABEL_GENERAL_NO"},
        {m_layout.bgmText, "LABEL_SETTINGS_BGM"},     {m_layout.sfxText, "LABEL_SETTINGS_SFX"}};
    for (const auto& [text, key] : texts)
        if (text) text->SetText(lang.GetText(key));
}

void PauseUI::OnResumeButtonClicked() {
    PlayUISound("UI/general_pop_button");
    if (m_gameplayManager) m_gameplayManager->UnpauseGame();
    ReportScreen("screen_game");
}

void PauseUI::OnGiveUpButtonClicked() {
    PlayUISound("UI/general_pop_button");
    if (m_gameplayManager) m_gameplayManager->GiveUpGame();
}

void PauseUI::SetBgmVolume() {
    PlayUISound("UI/screen_settings_slider");
    if (!m_layout.bgmSlider || !m_mainGameManager) return;
    const float value = m_layout.bgmSlider->value();
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->SetBgmVolume(value);
    // Stored even when there is no sound manager, and before SaveSession, so that the save
    // includes the new volume.
    m_mainGameManager->playerSession().SetBGMVolume(value);
    m_mainGameManager->SaveSession();
}

void PauseUI::SetSfxVolume() {
    PlayUISound("UI/screen_settings_slider");
    if (!m_layout.sfxSlider || !m_mainGameManager) return;
    const float value = m_layout.sfxSlider->value();
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->SetSfxVolume(value);
    m_mainGameManager->playerSession().SetSFXVolume(value);
    m_mainGameManager->SaveSession();
}

void PauseUI::KinematicToggleListener(bool value) {
    if (IDebugOverlay* debug = IDebugOverlay::Instance()) debug->ToggleKinematic(value);
}

}  // namespace pimo
