// The gacha screen's REFILL ALL, the refill count-down and the gacha coin jar.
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

// --- refill and the coin jar ---

std::string GachaponUI::FormatClock(double seconds) {
    // A negative time counts as zero and fractions are dropped: 3725.9 seconds gives 1 hour, 62 %
    // 60 = 2 minutes and 5 seconds, so "01:02:05". Hours wrap at 24, which makes a full day,
    // 86400, read "00:00:00".
    const double r = std::max(0.0, seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(r / 3600.0) % 24,
                  static_cast<int>(r / 60.0) % 60, static_cast<int>(std::fmod(r, 60.0)));
    return text;
}

// Like FormatClock but with no hours field: 125 seconds gives "02:05", and minutes wrap at 60, so
// 3600 gives "00:00".
std::string GachaponUI::FormatMinutes(double seconds) {
    const double r = std::max(0.0, seconds);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(r / 60.0) % 60,
                  static_cast<int>(std::fmod(r, 60.0)));
    return text;
}

// Each label takes its price from that machine's list, at the row picked by the session's count
// for that machine. ShakeIt looks up the charge with the same list and count, so a change to the
// lookup has to be made in both places.
void GachaponUI::SetShakeItPrice() {
    if (!m_lootBoxManager || !m_mainGameManager) return;
    SetText(m_refs.gachaShakeCoinPriceText,
            std::to_string(GachaTables::PriceAt(m_lootBoxManager->GetGachaCoinShakePriceList().rows,
                                                session().GachaNormalCount())) +
                " <sprite=1>");
    SetText(m_refs.gachaShakePremiumPriceText,
            std::to_string(GachaTables::PriceAt(m_lootBoxManager->GetGachaPremiumShakePriceList().rows,
                                                session().GachaPremiumCount())) +
                " <sprite=0>");
}

void GachaponUI::ShakeItCoinPressed() { ShakeIt(true); }

void GachaponUI::ShakeItPremiumPressed() { ShakeIt(false); }

// Buys a refill in three steps: the server time check, the price and balance check, then the
// deduction. Each reply arrives later, when the screen may already be gone, so the handlers hold a
// weak handle and test it before touching any member.
void GachaponUI::ShakeIt(bool coin) {
    PlayPopSound();
    SetCanSwiped(true);
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, true,
        [self, coin](const Value&) {
            GachaponUI* me = self.get();
            CurrencyServerManager* wallet = Wallet();
            if (!me || !wallet || !me->m_lootBoxManager) return;
            // The price is worked out when the time check answers, not when the button is pressed,
            // so it follows the count as it stands just before the charge.
            const int price =
                coin ? GachaTables::PriceAt(me->m_lootBoxManager->GetGachaCoinShakePriceList().rows,
                                            me->session().GachaNormalCount())
                     : GachaTables::PriceAt(me->m_lootBoxManager->GetGachaPremiumShakePriceList().rows,
                                            me->session().GachaPremiumCount());
            // With no price for this count, nothing is charged and nothing is refilled.
            if (price == GachaTables::kNoPrice) return;
            // A balance equal to the price is enough: 100 coins pay a price of 100, while 99 open
            // the popup for the missing currency and end the purchase.
            if ((coin ? wallet->coin() : wallet->diamond()) < price) {
                if (me->m_uiManager) {
                    if (coin)
                        me->m_uiManager->ShowPopUpNeedMoreCoin();
                    else
                        me->m_uiManager->ShowPopupNeedMoreDiamond();
                }
                return;
            }
            // costType outlives the purchase: the knob's hold handler, EnableGachaUI and the
            // double reward request read it to tell the machines apart. They compare it with
            // "coin" and treat any other value as the premium machine.
            me->costType = coin ? "coin" : "premium";
            me->costValue = price;
            // Both buttons go before the deduction is sent, so they do not invite another purchase
            // while the answer is pending.
            SetActive(me->m_refs.gachaBoxShakeItCoinButton, false);
            SetActive(me->m_refs.gachaBoxShakeItPremiumButton, false);
            // The machines refill only once the server has taken the price.
            auto refill = [self, coin, price](const Value&) {
                GachaponUI* screen = self.get();
                if (!screen) return;
                // The old refill count-down has to end here, because it was measured from the
                // previous refill. StartRefillCountdown then begins one from the refill made on
                // the next line.
                screen->StopAllRoutines();
                if (screen->m_lootBoxManager) screen->m_lootBoxManager->GachaBallRefilled();
                Extensions::TryExecute(gachaBallRefill, screen);
                if (screen->gameObject().activeInHierarchy()) screen->StartRefillCountdown();
                SpendEvent("gacha_refill", coin ? "coin" : "diamond", price);
            };
            auto failed = [self](const Value&) {
                GachaponUI* screen = self.get();
                // A hidden screen or the locked view is left alone. Otherwise the controls are set
                // again for the machine in view: a scroll position of 0.4 gives 0, the coin
                // machine, and 0.5 or more gives 1, the premium one.
                if (!screen || !screen->gameObject().activeInHierarchy() || screen->m_disableGachaUI) return;
                const float p = screen->m_refs.gachaBoxScrollRect
                                    ? screen->m_refs.gachaBoxScrollRect->horizontalNormalizedPosition()
                                    : 0.0f;
                screen->UpdateGachaponUI(p >= 0.5f ? 1.0f : 0.0f);
            };
            if (coin)
                wallet->DecreaseCoin(price, "reward", "GachaPool", refill, true, true, failed, true);
            else
                wallet->DecreaseDiamond(price, "reward", "GachaPool", refill, false, failed);
        },
        [self](const Value&) {
            if (GachaponUI* me = self.get()) me->OnConnectionError();
        },
        5);
}

