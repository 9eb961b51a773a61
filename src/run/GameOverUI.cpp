/*
 * Runs the result screen of a finished run, from its numbers and music to the buttons that leave
 * it. Show activates the screen and resets the double-coins offer; ShowScore then fills in the
 * figures and starts the coin count-up, which needs the screen to be active already. The offer
 * passes from a server request to a rewarded video and on to GrantDoubleCoins, which uses the coin
 * amount ShowScore stored. The ways out hide the 3D view and hand control back to the gameplay
 * manager.
 */
#include "run/GameOverUI.hpp"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Formats.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameOverUI3D.hpp"
#include "run/GameplayManager.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

using platform::Routine;

// Fractions of a second are cut off and hours are not wrapped: 3725.9 gives 01:02:05 and 360000
// gives 100:00:00.
std::string GameOverUI::FormatRunTime(float seconds) {
    // The negated comparison also catches NaN, which would pass a plain test for values below zero
    // and make the integer casts undefined.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    const double t = seconds;
    const long long hours = static_cast<long long>(std::floor(t / 3600.0));
    const long long minutes = static_cast<long long>(std::floor(t / 60.0)) % 60;
    const long long secs = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

// The borders fall so that 300 is still "<= 300", 301 to 400 are the middle band and 401 is the
// first "> 400".
const char* GameOverUI::CoinGainedEvent(int addition) {
    if (addition > 400) return "pl_CoinGained > 400";
    if (addition <= 300) return "pl_CoinGained <= 300";
    return "pl_CoinGained 300-400";
}

void GameOverUI::Awake() {
    const Layout& l = m_layout;
    const std::pair<platform::Button*, void (GameOverUI::*)()> buttons[] = {
        {l.retryButton, &GameOverUI::RetryGame},       {l.leaderboardButton, &GameOverUI::ShowLeaderboard},
        {l.menuButton, &GameOverUI::ReturnToMenu},     {l.gachaButton, &GameOverUI::ShowGachapon},
        {l.doubleCoinButton, &GameOverUI::DoubleCoinButton}};
    // The handler is copied into the listener because the local array is gone by the time a button
    // is tapped. Buttons missing from the layout are skipped.
    for (const auto& [button, handler] : buttons)
        if (button) button->onClick().AddListener([this, h = handler] { (this->*h)(); });
}

// A cloned screen must point at its own widgets and not at those of its source, so a pointer added
// to the layout has to be remapped here too.
void GameOverUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    map.RemapInPlace(l.gameOverRawImage);
    map.RemapInPlace(l.doubleCoinStamp);
    map.RemapInPlace(l.doubleCoinButtonAnimator);
    map.RemapInPlace(l.doubleCoinDimmer);
    map.RemapInPlace(l.gachaGlow);
    for (platform::Button** b :
         {&l.doubleCoinButton, &l.retryButton, &l.leaderboardButton, &l.menuButton, &l.gachaButton})
        map.RemapInPlace(*b);
    for (platform::Text** t : {&l.multiplierText, &l.scoreText, &l.coinText, &l.timeText, &l.gachaCoinText,
                               &l.titleText, &l.watchVideoText})
        map.RemapInPlace(*t);
}

// The main game manager is reached through m_uiManager, so that must be set first; without it
// sounds and music are silently skipped.
void GameOverUI::SetGameplayManager(IGameplayManager* gameplayManager) {
    m_gameplayManager = dynamic_cast<GameplayManager*>(gameplayManager);
    m_mainGameManager = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
}

void GameOverUI::PlayUISound(const char* name) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void GameOverUI::PlayMusic(const char* name) {
    if (m_mainGameManager) m_mainGameManager->PlayBGM(name, true, 1.0f);
}

void GameOverUI::ReportScreen(const char* name) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(name);
}

// --- showing ---

