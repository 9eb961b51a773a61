/*
 * Runs the revive offer at a run's interruption: it shows the choices, takes payment by video,
 * diamonds or coins, and tells the gameplay manager whether the player accepted or refused. The
 * three ways of paying meet in OnReviveButtonPressed, which logs the revive, moves the diamond
 * price on and then reports acceptance. The flags alreadyWatchedAds and alreadyPayCoins carry the
 * kind of payment into that step, so they are set before it is called. SetUIManager has to come
 * first for sounds, popups and the hand-over to the gameplay manager to work, as these are skipped
 * while their pointers are null. GameStarted puts price and flags back for a new run.
 */
#include "run/ReviveUI.hpp"

#include <cmath>

#include "core/AdLogger.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

namespace {

// Rounding half to even, as the price is shown and charged.
int WholeNumber(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// With prices 5, 10, 20, one paid revive gives index 1 and so 10, while seven are clamped to index
// 2 and give 20. A negative count gives the first entry, and an empty list gives no value, which
// callers must check.
std::optional<int> ReviveUI::PriceAfter(const std::vector<ReviveCost>& costs, int paidRevives) {
    if (costs.empty()) return std::nullopt;
    const int last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<std::size_t>(std::clamp(paidRevives, 0, last))].cost;
}

void ReviveUI::Awake() {
    const Layout& l = m_layout;
    if (l.adsReviveButton) l.adsReviveButton->onClick().AddListener([this] { BtnReviveAds(); });
    if (l.diamondsReviveButton) l.diamondsReviveButton->onClick().AddListener([this] { BtnReviveDiamonds(); });
    if (l.coinReviveButton) l.coinReviveButton->onClick().AddListener([this] { BtnReviveCoins(); });
    if (l.refuseButton) l.refuseButton->onClick().AddListener([this] { RefuseRevive(); });
    m_gameStarted = IGameplayManager::GameStarted.Subscribe([this](IGameplayManager*) { GameStartedListener(); });

    // A missing or unparsable resource leaves reviveCosts as it was; PriceAfter then decides
    // whether there is a price to start from.
    auto text = platform::Resources::LoadText(ReviveCostList::kResource);
    auto list = text ? platform::json::FromJson<ReviveCostList>(*text) : std::nullopt;
    if (list) reviveCosts = list->costs;
    // Without prices there is no revive for diamonds; videos and refusal still work.
    if (auto first = PriceAfter(reviveCosts, 0))
        requiredDiamonds = static_cast<float>(*first);
    else
        platform::Log::Warning(std::string(ReviveCostList::kResource) + " holds no revive prices: no revive for diamonds");
}

// The subscription's callback holds a plain this, so it must be released before the component is
// gone.
void ReviveUI::OnDestroy() { m_gameStarted.Release(); }

void ReviveUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    for (platform::Button** b : {&l.adsReviveButton, &l.coinReviveButton, &l.diamondsReviveButton, &l.refuseButton})
        map.RemapInPlace(*b);
    for (platform::Text** t : {&l.requiredDiamondsText, &l.titleText, &l.freeText}) map.RemapInPlace(*t);
}

// The gameplay manager is looked up once, here. If it is absent or of another class the cast gives
// null, and later revives or refusals are not reported to it.
void ReviveUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = m_mainGameManager ? dynamic_cast<GameplayManager*>(m_mainGameManager->gameplayManager()) : nullptr;
}

// The count of paid revives lives in the gameplay manager and is not touched here; only the price
// derived from it goes back to the first entry.
void ReviveUI::GameStartedListener() {
    if (auto first = PriceAfter(reviveCosts, 0)) requiredDiamonds = static_cast<float>(*first);
    isShowingAds = false;
    alreadyWatchedAds = false;
    alreadyPayCoins = false;
    currentPlaythroughReviveCount = 0;
}

// The label, the balance check, the charge and the analytics all take the price from here, so they
// agree on one whole number.
int ReviveUI::price() const { return WholeNumber(requiredDiamonds); }

