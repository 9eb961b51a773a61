// The gacha screen's prices, the spin purchase, the knob and the hold.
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

// --- prices and purchase ---

void GachaponUI::UpdateGachaponUI(float target) {
    // The target is compared exactly: 0 is the coin machine and 1 the premium one. Anything else,
    // such as 0.5 halfway through a swipe, takes the last branch and hides the buttons, the refill
    // timer and the arrows.
    if (target == 0.0f) {
        // This call decides which buttons are visible; the price update after it sets their text
        // and whether they can be pressed.
        ShowGachaCoinButton();
        UpdateGachaCoinPrice();
        SetShakeItPrice();
        SetActive(m_refs.timerUntilNextBallRefillGO, true);
        SetActive(m_refs.arrowInstructionRight, true);
        ScreenEvent("screen_gachapool_free");
        CustomEvent("Visit_Gacha_Free");
    } else if (target == 1.0f) {
        ShowGachaPremiumButton();
        UpdateGachaPremiumPrice();
        SetShakeItPrice();
        SetActive(m_refs.timerUntilNextBallRefillGO, true);
        SetActive(m_refs.arrowInstructionLeft, true);
        ScreenEvent("screen_gachapool_premium");
        CustomEvent("Visit_Gacha_Premium");
    } else {
        HideGachaButton();
        SetActive(m_refs.timerUntilNextBallRefillGO, false);
        SetActive(m_refs.arrowInstructionRight, false);
        SetActive(m_refs.arrowInstructionLeft, false);
    }
}

void GachaponUI::UpdateGachaCoinPrice() {
    if (!m_lootBoxManager || !m_mainGameManager) return;
    // The price depends on how far the player has got in the current machine: the session's count
    // selects the entry, and kNoPrice means nothing is left to sell.
    const int price = GachaTables::PriceAt(m_lootBoxManager->GetGachaPriceNormalList().rows, session().GachaNormalCount());
    if (price == GachaTables::kNoPrice) {
        SetText(m_refs.leftActionTextCoin, Text(LangID::LABEL_GACHAPOOL_OUT_OF_STOCK));
        SetInteractable(m_refs.leftActionButtonCoin, false);
        // An empty machine blocks the free spin too, not only the paid one.
        SetInteractable(m_refs.rightActionButtonCoin, false);
    } else {
        SetText(m_refs.leftActionTextCoin, std::to_string(price) + " <sprite=1>");
        // Only the paid button is switched back on. The free-spin button is left alone because its
        // countdown owns that flag, and enabling it here would cut the cooldown short.
        SetInteractable(m_refs.leftActionButtonCoin, true);
    }
}

void GachaponUI::UpdateGachaPremiumPrice() {
    if (!m_lootBoxManager || !m_mainGameManager) return;
    const int price =
        GachaTables::PriceAt(m_lootBoxManager->GetGachaPricePremiumList().rows, session().GachaPremiumCount());
    if (price == GachaTables::kNoPrice) {
        SetText(m_refs.leftActionTextPremium, Text(LangID::LABEL_GACHAPOOL_OUT_OF_STOCK));
        SetText(m_refs.rightActionTextPremium, Text(LangID::LABEL_GACHAPOOL_OUT_OF_STOCK));
        SetInteractable(m_refs.leftActionButtonPremium, false);
        SetInteractable(m_refs.rightActionButtonPremium, false);
    } else {
        // Both buttons carry the same number and differ only in the currency icon, since one price
        // list serves both ways of paying.
        SetText(m_refs.leftActionTextPremium, std::to_string(price) + " <sprite=0>");
        SetText(m_refs.rightActionTextPremium, std::to_string(price) + " <sprite=66>");
        SetInteractable(m_refs.leftActionButtonPremium, true);
        SetInteractable(m_refs.rightActionButtonPremium, true);
    }
}