void GameOverUI::Show() {
    if (AdsManager* ads = AdsManager::instance()) ads->ShowInterstitial();
    // Must come before StartResultMusic, which does nothing on an inactive screen.
    gameObject().SetActive(true);
    if (m_layout.gameOverRawImage && m_uiManager) {
        auto* view = m_uiManager->GetUI<GameOverUI3D>(Paths::UI_GAME_OVER_3D);
        m_layout.gameOverRawImage->SetTexture(view ? view->GetRenderTexture() : nullptr);
    }
    if (m_layout.gachaCoinText)
        if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance())
            m_layout.gachaCoinText->SetText(std::to_string(wallet->GachaCoin()));
    // The same screen can be shown for several runs, so the dimmer, stamp, glow and offer flags
    // left by an earlier result are put back here.
    if (m_layout.doubleCoinDimmer) m_layout.doubleCoinDimmer->SetActive(false);
    if (m_layout.doubleCoinStamp) m_layout.doubleCoinStamp->SetTrigger("Hidden");
    if (m_layout.doubleCoinButtonAnimator) m_layout.doubleCoinButtonAnimator->SetBool("Stopped", false);
    if (m_layout.gachaGlow) m_layout.gachaGlow->SetActive(false);
    doubleCoinGranted = false;
    m_videoAsked = false;
    if (m_uiManager) {
        const GameLanguage& lang = m_uiManager->GetLanguage();
        if (m_layout.titleText) m_layout.titleText->SetText(lang.GetText("LABEL_RESULTS"));
        if (m_layout.watchVideoText) m_layout.watchVideoText->SetText(lang.GetText("LABEL_GENERAL_WATCH_VIDEO"));
    }
    StartResultMusic("Sound/BGM/screen_result_normal");
    ReportScreen("screen_result");
}

// Expects Show to have run, or the count-up is not started. The coin amount is stored in either
// case, for GrantDoubleCoins to double.
void GameOverUI::ShowScore(int score, int initialCoin, int coin, int multiplier) {
    if (m_layout.timeText) m_layout.timeText->SetText(FormatRunTime(m_gameplayManager ? m_gameplayManager->totalTime : 0.0f));
    if (m_layout.multiplierText) m_layout.multiplierText->SetText(std::to_string(multiplier));
    if (m_layout.scoreText) m_layout.scoreText->SetText(Formats::GetFormattedNumber(score, 3));
    if (gameObject().activeInHierarchy()) m_countUp = StartRoutine(CoinCountUp(initialCoin, coin));
    coinTemp = coin;
}

void GameOverUI::SetCoinText(int value, bool grouped) {
    if (m_layout.coinText) m_layout.coinText->SetText(grouped ? Formats::GetFormattedNumber(value, 3) : std::to_string(value));
}

// Starts at the initial amount, waits half a second, then climbs to initial + addition in fixed
// steps.
Routine GameOverUI::CoinCountUp(int initial, int addition) {
    platform::Analytics::CustomEvent(CoinGainedEvent(addition));
    int shown = initial;
    SetCoinText(shown, false);
    co_await platform::WaitForSeconds(0.5);
    // Leaves before the pause is worked out, which divides by the addition.
    if (addition <= 0) co_return;
    const int target = initial + addition;
    const int step = CoinCountStep(addition);
    const float duration = m_mainGameManager ? m_mainGameManager->gameplaySetting().coinCountDuration : 2.0f;
    // The pause is the duration shared out per coin, not per step: 100 coins over 2 s give 0.02 s
    // a round, so a step of 1 takes about 2 s and a step of 5 about 0.4 s.
    const double pause = static_cast<double>(duration) / addition;
    while (shown < target) {
        shown += step;
        co_await platform::WaitForSeconds(pause);
        // The last step can overshoot: from 105 with step 5 and target 107 it reaches 110 and is
        // set back to 107.
        if (shown > target) shown = target;
        SetCoinText(shown, true);
    }
}

// --- music ---