void ReviveUI::PlayUISound(const char* name) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void ReviveUI::Show() {
    gameObject().SetActive(true);
    if (m_layout.requiredDiamondsText) m_layout.requiredDiamondsText->SetText(std::to_string(price()));
    // Without prices the diamond revive is not offered.
    if (m_layout.diamondsReviveButton) m_layout.diamondsReviveButton->gameObject().SetActive(!reviveCosts.empty());
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    // After a coin revive no new video is requested and the video button keeps its state. Both
    // branches hide the coin button, so Show itself never offers coins.
    if (alreadyPayCoins) {
        if (m_layout.coinReviveButton) m_layout.coinReviveButton->gameObject().SetActive(false);
    } else {
        // Readiness is read before the new request goes out, so a video that finishes loading
        // later does not bring the button up during this Show.
        const bool ready = AdsManager::hasLoadedAds() ||
                           platform::Services::ads().IsReady(platform::IAdService::kFreeRevive);
        if (m_layout.adsReviveButton) m_layout.adsReviveButton->gameObject().SetActive(ready);
        if (m_layout.coinReviveButton) m_layout.coinReviveButton->gameObject().SetActive(false);
        RequestVideo();
    }
    if (m_uiManager) {
        const GameLanguage& lang = m_uiManager->GetLanguage();
        if (m_layout.titleText) m_layout.titleText->SetText(lang.GetText("LABEL_REVIVE_CONTINUE"));
        if (m_layout.freeText) m_layout.freeText->SetText(lang.GetText("LABEL_GENERAL_FREE"));
    }
}

void ReviveUI::Hide() {
    PlayUISound("UI/general_close_button");
    gameObject().SetActive(false);
    StopAllRoutines();
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_CURRENCY);
}

void ReviveUI::RequestVideo() {
    if (AdsManager* ads = AdsManager::instance())
        ads->RequestRewardBasedVideo(kAosAdUnitId, kIosAdUnitId, [this] { HandleReviveVideoCompleted(); },
                                     [this] { HandleReviveVideoSkipped(); }, AdReference::FreeRevive);
}

// --- video ---

void ReviveUI::BtnReviveAds() {
    // A routine needs an active object, so a click that arrives while the panel is hidden is
    // dropped.
    if (gameObject().activeInHierarchy()) StartRoutine(ReviveWithVideo());
}

platform::Routine ReviveUI::ReviveWithVideo() {
    PlayUISound("UI/general_pop_button");
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->StopAllGameplaySounds();
    AdsManager* ads = AdsManager::instance();
    if (!ads) co_return;
    RequestVideo();
    ads->ShowConnectingDimmer();
    const platform::DateTime asked = platform::Clocks::UtcNow();
    // The wait ends when loading stops, the network is lost or kVideoWaitSeconds have passed. The
    // limit uses the UTC clock, so it also runs out while the game's time scale is 0.
    co_await platform::WaitWhile([asked] {
        return AdsManager::isLoadingAds() &&
               platform::Application::internetReachability() != platform::NetworkReachability::NotReachable &&
               (platform::Clocks::UtcNow() - asked).TotalSeconds() < kVideoWaitSeconds;
    });
    ads->StopRequest();
    ads->HideConnectingDimmer();
    // However the wait ended, a loaded video decides. The flag is set before the video starts, so
    // that a diamond click is ignored meanwhile.
    if (AdsManager::hasLoadedAds()) {
        isShowingAds = true;
        ads->ShowRewardBasedVideo();
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
    } else {
        AdLogger::Log(AdStatus::LoadFailed, AdProvider::EngineAds, AdReference::FreeRevive, "");
        ShowMessagePopup("LABEL_GENERAL_ADS_NOT_AVAILABLE");
    }
}

void ReviveUI::HandleReviveVideoCompleted() {
    // Must be set before the call below: without it the revive would be counted as a paid one and
    // raise the diamond price.
    alreadyWatchedAds = true;
    OnReviveButtonPressed(ReviveType::Ads);
    isShowingAds = false;
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
}

// No revive is granted; a fresh video is requested so that the player can try again.
void ReviveUI::HandleReviveVideoSkipped() {
    isShowingAds = false;
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    RequestVideo();
}

void ReviveUI::ShowMessagePopup(const char* messageKey) {
    if (!m_uiManager) return;
    Popup* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC);
    if (!popup) return;
    const GameLanguage& lang = m_uiManager->GetLanguage();
    if (popup->Initialize(lang.GetText("LABEL_SHOP_SORRY"), lang.GetText(messageKey), PopupExpression::Shocked,
                          PopupDimmerBehavior::Positive, false, true, "LABEL_GENERAL_OK", "LABEL_GENERAL_NO"))
        popup->Show();
}

// --- diamonds and coins ---