namespace {
// The premium REFILL ALL: hidden without a price; shown while the coin machine's count is 30.
void PremiumRefillButton(platform::Button* button, int premiumPrice, int normalCount) {
    if (premiumPrice == GachaTables::kNoPrice) {
        SetActive(button, false);
        return;
    }
    if (normalCount == GachaTables::kBallsPerMachine) {
        SetActive(button, true);
        // Sent when the button is shown, not when a refill is bought; the value is a constant 1,
        // not the price.
        SpendEvent("gacha_refill_active", "premium", 1);
    }
}
}  // namespace

// The coin refill is offered whenever the shake price list has a price for the current count. The
// premium refill can appear on this page as well, and PremiumRefillButton decides that from both
// machines' counts.
void GachaponUI::ShowGachaCoinButton() {
    SetActive(m_refs.leftActionButtonCoin, true);
    SetActive(m_refs.rightActionButtonCoin, true);
    SetActive(m_refs.leftActionButtonPremium, false);
    SetActive(m_refs.rightActionButtonPremium, false);
    if (!m_lootBoxManager || !m_mainGameManager) return;
    const int normal = session().GachaNormalCount();
    if (GachaTables::PriceAt(m_lootBoxManager->GetGachaCoinShakePriceList().rows, normal) == GachaTables::kNoPrice) {
        SetActive(m_refs.gachaBoxShakeItCoinButton, false);
    } else {
        SetActive(m_refs.gachaBoxShakeItCoinButton, true);
        SpendEvent("gacha_refill_active", "coin", 1);
    }
    PremiumRefillButton(m_refs.gachaBoxShakeItPremiumButton,
                        GachaTables::PriceAt(m_lootBoxManager->GetGachaPremiumShakePriceList().rows,
                                             session().GachaPremiumCount()),
                        normal);
}

void GachaponUI::ShowGachaPremiumButton() {
    SetActive(m_refs.leftActionButtonCoin, false);
    SetActive(m_refs.rightActionButtonCoin, false);
    SetActive(m_refs.leftActionButtonPremium, true);
    SetActive(m_refs.rightActionButtonPremium, true);
    // Done ahead of the manager check, so the coin refill is hidden on the premium page even when
    // the check returns early.
    SetActive(m_refs.gachaBoxShakeItCoinButton, false);
    if (!m_lootBoxManager || !m_mainGameManager) return;
    PremiumRefillButton(m_refs.gachaBoxShakeItPremiumButton,
                        GachaTables::PriceAt(m_lootBoxManager->GetGachaPremiumShakePriceList().rows,
                                             session().GachaPremiumCount()),
                        session().GachaNormalCount());
    SetActive(m_refs.gachaBoxShakeItCoinButton, false);
}

void GachaponUI::HideGachaButton() {
    for (platform::Button* button :
         {m_refs.leftActionButtonCoin, m_refs.rightActionButtonCoin, m_refs.leftActionButtonPremium,
          m_refs.rightActionButtonPremium, m_refs.gachaBoxShakeItCoinButton, m_refs.gachaBoxShakeItPremiumButton})
        SetActive(button, false);
}

void GachaponUI::PrepareGachapoolWithCoin() {
    PlayPopSound();
    // Switching is locked before the checks, so the machine can't change under a purchase in
    // progress. With nothing to sell no spin follows, and the lock is released again.
    SetCanSwiped(false);
    CurrencyServerManager* wallet = Wallet();
    if (!wallet || !m_lootBoxManager) return;
    // The price is looked up again at the tap instead of being taken from the label, so it matches
    // the count at this moment.
    const int price = GachaTables::PriceAt(m_lootBoxManager->GetGachaPriceNormalList().rows, session().GachaNormalCount());
    if (price == GachaTables::kNoPrice) {
        SetCanSwiped(true);
        return;
    }
    // The grant takes the cost from the confirmed coins, so they must cover it.
    if (wallet->coin() < price) {
        // A balance equal to the price is enough: at a price of 300, 299 coins open the popup and
        // 300 go on to the spin.
        if (m_uiManager) m_uiManager->ShowPopUpNeedMoreCoin();
        return;
    }
    m_mainGameManager->PlayUISound("UI/screen_gachapool_coin_insert");
    OnBuyGacha("coin", price, true);
}