void GameOverUI::StartResultMusic(const char* firstTrack) {
    if (!gameObject().activeInHierarchy()) return;
    const bool doubled = std::string_view(firstTrack) == "Sound/BGM/screen_result_double";
    // Stops the routine of the other track, whose pending change to the looped music would
    // otherwise cut into the track started here.
    StopRoutine(doubled ? m_normalMusic : m_doubleMusic);
    PlayMusic(firstTrack);
    (doubled ? m_doubleMusic : m_normalMusic) = StartRoutine(ResultMusic(firstTrack));
}

// Plays the looped track once the first one has run its length. The name is a string by value so
// that the routine owns it while it waits. Without a sound manager the wait is zero seconds.
Routine GameOverUI::ResultMusic(std::string firstTrack) {
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    co_await platform::WaitForSeconds(sound ? sound->CheckSoundDuration(firstTrack) : 0.0f);
    PlayMusic("Sound/BGM/screen_result_looped");
}

// --- the double-coins offer ---

void GameOverUI::DoubleCoinButton() {
    PlayUISound("UI/general_pop_button");
    // One reward per result: a second tap while the first is asked or granted does nothing.
    if (doubleCoinGranted || m_videoAsked) return;
    // Set before the request goes out and cleared on failure or when the video ends, so the offer
    // can be tried again unless it was granted.
    m_videoAsked = true;
    // Request and video finish later, possibly after this screen is gone, so the callbacks hold a
    // weak reference and test it before each use.
    platform::Weak<GameOverUI> self(this);
    // The reply's content is ignored; a successful answer is only the condition for going on to
    // the video.
    auto request = std::make_shared<SecuredConnectionRequest>(std::string(SecuredConnectionManager::kServerTimePath));
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .SetEncryption(false, false)
        .SetConnectionSuccessHandler([self](const SecuredConnectionRequest::Value&) {
            GameOverUI* ui = self.get();
            if (!ui) return;
            platform::IAdService& ads = platform::Services::ads();
            if (!ads.IsReady(platform::IAdService::kDoubleCoin)) {
                ui->m_videoAsked = false;
                ui->ShowResultPopup("LABEL_GENERAL_ADS_NOT_AVAILABLE");
                return;
            }
            // The blocker stays up during the video and is taken down in OnDoubleCoinVideoEnded,
            // whatever the result.
            if (ui->m_uiManager) ui->m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
            ads.Show(platform::IAdService::kDoubleCoin, [self](platform::ShowResult result) {
                if (GameOverUI* again = self.get()) again->OnDoubleCoinVideoEnded(static_cast<int>(result));
            });
        })
        .SetConnectionErrorHandler([self](const SecuredConnectionRequest::Value&) {
            if (GameOverUI* ui = self.get()) {
                ui->m_videoAsked = false;
                ui->ShowResultPopup("LABEL_GENERAL_ADS_NOT_AVAILABLE");
            }
        })
        .Build();
    SecuredConnectionManager::Request(request, false, false);
}

// Failure explains itself in a popup, a skipped video just reopens the offer, and only a finished
// one pays out.
void GameOverUI::OnDoubleCoinVideoEnded(int result) {
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    m_videoAsked = false;
    switch (static_cast<platform::ShowResult>(result)) {
        case platform::ShowResult::Failed: ShowResultPopup("LABEL_GENERAL_CONNECTION_ERROR"); break;
        case platform::ShowResult::Skipped: break;
        case platform::ShowResult::Finished: GrantDoubleCoins(); break;
    }
}