void ReviveUI::BtnReviveDiamonds() {
    if (isShowingAds) return;
    PlayUISound("UI/general_pop_button");
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->PauseAllGameplaySounds();
    if (reviveCosts.empty()) return;  // no prices: nothing to charge
    CurrencyServerManager* wallet = CurrencyServerManager::instance();
    if (!wallet) return;
    // A balance equal to the price is enough: 10 diamonds pay a price of 10.
    if (wallet->Diamond() < price()) {
        if (m_uiManager) m_uiManager->ShowPopupNeedMoreDiamond();
        return;
    }
    // The wallet answers through a callback that may outlive this component; the weak handle then
    // yields null and the callback does nothing. The revive itself waits for that callback.
    platform::Weak<ReviveUI> self(this);
    wallet->DecreaseDiamond(
        price(), "reward", CurrencyServerManager::kReviveReference,
        [self](const platform::json::JsonValue&) {
            if (ReviveUI* ui = self.get()) ui->OnReviveButtonPressed(ReviveType::Diamond);
        },
        false);
}

void ReviveUI::BtnReviveCoins() {
    PlayUISound("UI/general_pop_button");
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->StopAllGameplaySounds();
    CurrencyServerManager* wallet = CurrencyServerManager::instance();
    if (!wallet) return;
    if (wallet->Coin() < kCoinPrice) {
        if (m_uiManager) m_uiManager->ShowPopUpNeedMoreCoin();
        return;
    }
    wallet->AddDeltaCoin(-kCoinPrice);
    // Stays set after the revive, until a refusal or the next GameStarted, and changes what Show
    // does in between.
    alreadyPayCoins = true;
    OnReviveButtonPressed(ReviveType::Coin);
}

// --- the end of every accepted revive ---

void ReviveUI::OnReviveButtonPressed(ReviveType type) {
    platform::Time::SetTimeScale(1.0f);
    StopAllRoutines();
    // Taken before the counter below moves, so the first video revive of a run reports 0.
    const platform::AnalyticsParams count{{"prev_revive_count", currentPlaythroughReviveCount}};
    platform::Analytics::CustomEvent("revive", count);
    AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance();
    switch (type) {
        case ReviveType::Coin:
            platform::Analytics::CustomEvent("revive_with_coin", count);
            if (analytics) analytics->LogEventSpendVirtualCurrency("revive", "coin", kCoinPrice);
            break;
        case ReviveType::Diamond:
            platform::Analytics::CustomEvent("revive_with_diamond", count);
            // The price has not moved on yet, so this logs the amount of the current step and not
            // the next one.
            if (analytics) analytics->LogEventSpendVirtualCurrency("revive", "diamond", price());
            break;
        case ReviveType::Ads:
            platform::Analytics::CustomEvent("revive_with_ads", count);
            if (analytics) analytics->LogEventAdsRewarded("revive");
            break;
    }
    // The video flag wins over the coin flag. As the coin flag persists, a diamond revive later in
    // the same run is logged as "revive_after_coin".
    platform::Analytics::CustomEvent(alreadyWatchedAds ? "revive_after_ads"
                                     : alreadyPayCoins ? "revive_after_coin"
                                                       : "revive_with_diamond_only",
                                     count);
    // A video revive leaves the diamond price alone. Coins and diamonds both raise the paid count:
    // with prices 5, 10, 20 and a count going from 0 to 1, the next price is 10.
    if (alreadyWatchedAds) {
        alreadyWatchedAds = false;
        ++currentPlaythroughReviveCount;
    } else if (m_gameplayManager) {
        const int paid = ++m_gameplayManager->currentPlaythroughReviveCount_diamond;
        if (auto next = PriceAfter(reviveCosts, paid)) requiredDiamonds = static_cast<float>(*next);
    }
    // Comes last, so the next Show already finds the new price and a cleared video flag.
    if (m_gameplayManager) m_gameplayManager->OnReviveAccepted();
}

// Clears the payment flags and restores normal time before reporting the refusal; price and revive
// counts stay until the next GameStarted.
void ReviveUI::RefuseRevive() {
    PlayUISound("UI/general_pop_button");
    alreadyPayCoins = false;
    isShowingAds = false;
    alreadyWatchedAds = false;
    platform::Time::SetTimeScale(1.0f);
    if (m_gameplayManager) m_gameplayManager->OnReviveRefuse();
}

}  // namespace pimo