void GachaponUI::PrepareGachapoolWithDiamond() { BuyPremium(true); }

void GachaponUI::PrepareGachapoolWithGachaCoin() { BuyPremium(false); }

// Shared path for the two premium currencies. The price is the same and only the balance compared
// with it differs: at a price of 5, a player with 4 diamonds and 5 gacha coins gets the diamond
// popup when paying with diamonds, but a spin when paying with gacha coins.
void GachaponUI::BuyPremium(bool withDiamonds) {
    PlayPopSound();
    SetCanSwiped(false);
    CurrencyServerManager* wallet = Wallet();
    if (!wallet || !m_lootBoxManager) return;
    const int price =
        GachaTables::PriceAt(m_lootBoxManager->GetGachaPricePremiumList().rows, session().GachaPremiumCount());
    if (price == GachaTables::kNoPrice) {
        SetCanSwiped(true);
        return;
    }
    const int balance = withDiamonds ? wallet->diamond() : wallet->gachaCoin();
    if (balance < price) {
        if (m_uiManager) {
            if (withDiamonds)
                m_uiManager->ShowPopupNeedMoreDiamond();
            else
                m_uiManager->ShowPopupNeedMoreGachaCoin();
        }
        return;
    }
    m_mainGameManager->PlayUISound("UI/screen_gachapool_coin_insert");
    // The type string is what tells the two payments apart later on, as both raise the same
    // premium event with the same price.
    OnBuyGacha(withDiamonds ? "premium" : "premium2", price, false);
}

// Sets up a spin that has passed its checks. No balance is changed here: the method records the
// cost type and value, readies the swipe panel and raises the event of the chosen machine. The
// cost has to be recorded before the event, since the handlers are given this screen.
void GachaponUI::OnBuyGacha(const char* type, int price, bool coinMachine) {
    DisableGachaUI();
    costType = type;
    costValue = price;
    // KnobSwiped ignores input unless this panel is active, so without this step the knob could
    // not be turned.
    SetActive(m_refs.swipePanel, true);
    if (m_refs.gachaShopBackground)
        m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(2.0f, 2.0f, 1.0f));
    Extensions::TryExecute(coinMachine ? OnPrepareGachapoolWithCoinEventHandler
                                       : OnPrepareGachapoolWithPremiumEventHandler,
                           this);
}

void GachaponUI::KnobSwiped() {
    // A swipe counts only while the gacha UI is disabled for a spin and the panel is still waiting
    // for it.
    if (!m_disableGachaUI || !Active(m_refs.swipePanel)) return;
    // The panel goes down before the event is raised, so a second swipe in the same spin fails the
    // check above and the event fires once.
    SetActive(m_refs.swipePanel, false);
    Extensions::TryExecute(OnKnobSwiped, this);
}

// Starts the coin machine's shake through its event, then hides the instruction and the zoom's
// back button. TurnShakeCoinOff only raises its own event and doesn't bring those two back.
void GachaponUI::TurnShakeCoinOn() {
    Extensions::TryExecute(turnOnShakeCoin, this);
    SetActive(m_refs.shakeInstruction, false);
    SetActive(m_refs.backButtonZoom, false);
    CustomEvent("gc_shake_coin");
}

void GachaponUI::TurnShakePremiumOn() {
    Extensions::TryExecute(turnOnShakePremium, this);
    SetActive(m_refs.shakeInstruction, false);
    SetActive(m_refs.backButtonZoom, false);
    CustomEvent("gc_shake_premium");
}

void GachaponUI::TurnShakeCoinOff() { Extensions::TryExecute(turnOffShakeCoin, this); }

// As with the coin machine, the instruction and back button hidden by TurnShakePremiumOn stay
// hidden as far as this method goes.
void GachaponUI::TurnShakePremiumOff() { Extensions::TryExecute(turnOffShakePremium, this); }

}  // namespace pimo