// Gives swiping back after a failed time check. GachaCoinCollectButton depends on this, since it
// turns swiping off before the check.
void GachaponUI::OnConnectionError() { SetCanSwiped(true); }

// Replaces a running count-down, so that two of them never write the same label in turn.
void GachaponUI::StartRefillCountdown() {
    if (m_refillCountdown.IsRunning()) StopRoutine(m_refillCountdown);
    m_refillCountdown = StartRoutine(SetGachaBallTimerUntilNextRefill());
}

// Shows the time to the next free refill, makes the refill when it runs out, and then starts
// itself again.
platform::Routine GachaponUI::SetGachaBallTimerUntilNextRefill() {
    if (!m_lootBoxManager) co_return;
    // Despite the method's name, the result is used as the seconds already passed: it is
    // subtracted from kRefillSeconds to get the time left.
    double elapsed = m_lootBoxManager->GetTimeUntilNextRefillBall();
    // The first run for a session without this flag sets elapsed one second past the limit. The
    // time left is then -1, so the loop ends at once and the player gets a refill without waiting.
    // Saving the flag keeps this from happening on each opening.
    if (!session().GachaRefillNew()) {
        elapsed = LootBoxManager::kRefillSeconds + 1.0;
        session().SetGachaRefillNew(true);
        m_mainGameManager->SaveSession();
    }
    for (;;) {
        const double remaining = LootBoxManager::kRefillSeconds - elapsed;
        if (remaining <= 0.0) break;
        SetText(m_refs.timerUntilNextBallRefillText, Text(LangID::LABEL_GACHAPOOL_REFILL_TIMER) + " \n" + FormatClock(remaining));
        // The clock is read once, before the loop, and each wait then adds one second. Starting 2
        // seconds below kRefillSeconds shows "00:00:02" and "00:00:01", and the third pass leaves
        // the loop at 0.
        elapsed += 1.0;
        co_await platform::WaitForSeconds(1.0);
    }
    // A count-down that ends during the locked view holds the refill back until EnableGachaUI
    // clears the flag, so the balls do not change in the middle of a spin.
    co_await platform::WaitUntil([this] { return !m_disableGachaUI; });
    m_lootBoxManager->GachaBallRefilled();
    Extensions::TryExecute(gachaBallRefill, this);
    // The next count-down starts from the refill just made.
    m_refillCountdown = StartRoutine(SetGachaBallTimerUntilNextRefill());
}

void GachaponUI::SetCoinCollectorUI() {
    if (!m_mainGameManager) return;
    SetText(m_refs.gachaCoinJarLevelText, Text(LangID::LABEL_GENERAL_LEVEL) + " " +
                                              std::to_string(GachaTables::ClampJarLevel(session().CoinCollectorLevel())));
}

// Runs on OnGachaCoinCollectorStart. A hidden screen starts no routine, and a count-down already
// running is replaced.
void GachaponUI::StartGachaCoin() {
    if (!gameObject().activeInHierarchy()) return;
    if (m_jarCountdown.IsRunning()) StopRoutine(m_jarCountdown);
    m_jarCountdown = StartRoutine(SetCoinCollectorTimer());
}