// The flag allows one payout per result, until Show clears it.
void GameOverUI::GrantDoubleCoins() {
    if (doubleCoinGranted) return;
    doubleCoinGranted = true;
    if (gameObject().activeInHierarchy()) {
        // The first count-up may still be running, and two routines would write to the same text
        // in turn.
        StopRoutine(m_countUp);
        // The count restarts from zero to twice the run's coins. With coinTemp at 150 the text
        // climbs to 300, while the wallet call below adds 150.
        m_countUp = StartRoutine(CoinCountUp(0, 2 * coinTemp));
    }
    // Done even when the screen is no longer active, so the reward does not depend on the
    // animation.
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance())
        wallet->IncreaseCoin(coinTemp, "reward", "DoubleCoin", SecuredConnectionManager::DefaultConnectionSuccessHandler,
                             true);
    if (m_layout.doubleCoinDimmer) m_layout.doubleCoinDimmer->SetActive(true);
    if (m_layout.doubleCoinStamp) m_layout.doubleCoinStamp->SetTrigger("Stamp");
    if (m_layout.doubleCoinButtonAnimator) m_layout.doubleCoinButtonAnimator->SetBool("Stopped", true);
    if (m_layout.gachaGlow) m_layout.gachaGlow->SetActive(true);
    if (auto* view = m_uiManager ? m_uiManager->GetUI<GameOverUI3D>(Paths::UI_GAME_OVER_3D) : nullptr)
        view->PlayPimoAnimation(GameOverState::DoubleCoin);
    StartResultMusic("Sound/BGM/screen_result_double");
    platform::Analytics::CustomEvent("ads_double_coin");
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventAdsRewarded("result_screen_double");
}

void GameOverUI::ShowResultPopup(const char* messageKey) {
    if (!m_uiManager) return;
    Popup* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC);
    if (!popup) return;
    const GameLanguage& lang = m_uiManager->GetLanguage();
    // The popup is shown only if Initialize accepts the contents.
    if (popup->Initialize(lang.GetText("LABEL_SHOP_SORRY"), lang.GetText(messageKey), PopupExpression::Shocked,
                          PopupDimmerBehavior::Positive, false, true, "LABEL_GENERAL_OK", "LABEL_GENERAL_NO"))
        popup->Show();
}

// --- the ways out ---

void GameOverUI::RetryGame() {
    // The stage music comes last, after the restart, and replaces the result music.
    PlayUISound("UI/general_close_button");
    platform::Analytics::CustomEvent("pl_Next");
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_GAME_OVER_3D);
    gameObject().SetActive(false);
    if (FadeScreenUI* fade = FadeScreenUI::Instance()) fade->Fade(1.0f);
    if (m_gameplayManager) m_gameplayManager->RestartGame();
    ReportScreen("screen_game");
    const bool xmas = m_mainGameManager && m_mainGameManager->xmas_bgm();
    PlayMusic(xmas ? "Sound/BGM/stage_ambrel_christmas" : "Sound/BGM/stage_ambrel");
}

void GameOverUI::ShowLeaderboard() {
    // Hide does the actual leaving: it also opens the main menu and quits the run, so this button
    // ends the run like the way back to the menu.
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_LEADERBOARD);
    Hide();
    platform::Analytics::CustomEvent("pl_Leaderboard");
}

// Leaves without calling Hide, which would open the main menu and start its music in place of the
// gachapon's.
void GameOverUI::ShowGachapon() {
    PlayUISound("UI/general_close_button");
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_GAME_OVER_3D);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_GACHAPON);
    gameObject().SetActive(false);
    if (m_gameplayManager) m_gameplayManager->QuitToMainMenu();
    PlayMusic("Sound/BGM/screen_gachapool");
}

void GameOverUI::Hide() {
    // Only an open result screen leads back to the menu.
    if (!gameObject().activeSelf()) return;
    // The image lets go of the 3D view's texture before that view is hidden below.
    if (m_layout.gameOverRawImage) m_layout.gameOverRawImage->SetTexture(nullptr);
    // A pending change to the looped result track would otherwise replace the menu music started
    // below.
    StopRoutine(m_normalMusic);
    PlayUISound("UI/general_close_button");
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_GAME_OVER_3D);
    // Once inactive, a further Hide returns at the check above, so the run is not quit twice.
    gameObject().SetActive(false);
    if (m_gameplayManager) m_gameplayManager->QuitToMainMenu();
    PlayMusic("Sound/BGM/screen_main_menu");
    ReportScreen("screen_mainMenu");
}

}  // namespace pimo
