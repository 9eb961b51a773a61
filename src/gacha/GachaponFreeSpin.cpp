// The gacha screen's free coin-machine spin after a rewarded video.
#include "gacha/GachaponUI.hpp"

#include <cmath>
#include <cstdio>

#include "core/AdLogger.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/ILootBoxManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/CurrencyUI.hpp"
#include "economy/InventoryUI.hpp"
#include "gacha/GachaKnobControl.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "gacha/LootBoxManager.hpp"
#include "gacha/PopUpNeedMoreGachaCoin.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/IAdMediation.hpp"
#include "platform/services/ads/IAdService.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupSuccess.hpp"
#include "shell/UIParticleSystem.hpp"
#include "shell/PopupNeedMoreCoin.hpp"
#include "shell/PopupNeedMoreDiamond.hpp"
#include "economy/CoinCollectorUpgradeUI.hpp"

#include "gacha/GachaponHelpers.hpp"

namespace pimo {


using platform::GameObject;
using platform::Vector2;
using Value = platform::json::JsonValue;

using namespace gachapon;

// --- the free spin ---

void GachaponUI::BuyFreeGachapon() {
    // This flag doubles as the cooldown's lock: the countdown switches the button off, so a tap
    // during the cooldown ends here before any request goes out.
    if (!m_refs.rightActionButtonCoin || !m_refs.rightActionButtonCoin->interactable()) return;
    PlayPopSound();
    // The replies can arrive after the screen is gone, so every callback holds a weak handle and
    // resolves it again; a raw this could dangle.
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, false,
        [self](const Value&) {
            GachaponUI* me = self.get();
            if (!me || !me->gameObject().activeInHierarchy()) return;
            // Machine switching is locked from here until the ad's outcome is known. Both skip
            // paths release it with SetCanSwiped(true).
            me->SetCanSwiped(false);
            me->StartRoutine(me->WaitForVideoThenShowFreeGachaAds());
        },
        [self](const Value&) {
            GachaponUI* me = self.get();
            if (!me) return;
            LogFreeGachaAdStatus(AdStatus::LoadFailed);
            me->ShowPopup(LangID::LABEL_GENERAL_ADS_NOT_AVAILABLE, [self] {
                if (GachaponUI* screen = self.get()) screen->ActiveSwipeInput();
            });
            // A running cooldown is dropped when the server can't be reached, but not while the
            // double reward button is showing.
            if (Active(me->m_refs.timerCountdownAdsGO) && !Active(me->m_refs.doubleRewardButton))
                me->CancelFreeSpinCountdown();
        },
        5);
}

// Ends the cooldown early. The routine has to be stopped as well as the manager's countdown reset,
// because a live routine would go on rewriting the timer label each second. Without a running
// routine the rest still applies, which brings the Free caption and the button back.
void GachaponUI::CancelFreeSpinCountdown() {
    if (m_lootBoxManager) m_lootBoxManager->ResetCountdownGachaAds();
    if (m_freeSpinCountdown.IsRunning()) StopRoutine(m_freeSpinCountdown);
    ShowFreeSpinCountdown(false);
    SetInteractable(m_refs.rightActionButtonCoin, true);
}

// First of two ad sources. It requests a mediated rewarded video, waits briefly for it to load and
// shows it; if none loaded, it hands over to TryShowFreeGachaPlacementAds. The reward doesn't come
// from this routine but from the two callbacks passed with the request.
platform::Routine GachaponUI::WaitForVideoThenShowFreeGachaAds() {
    AdsManager* ads = AdsManager::instance();
    platform::Weak<GachaponUI> self(this);
    if (ads) {
        ads->RequestRewardBasedVideo(
            kFreeGachaAosUnit, kFreeGachaIosUnit,
            [self] {
                if (GachaponUI* me = self.get()) me->HandleFreeGachaVideoCompleted();
            },
            [self] {
                if (GachaponUI* me = self.get()) me->HandleFreeGachaVideoSkipped();
            },
            AdReference::FreeGacha);
        ads->ShowConnectingDimmer();
    }
    // The wait ends as soon as loading stops, the network drops or five seconds of clock time
    // pass. An ad that loads after 2 seconds is shown at once, while one still loading at 5.0
    // seconds is given up.
    const platform::DateTime t0 = platform::Clocks::UtcNow();
    co_await platform::WaitWhile([t0] {
        return AdsManager::isLoadingAds() && SecuredConnectionManager::InternetReachable() &&
               (platform::Clocks::UtcNow() - t0).TotalSeconds() < 5.0;
    });
    if (ads) {
        // This runs whether the wait ended in a loaded ad or a timeout, so the connecting dimmer
        // is gone before the video or the fallback begins.
        ads->StopRequest();
        ads->HideConnectingDimmer();
    }
    if (ads && AdsManager::hasLoadedAds()) {
        ads->ShowRewardBasedVideo();
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
        // The cooldown follows the show call by a fixed two seconds; it doesn't wait for the
        // completed or skipped callback.
        co_await platform::WaitForSeconds(2.0);
        // The manager's countdown starts before the routine does, because SetCountdownGachaAds
        // reads the saved start time just once, ahead of its loop.
        if (m_lootBoxManager) m_lootBoxManager->OnStartCountdownGachaAds();
        StartFreeSpinCountdown();
        ShowFreeSpinCountdown(true);
        SetInteractable(m_refs.rightActionButtonCoin, false);
        co_return;
    }
    StartRoutine(TryShowFreeGachaPlacementAds());
}