// Keeps the collect button off while the jar fills and turns it on at the end. The early exits for
// a missing manager or jar row come after the button was disabled, so nothing can be collected in
// those cases.
platform::Routine GachaponUI::SetCoinCollectorTimer() {
    SetActive(m_refs.gachaCoinCollectButtonDimmer, true);
    // Nothing to collect while the jar fills.
    SetInteractable(m_refs.gachaCoinCollectButton, false);
    if (!m_lootBoxManager) co_return;
    // The time is read once and then advanced by one for each wait. Start time and jar row are
    // also read once, so a new level or a collected jar needs a new routine.
    std::int64_t now = LootBoxManager::NowWholeSeconds();
    const std::int64_t start = m_lootBoxManager->GetCoinCollectorSavedTime();
    const std::optional<GachaCoinJar> row =
        GachaTables::JarRow(m_lootBoxManager->GetGachaCoinJarList().rows, session().CoinCollectorLevel());
    if (!row) {
        platform::Log::Warning("Gacha: no coin jar row for level " + std::to_string(session().CoinCollectorLevel()));
        co_return;
    }
    const double needed = row->time_needed;
    for (;;) {
        // With needed at 600 and 590 seconds passed, 10 remain, the label shows "00:00:10" and the
        // slider stands at about 0.98.
        const double remaining = needed - static_cast<double>(now - start);
        if (remaining <= 0.0) break;
        // The cap affects the label alone: with 10000 seconds left it shows "02:30:00", which is
        // 9000 seconds, and stands still until less than that remains. The slider uses the
        // uncapped time.
        SetText(m_refs.gachaCoinCollectorTimerText, FormatClock(std::min(remaining, 9000.0)));
        // needed can be 0 here if the saved start lies ahead of the clock, which makes remaining
        // positive; the test avoids dividing by it.
        if (m_refs.gachaCoinCollectorTimerSlider && needed > 0.0)
            m_refs.gachaCoinCollectorTimerSlider->SetValueWithoutNotify(static_cast<float>((now - start) / needed));
        ++now;
        co_await platform::WaitForSeconds(1.0);
    }
    SetText(m_refs.gachaCoinCollectorTimerText, "00:00:00");
    if (m_refs.gachaCoinCollectorTimerSlider) m_refs.gachaCoinCollectorTimerSlider->SetValueWithoutNotify(1.0f);
    SetInteractable(m_refs.gachaCoinCollectButton, true);
    SetActive(m_refs.gachaCoinCollectButtonDimmer, false);
}

void GachaponUI::GachaCoinCollectButton() {
    // Collectable only once the jar is full.
    if (!m_refs.gachaCoinCollectButton || !m_refs.gachaCoinCollectButton->interactable()) return;
    // The interactable state checked above doubles as the "jar is full" flag, since
    // SetCoinCollectorTimer sets it when the time has run out.
    PlayPopSound();
    // Swiping stays off while the server is asked. The grant's success and failure handlers and
    // OnConnectionError turn it on again.
    SetCanSwiped(false);
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, true,
        [self](const Value&) {
            GachaponUI* me = self.get();
            CurrencyServerManager* wallet = Wallet();
            if (!me || !wallet) return;
            me->m_mainGameManager->PlayUISound("stage_general_gacha_coins");
            // Disabled before the grant is requested, so the same full jar cannot be collected
            // twice while the answer is pending. The failure handler below enables it again.
            SetInteractable(me->m_refs.gachaCoinCollectButton, false);
            wallet->IncreaseGachaCoin(
                1, "reward", "Gacha Collect",
                [self](const Value&) {
                    GachaponUI* screen = self.get();
                    if (!screen) return;
                    if (PopupSuccess* popup =
                            screen->m_uiManager ? screen->m_uiManager->GetUI<PopupSuccess>(Paths::UI_POPUP_SUCCESS)
                                                : nullptr) {
                        std::string message = screen->Text(LangID::LABEL_GACHAPOOL_GET_GACHA_COIN);
                        // The "1" put in place of "{0}" has to match the amount passed to
                        // IncreaseGachaCoin above. A text without the placeholder is shown as it
                        // is.
                        if (const auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, "1");
                        popup->SetMessageText(message);
                        popup->Show();
                    }
                    if (screen->m_lootBoxManager) {
                        // The reset comes before the start, because a new count-down reads the
                        // saved start time once, as it begins.
                        screen->m_lootBoxManager->ResetCoinCollector();
                        screen->m_lootBoxManager->OnStartCoinCollector();
                    }
                    screen->SetCanSwiped(true);
                    CustomEvent("gc_collect_coin_jar");
                },
                false,
                [self](const Value&) {
                    GachaponUI* screen = self.get();
                    if (!screen) return;
                    // The jar stays full.
                    SetInteractable(screen->m_refs.gachaCoinCollectButton, true);
                    screen->SetCanSwiped(true);
                });
        },
        [self](const Value&) {
            if (GachaponUI* me = self.get()) me->OnConnectionError();
        },
        5);
}

// The upgrade screen opens over this one with swiping off; its backBtnClicked event turns swiping
// on again through ActiveSwipeInput.
void GachaponUI::GachaCoinCollectorUpgradeButton() {
    PlayPopSound();
    SetCanSwiped(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_COINCOLLECTOR);
}

void GachaponUI::UpdateCoinCollectorAfterUpgrade() {
    if (UIParticleSystem* particles = m_uiManager ? m_uiManager->GetUI<UIParticleSystem>(Paths::UI_PARTICLE) : nullptr;
        particles && m_refs.gachaCoinCollectIcon) {
        // The burst is placed at the icon's centre: an icon at x 100 with width 40 gives 120.
        const platform::UiRect r = m_refs.gachaCoinCollectIcon->screenRect();
        particles->ShowParticle(UIPID::MagicBuff, Vector2(r.x + r.width / 2.0f, r.y + r.height / 2.0f));
    }
    // The running count-down still holds the time_needed of the old level, so it is stopped before
    // the collector starts again.
    if (m_jarCountdown.IsRunning()) StopRoutine(m_jarCountdown);
    if (m_lootBoxManager) m_lootBoxManager->OnStartCoinCollector();
    SetCoinCollectorUI();
}

}  // namespace pimo