// Second ad source, reached when the mediated one had nothing loaded. The spin is granted in the
// result callback, while the routine itself handles the cooldown.
platform::Routine GachaponUI::TryShowFreeGachaPlacementAds() {
    platform::IAdService& service = platform::Services::ads();
    platform::Weak<GachaponUI> self(this);
    if (!service.IsReady(platform::IAdService::kFreeGacha)) {
        LogFreeGachaAdStatus(AdStatus::LoadFailed);
        ShowPopup(LangID::LABEL_GENERAL_ADS_NOT_AVAILABLE, [self] {
            if (GachaponUI* screen = self.get()) screen->ActiveSwipeInput();
        });
        if (Active(m_refs.timerCountdownAdsGO)) CancelFreeSpinCountdown();
        co_return;
    }
    LogFreeGachaAdStatus(AdStatus::LoadSuccess);
    service.Show(platform::IAdService::kFreeGacha, [self](platform::ShowResult result) {
        GachaponUI* me = self.get();
        if (!me) return;
        if (result == platform::ShowResult::Failed) {
            me->ShowPopup(LangID::LABEL_GENERAL_CONNECTION_ERROR, [self] {
                if (GachaponUI* screen = self.get()) screen->ActiveSwipeInput();
            });
            LogFreeGachaAdStatus(AdStatus::ShowFailed);
        } else if (result == platform::ShowResult::Skipped) {
            LogFreeGachaAdStatus(AdStatus::ShowSkipped);
            me->SetCanSwiped(true);
        } else {
            me->GachaCoinSuccess();
            LogFreeGachaAdStatus(AdStatus::ShowSuccess);
        }
        // Reached for failed, skipped and finished shows alike, so the blocker doesn't outlive the
        // ad whatever the result was.
        if (me->m_uiManager) me->m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    });
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
    // Here the cooldown hangs on the service reporting a rewarded show, not on a fixed delay as in
    // the mediated path.
    co_await platform::WaitUntil([&service] { return service.lastShowRewarded(); });
    if (m_lootBoxManager) m_lootBoxManager->OnStartCountdownGachaAds();
    StartFreeSpinCountdown();
    ShowFreeSpinCountdown(true);
    SetInteractable(m_refs.rightActionButtonCoin, false);
}

void GachaponUI::HandleFreeGachaVideoCompleted() {
    GachaCoinSuccess();
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
}

void GachaponUI::HandleFreeGachaVideoSkipped() {
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    // No spin; switching machines is allowed again.
    SetCanSwiped(true);
}

// Both ad sources end here on success. It prepares a coin machine spin much as OnBuyGacha does,
// raising the same event with the cost type "coin", but the cost is 0 and neither price nor
// balance is checked. The cost fields are set before the event because its handlers receive this
// screen and may read them.
void GachaponUI::GachaCoinSuccess() {
    if (!m_mainGameManager) return;
    m_mainGameManager->PlayUISound("UI/screen_gachapool_coin_insert");
    costType = "coin";
    costValue = 0;
    SetActive(m_refs.swipePanel, true);
    if (m_refs.gachaShopBackground)
        m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(2.0f, 2.0f, 1.0f));
    Extensions::TryExecute(OnPrepareGachapoolWithCoinEventHandler, this);
    DisableGachaUI();
    CustomEvent("ads_gacha");
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventAdsRewarded("gacha_normal_spin");
}

void GachaponUI::ShowFreeSpinCountdown(bool shown) {
    // The count-down takes the Free caption's place on the button.
    SetActive(m_refs.timerCountdownAdsGO, shown);
    SetActive(m_refs.freeText, !shown);
}

void GachaponUI::StartFreeSpinCountdown() {
    if (!gameObject().activeInHierarchy()) return;
    // An earlier countdown is stopped first; otherwise two routines would write to the same label.
    if (m_freeSpinCountdown.IsRunning()) StopRoutine(m_freeSpinCountdown);
    m_freeSpinCountdown = StartRoutine(SetCountdownGachaAds());
}

// Ticks the label once a second until the cooldown is over, then resets the manager's countdown
// and frees the button. If the cooldown were 600 seconds, with a saved start of 1000 and a current
// time of 1200, the first label would stand for 400 seconds.
platform::Routine GachaponUI::SetCountdownGachaAds() {
    if (!m_lootBoxManager) co_return;
    // The clock is read once and then advanced by one per tick, so the label drops by exactly one
    // second at each step.
    std::int64_t now = LootBoxManager::NowWholeSeconds();
    const std::int64_t start = m_lootBoxManager->GetCountdownGachaAdsSavedTime();
    for (;;) {
        const std::int64_t remaining = start + kFreeSpinCooldownSeconds - now;
        // A cooldown that ran out while the screen was closed is caught on the first pass, so the
        // button comes back without a wait.
        if (remaining <= 0) {
            m_lootBoxManager->ResetCountdownGachaAds();
            SetInteractable(m_refs.rightActionButtonCoin, true);
            ShowFreeSpinCountdown(false);
            co_return;
        }
        // The cap affects the label alone: with 10000 seconds remaining it shows 9000, while the
        // loop still counts the full time.
        SetText(m_refs.timerCountdownAdsText, FormatMinutes(static_cast<double>(std::min<std::int64_t>(remaining, 9000))));
        ++now;
        co_await platform::WaitForSeconds(1.0);
    }
}

}  // namespace pimo
