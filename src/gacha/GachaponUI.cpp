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

namespace pimo {

using platform::GameObject;
using platform::Vector2;
using Value = platform::json::JsonValue;

namespace {

constexpr const char* kFreeGachaAosUnit = "pimo-free-gacha-aos";
constexpr const char* kFreeGachaIosUnit = "pimo-free-gacha-ios";
constexpr std::string_view kIconsAtlas = "Images/Packed/ui_icons";
constexpr std::string_view kGeneralAtlas = "Images/Packed/ui_general";

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class C>
void SetActive(C* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
template <class C>
bool Active(const C* component) {
    return component && component->gameObject().activeSelf();
}
bool Active(const GameObject* object) { return object && object->activeSelf(); }
void SetText(platform::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetInteractable(platform::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}
void Play(platform::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state, 0, 0.0f);
}
CurrencyServerManager* Wallet() { return CurrencyServerManager::instance(); }
void CustomEvent(std::string_view name) { platform::Services::engineAnalytics().CustomEvent(name); }
void ScreenEvent(std::string_view name) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(name);
}
void SpendEvent(std::string_view item, std::string_view currency, int value) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency(item, currency, value);
}
void LogFreeGachaAdStatus(AdStatus status) {
    AdLogger::Log(status, AdProvider::EngineAds, AdReference::FreeGacha, "");
}
void LogDoubleGachaAdStatus(AdStatus status) {
    AdLogger::Log(status, AdProvider::EngineAds, AdReference::DoubleGacha, "");
}

}  // namespace

// --- binding ---

PlayerSession& GachaponUI::session() const { return m_mainGameManager->playerSession(); }

std::string GachaponUI::Text(std::string_view key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string(key);
}

void GachaponUI::Awake() {
    // Screens that open the gacha screen on its premium machine find this by name.
    RegisterMethod("StartPremium", [this] { StartPremium(); });
}

void GachaponUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_lootBoxManager = m_mainGameManager ? m_mainGameManager->lootBoxManager() : nullptr;
    ResetEventHandler();
    platform::Weak<GachaponUI> self(this);
    auto call = [self](void (GachaponUI::*method)()) {
        return [self, method](auto&&...) {
            if (GachaponUI* me = self.get()) (me->*method)();
        };
    };
    m_subscriptions.push_back(LootBoxManager::onGachaBallOpened.Subscribe(
        [self](int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l, int coin,
               int premium, int premium2) {
            if (GachaponUI* me = self.get())
                me->UpdateGachaRewardUI(a, b, c, d, e, f, g, h, i, j, k, l, coin, premium, premium2);
        }));
    m_subscriptions.push_back(LootBoxManager::OnBallRefill.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) {
            me->UpdateGachaCoinPrice();
            me->UpdateGachaPremiumPrice();
        }
    }));
    m_subscriptions.push_back(LootBoxManager::OnGachaCoinCollectorStart.Subscribe(call(&GachaponUI::StartGachaCoin)));
    m_subscriptions.push_back(PopupNeedMoreCoin::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopupNeedMoreDiamond::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopUpNeedMoreGachaCoin::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopupSuccess::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(CoinCollectorUpgradeUI::backBtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(InventoryUI::backBtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(GachaponUI3D::onStartKnobSwipedSequence.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) SetActive(me->m_refs.backButtonZoom, false);
    }));
    m_subscriptions.push_back(GachaponUI3D::onShowGachaReward.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) me->m_onRewardEnable = true;
    }));
    m_subscriptions.push_back(GachaponUI3D::onRewardActiveSkipFeature.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) SetActive(me->m_refs.rewardSkipPanel, true);
    }));
    // The shaken balls have settled: the knob still waits, and the way back shows again.
    m_subscriptions.push_back(GachaponUI3D::onShakeDone.Subscribe([self](const void*) {
        GachaponUI* me = self.get();
        if (!me || !Active(me->m_refs.swipePanel)) return;
        SetActive(me->m_refs.backButtonZoom, true);
        SetActive(me->m_refs.shakeInstruction, true);
    }));
    m_subscriptions.push_back(GachaponUI3D::onResultProcessGachaFailed.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) {
            SetActive(me->m_refs.swipePanel, true);
            SetActive(me->m_refs.backButtonZoom, true);
        }
    }));
}

void GachaponUI::ResetEventHandler() { m_subscriptions.clear(); }

void GachaponUI::OnDestroy() { ResetEventHandler(); }

void GachaponUI::WireButtons() {
    if (m_wired) return;
    m_wired = true;
    platform::Weak<GachaponUI> self(this);
    auto wire = [self](platform::Button* button, void (GachaponUI::*method)()) {
        if (!button) return;
        button->onClick().AddListener([self, method] {
            if (GachaponUI* me = self.get()) (me->*method)();
        });
    };
    auto buttonOf = [](GameObject* object) { return object ? object->GetComponent<platform::Button>() : nullptr; };
    wire(m_refs.backButton, &GachaponUI::BackButton);
    wire(m_refs.backButtonZoom, &GachaponUI::BackButtonZoomFunction);
    wire(buttonOf(m_refs.arrowInstructionLeft), &GachaponUI::OnLeftButtonClicked);
    wire(buttonOf(m_refs.arrowInstructionRight), &GachaponUI::OnRightButtonClicked);
    wire(m_refs.leftActionButtonCoin, &GachaponUI::PrepareGachapoolWithCoin);
    wire(m_refs.leftActionButtonPremium, &GachaponUI::PrepareGachapoolWithDiamond);
    wire(m_refs.rightActionButtonCoin, &GachaponUI::BuyFreeGachapon);
    wire(m_refs.rightActionButtonPremium, &GachaponUI::PrepareGachapoolWithGachaCoin);
    wire(m_refs.rewardTouchPanel, &GachaponUI::RewardPanelButton);
    wire(m_refs.gachaCoinCollectButton, &GachaponUI::GachaCoinCollectButton);
    wire(m_refs.gachaBoxShakeItCoinButton, &GachaponUI::ShakeItCoinPressed);
    wire(m_refs.gachaBoxShakeItPremiumButton, &GachaponUI::ShakeItPremiumPressed);
    wire(m_refs.doubleRewardButton, &GachaponUI::DoubleGachaReward);
    wire(m_refs.rewardSkipPanel, &GachaponUI::SkipUpdateGachaRewardUISequence);
    wire(m_refs.inventoryButton, &GachaponUI::ShowInventory);
    wire(m_refs.gachaCoinJarUpgradeButton, &GachaponUI::GachaCoinCollectorUpgradeButton);
    if (GachaKnobControl* knob = m_refs.knobControl) {
        knob->knobPoint = [self]() -> std::optional<Vector2> {
            GachaponUI* me = self.get();
            IUI3DManager* ui3D = me && me->m_mainGameManager ? me->m_mainGameManager->ui3DManager() : nullptr;
            GachaponUI3D* machines = ui3D ? ui3D->GetUI<GachaponUI3D>(Paths::UI_GACHAPON_3D) : nullptr;
            return machines ? machines->KnobScreenPoint() : std::nullopt;
        };
        knob->onAngle = [](float degrees) { OnKnobTurned.Raise(degrees); };
        knob->onTurned = [self] {
            if (GachaponUI* me = self.get()) me->KnobSwiped();
        };
        knob->onHold = [self](bool held) {
            GachaponUI* me = self.get();
            if (!me) return;
            const bool coin = me->costType == "coin";
            if (held)
                coin ? me->TurnShakeCoinOn() : me->TurnShakePremiumOn();
            else
                coin ? me->TurnShakeCoinOff() : me->TurnShakePremiumOff();
        };
    }
}

// --- opening and closing ---

void GachaponUI::Show() {
    if (!m_mainGameManager) return;
    // A second Show while open changes nothing: its count-downs already run.
    const bool alreadyOpen = gameObject().activeInHierarchy();
    SecuredConnectionManager::CheckServerTime();
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_MAIN_MENU);
    IUI3DManager* ui3D = m_mainGameManager->ui3DManager();
    if (ui3D) ui3D->ShowUI(Paths::UI_GACHAPON_3D);
    gameObject().SetActive(true);
    WireButtons();
    if (GachaponUI3D* machines = ui3D ? ui3D->GetUI<GachaponUI3D>(Paths::UI_GACHAPON_3D) : nullptr) {
        if (m_refs.gachaRawImage1) m_refs.gachaRawImage1->SetTexture(machines->GetRenderTexture1());
        if (m_refs.gachaRawImage2) m_refs.gachaRawImage2->SetTexture(machines->GetRenderTexture2());
    }
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
        if (CurrencyUI* bar = m_uiManager->GetUI<CurrencyUI>(Paths::UI_CURRENCY)) bar->ShowGachaCoinUI();
    }
    m_mainGameManager->PlayBGM("Sound/BGM/screen_gachapool", true, 1.0f);
    UpdateGachaMachineUI();
    SetCoinCollectorUI();
    if (!alreadyOpen) {
        if (m_lootBoxManager) m_lootBoxManager->OnStartCoinCollector();
        StartRefillCountdown();
        if (Active(m_refs.timerCountdownAdsGO))
            StartFreeSpinCountdown();
        else if (m_lootBoxManager)
            m_lootBoxManager->ResetCountdownGachaAds();
    }
    SetActive(m_refs.rewardSkipPanel, false);
    if (!alreadyOpen) SetActive(m_refs.rewardGlowImage, false);
    SetActive(m_refs.arrowInstructionLeft, false);
    SetActive(m_refs.arrowInstructionRight, true);
    SetActive(m_refs.backButtonZoom, false);
    UpdateGachaponUI(0);
    SetText(m_refs.titleText, Text(LangID::LABEL_GACHAPOOL));
    SetText(m_refs.gachaCoinJarText, Text(LangID::LABEL_GACHAPOOL_GACHA_COIN_JAR));
    SetText(m_refs.shakeCoinText, "REFILL ALL");
    SetText(m_refs.shakePremiumText, "REFILL ALL");
    SetText(m_refs.freeText, Text(LangID::LABEL_GENERAL_FREE));
    SetText(m_refs.youGotText, Text(LangID::LABEL_GACHAPOOL_YOU_GOT));
    SetText(m_refs.tapAnywhereText, Text(LangID::LABEL_GACHAPOOL_TAP_ANYWHERE));
    SetText(m_refs.watchVideoText, Text(LangID::LABEL_GENERAL_WATCH_VIDEO));
    SetText(m_refs.collectText, Text(LangID::LABEL_GENERAL_COLLECT));
    SetText(m_refs.spinHintText, Text(LangID::LABEL_GACHAPOOL_SPIN));
    if (m_refs.shakeInstruction)
        SetText(m_refs.shakeInstruction->GetComponent<platform::Text>(), Text(LangID::LABEL_GACHAPOOL_HOLD));
    SetCanSwiped(true);
    GenerateSpriteList();
    ScreenEvent("screen_gachapool");
}

void GachaponUI::BackButton() {
    if (m_refs.gachaRawImage1) m_refs.gachaRawImage1->SetTexture(nullptr);
    if (m_refs.gachaRawImage2) m_refs.gachaRawImage2->SetTexture(nullptr);
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_close_button");
    SetCanSwiped(false);
    StopAllRoutines();
    if (IUI3DManager* ui3D = m_mainGameManager ? m_mainGameManager->ui3DManager() : nullptr)
        ui3D->HideUI(Paths::UI_GACHAPON_3D);
    if (m_uiManager) {
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    }
    gameObject().SetActive(false);
    CustomEvent("lb_Close");
    ScreenEvent("screen_mainMenu");
}

void GachaponUI::UpdateGachaMachineUI() {
    if (!m_refs.gachaponBoxRect) return;
    const Vector2 size = m_refs.gachaponBoxRect->size();
    if (m_refs.gachaponContentRect) m_refs.gachaponContentRect->SetSizeDelta(Vector2(2.0f * size.x, size.y));
    for (platform::RectTransform* machine : m_refs.gachaponContentRawImage)
        if (machine) machine->SetSizeDelta(size);
    if (m_refs.gachaponContentRawImage[0])
        m_refs.gachaponContentRawImage[0]->SetAnchoredPosition(Vector2(size.x / 2.0f, 0.0f));
    if (m_refs.gachaponContentRawImage[1])
        m_refs.gachaponContentRawImage[1]->SetAnchoredPosition(Vector2(-size.x / 2.0f, 0.0f));
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontalNormalizedPosition(0.0f);
}

// --- switching machines ---

void GachaponUI::OnLeftButtonClicked() {
    if (m_canSwiped && gameObject().activeInHierarchy()) StartRoutine(OnButtonClickedScroll(0.0f));
}

void GachaponUI::OnRightButtonClicked() {
    if (m_canSwiped && gameObject().activeInHierarchy()) StartRoutine(OnButtonClickedScroll(1.0f));
}

float GachaponUI::EaseInOutBack(float start, float end, float value) {
    const float s = 1.70158f * 1.525f;
    end -= start;
    float v = value * 2.0f;
    if (v < 1.0f) return end / 2.0f * (v * v * ((s + 1.0f) * v - s)) + start;
    v -= 2.0f;
    return end / 2.0f * (v * v * ((s + 1.0f) * v + s) + 2.0f) + start;
}

platform::Routine GachaponUI::OnButtonClickedScroll(float target) {
    platform::ScrollRect* scroll = m_refs.gachaBoxScrollRect;
    if (!scroll) co_return;
    const float p = scroll->horizontalNormalizedPosition();
    if ((p <= 0.1f && target != 1.0f) || (p >= 0.9f && target != 0.0f)) co_return;
    SetCanSwiped(false);
    UpdateGachaponUI(2);
    float t = 0.0f;
    const float p0 = p;
    while (t < 1.0f) {
        t += 2.0f * platform::Time::deltaTime();
        scroll->SetHorizontalNormalizedPosition(EaseInOutBack(p0, target, t));
        co_await platform::WaitForEndOfFrame();
    }
    ShowGachaCoinButton();
    UpdateGachaCoinPrice();
    SetShakeItPrice();
    SetActive(m_refs.timerUntilNextBallRefillGO, true);
    SetActive(target == 1.0f ? m_refs.arrowInstructionLeft : m_refs.arrowInstructionRight, true);
    UpdateGachaponUI(target);
    SetCanSwiped(true);
    scroll->SetHorizontalNormalizedPosition(target);
}

void GachaponUI::StartPremium() {
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontalNormalizedPosition(1.0f);
    SetActive(m_refs.arrowInstructionRight, false);
    SetActive(m_refs.arrowInstructionLeft, true);
    UpdateGachaponUI(1);
}

void GachaponUI::Update() {
    TouchInput();
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) SkipUpdateGachaRewardUISequence();
}

void GachaponUI::TouchInput() {
    if (m_disableGachaUI || !m_canSwiped || !m_uiManager) return;
    for (std::string_view path : {Paths::UI_POPUP_NEED_MORE_COIN, Paths::UI_POPUP_NEED_MORE_DIAMOND,
                                  Paths::UI_POPUP_GACHACOIN_INSUFFICIENT, Paths::UI_COINCOLLECTOR, Paths::UI_SHOP}) {
        GameObject* object = IChangeUI::ObjectOf(m_uiManager->FindUI(path));
        if (object && object->activeInHierarchy()) return;
    }
    if (platform::Input::touchCount() == 0) {
        m_state = TouchInputState::None;
        return;
    }
    if (m_state == TouchInputState::Swiped) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (m_state == TouchInputState::None) {
        m_fingerID = touch.fingerId;
        m_initialTouchPosition = touch.position;
        m_state = TouchInputState::Touched;
        return;
    }
    if (touch.fingerId != m_fingerID) {
        m_fingerID = touch.fingerId;
        m_initialTouchPosition = touch.position;
        return;
    }
    if (touch.phase == platform::TouchPhase::Began) {
        m_initialTouchPosition = touch.position;
        return;
    }
    const float dx = std::fabs(touch.position.x - m_initialTouchPosition.x);
    const float dy = std::fabs(touch.position.y - m_initialTouchPosition.y);
    if (!(dx > dy && dx > kMinSwipeDistance)) return;
    const auto& done = session().CompletedTutorials();
    if (std::find(done.begin(), done.end(), "GachaponTutorial") != done.end()) {
        if (touch.position.x > m_initialTouchPosition.x)
            OnLeftButtonClicked();
        else
            OnRightButtonClicked();
    }
    m_state = TouchInputState::Swiped;
}

// --- the locked view ---

void GachaponUI::DisableGachaUI() {
    m_disableGachaUI = true;
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontal(false);
    for (GameObject* object : m_refs.uiToHide) SetActive(object, false);
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_CURRENCY);
    SetActive(m_refs.bigRewardImage, true);
    Play(m_refs.bigRewardAnim, "Hidden");  // until the reveal enlarges it
    SetActive(m_refs.backButtonZoom, true);
}

void GachaponUI::EnableGachaUI() {
    m_disableGachaUI = false;
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontal(true);
    for (GameObject* object : m_refs.uiToHide) SetActive(object, true);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    SetActive(m_refs.swipePanel, false);
    if (m_refs.bigRewardImage) {
        m_refs.bigRewardImage->transform().SetLocalScale(platform::Vector3(0.0f));
        SetActive(m_refs.bigRewardImage, false);
    }
    SetActive(m_refs.rewardDetailPanel, false);
    UpdateGachaponUI(2);
    if (costType == "coin") {
        UpdateGachaponUI(0);
        SetActive(m_refs.arrowInstructionLeft, false);
    } else {
        UpdateGachaponUI(1);
        SetActive(m_refs.arrowInstructionRight, false);
    }
    SetActive(m_refs.backButtonZoom, false);
}

bool GachaponUI::BackButtonZoomShown() const { return Active(m_refs.backButtonZoom); }

void GachaponUI::BackButtonZoomFunction() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_close_button");
    Extensions::TryExecute(onBackButtonZoomPressed, this);
    if (m_refs.gachaShopBackground) m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(1.0f));
    EnableGachaUI();
    SetCanSwiped(true);
}

void GachaponUI::ActiveSwipeInput() { SetCanSwiped(true); }

void GachaponUI::ShowInventory() {
    SetCanSwiped(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_INVENTORY);
}

void GachaponUI::PlayPopSound() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_pop_button");
}

void GachaponUI::ShowPopup(std::string_view messageLangID, std::function<void()> onPositiveClick) {
    Popup* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    if (!popup) return;
    Popup::Action positive;
    if (onPositiveClick) positive = std::move(onPositiveClick);
    if (popup->Initialize(Text(LangID::LABEL_SHOP_SORRY), Text(messageLangID), PopupExpression::Shocked,
                          PopupDimmerBehavior::Positive, false, true, LangID::LABEL_GENERAL_OK, "", positive))
        popup->Show();
}

// --- prices and purchase ---

void GachaponUI::UpdateGachaponUI(float target) {
    if (target == 0.0f) {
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
    const int price = GachaTables::PriceAt(m_lootBoxManager->GetGachaPriceNormalList().rows, session().GachaNormalCount());
    if (price == GachaTables::kNoPrice) {
        SetText(m_refs.leftActionTextCoin, Text(LangID::LABEL_GACHAPOOL_OUT_OF_STOCK));
        SetInteractable(m_refs.leftActionButtonCoin, false);
        SetInteractable(m_refs.rightActionButtonCoin, false);
    } else {
        SetText(m_refs.leftActionTextCoin, std::to_string(price) + " <sprite=1>");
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
        SpendEvent("gacha_refill_active", "premium", 1);
    }
}
}  // namespace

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
    SetCanSwiped(false);
    CurrencyServerManager* wallet = Wallet();
    if (!wallet || !m_lootBoxManager) return;
    const int price = GachaTables::PriceAt(m_lootBoxManager->GetGachaPriceNormalList().rows, session().GachaNormalCount());
    if (price == GachaTables::kNoPrice) {
        SetCanSwiped(true);
        return;
    }
    // The grant takes the cost from the confirmed coins, so they must cover it.
    if (wallet->coin() < price) {
        if (m_uiManager) m_uiManager->ShowPopUpNeedMoreCoin();
        return;
    }
    m_mainGameManager->PlayUISound("UI/screen_gachapool_coin_insert");
    OnBuyGacha("coin", price, true);
}

void GachaponUI::PrepareGachapoolWithDiamond() { BuyPremium(true); }

void GachaponUI::PrepareGachapoolWithGachaCoin() { BuyPremium(false); }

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
    OnBuyGacha(withDiamonds ? "premium" : "premium2", price, false);
}

void GachaponUI::OnBuyGacha(const char* type, int price, bool coinMachine) {
    DisableGachaUI();
    costType = type;
    costValue = price;
    SetActive(m_refs.swipePanel, true);
    if (m_refs.gachaShopBackground)
        m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(2.0f, 2.0f, 1.0f));
    Extensions::TryExecute(coinMachine ? OnPrepareGachapoolWithCoinEventHandler
                                       : OnPrepareGachapoolWithPremiumEventHandler,
                           this);
}

void GachaponUI::KnobSwiped() {
    if (!m_disableGachaUI || !Active(m_refs.swipePanel)) return;
    SetActive(m_refs.swipePanel, false);
    Extensions::TryExecute(OnKnobSwiped, this);
}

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

void GachaponUI::TurnShakePremiumOff() { Extensions::TryExecute(turnOffShakePremium, this); }

// --- refill and the coin jar ---

std::string GachaponUI::FormatClock(double seconds) {
    const double r = std::max(0.0, seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(r / 3600.0) % 24,
                  static_cast<int>(r / 60.0) % 60, static_cast<int>(std::fmod(r, 60.0)));
    return text;
}

std::string GachaponUI::FormatMinutes(double seconds) {
    const double r = std::max(0.0, seconds);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(r / 60.0) % 60,
                  static_cast<int>(std::fmod(r, 60.0)));
    return text;
}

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
            const int price =
                coin ? GachaTables::PriceAt(me->m_lootBoxManager->GetGachaCoinShakePriceList().rows,
                                            me->session().GachaNormalCount())
                     : GachaTables::PriceAt(me->m_lootBoxManager->GetGachaPremiumShakePriceList().rows,
                                            me->session().GachaPremiumCount());
            if (price == GachaTables::kNoPrice) return;
            if ((coin ? wallet->coin() : wallet->diamond()) < price) {
                if (me->m_uiManager) {
                    if (coin)
                        me->m_uiManager->ShowPopUpNeedMoreCoin();
                    else
                        me->m_uiManager->ShowPopupNeedMoreDiamond();
                }
                return;
            }
            me->costType = coin ? "coin" : "premium";
            me->costValue = price;
            SetActive(me->m_refs.gachaBoxShakeItCoinButton, false);
            SetActive(me->m_refs.gachaBoxShakeItPremiumButton, false);
            // The machines refill only once the server has taken the price.
            auto refill = [self, coin, price](const Value&) {
                GachaponUI* screen = self.get();
                if (!screen) return;
                screen->StopAllRoutines();
                if (screen->m_lootBoxManager) screen->m_lootBoxManager->GachaBallRefilled();
                Extensions::TryExecute(gachaBallRefill, screen);
                if (screen->gameObject().activeInHierarchy()) screen->StartRefillCountdown();
                SpendEvent("gacha_refill", coin ? "coin" : "diamond", price);
            };
            auto failed = [self](const Value&) {
                GachaponUI* screen = self.get();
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

void GachaponUI::OnConnectionError() { SetCanSwiped(true); }

void GachaponUI::StartRefillCountdown() {
    if (m_refillCountdown.IsRunning()) StopRoutine(m_refillCountdown);
    m_refillCountdown = StartRoutine(SetGachaBallTimerUntilNextRefill());
}

platform::Routine GachaponUI::SetGachaBallTimerUntilNextRefill() {
    if (!m_lootBoxManager) co_return;
    double elapsed = m_lootBoxManager->GetTimeUntilNextRefillBall();
    if (!session().GachaRefillNew()) {
        elapsed = LootBoxManager::kRefillSeconds + 1.0;
        session().SetGachaRefillNew(true);
        m_mainGameManager->SaveSession();
    }
    for (;;) {
        const double remaining = LootBoxManager::kRefillSeconds - elapsed;
        if (remaining <= 0.0) break;
        SetText(m_refs.timerUntilNextBallRefillText, Text(LangID::LABEL_GACHAPOOL_REFILL_TIMER) + " \n" + FormatClock(remaining));
        elapsed += 1.0;
        co_await platform::WaitForSeconds(1.0);
    }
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

void GachaponUI::StartGachaCoin() {
    if (!gameObject().activeInHierarchy()) return;
    if (m_jarCountdown.IsRunning()) StopRoutine(m_jarCountdown);
    m_jarCountdown = StartRoutine(SetCoinCollectorTimer());
}

platform::Routine GachaponUI::SetCoinCollectorTimer() {
    SetActive(m_refs.gachaCoinCollectButtonDimmer, true);
    // Nothing to collect while the jar fills.
    SetInteractable(m_refs.gachaCoinCollectButton, false);
    if (!m_lootBoxManager) co_return;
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
        const double remaining = needed - static_cast<double>(now - start);
        if (remaining <= 0.0) break;
        SetText(m_refs.gachaCoinCollectorTimerText, FormatClock(std::min(remaining, 9000.0)));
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
    PlayPopSound();
    SetCanSwiped(false);
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, true,
        [self](const Value&) {
            GachaponUI* me = self.get();
            CurrencyServerManager* wallet = Wallet();
            if (!me || !wallet) return;
            me->m_mainGameManager->PlayUISound("stage_general_gacha_coins");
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
                        if (const auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, "1");
                        popup->SetMessageText(message);
                        popup->Show();
                    }
                    if (screen->m_lootBoxManager) {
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

void GachaponUI::GachaCoinCollectorUpgradeButton() {
    PlayPopSound();
    SetCanSwiped(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_COINCOLLECTOR);
}

void GachaponUI::UpdateCoinCollectorAfterUpgrade() {
    if (UIParticleSystem* particles = m_uiManager ? m_uiManager->GetUI<UIParticleSystem>(Paths::UI_PARTICLE) : nullptr;
        particles && m_refs.gachaCoinCollectIcon) {
        const platform::UiRect r = m_refs.gachaCoinCollectIcon->screenRect();
        particles->ShowParticle(UIPID::MagicBuff, Vector2(r.x + r.width / 2.0f, r.y + r.height / 2.0f));
    }
    if (m_jarCountdown.IsRunning()) StopRoutine(m_jarCountdown);
    if (m_lootBoxManager) m_lootBoxManager->OnStartCoinCollector();
    SetCoinCollectorUI();
}

// --- the free spin ---

void GachaponUI::BuyFreeGachapon() {
    if (!m_refs.rightActionButtonCoin || !m_refs.rightActionButtonCoin->interactable()) return;
    PlayPopSound();
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, false,
        [self](const Value&) {
            GachaponUI* me = self.get();
            if (!me || !me->gameObject().activeInHierarchy()) return;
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
            if (Active(me->m_refs.timerCountdownAdsGO) && !Active(me->m_refs.doubleRewardButton))
                me->CancelFreeSpinCountdown();
        },
        5);
}

void GachaponUI::CancelFreeSpinCountdown() {
    if (m_lootBoxManager) m_lootBoxManager->ResetCountdownGachaAds();
    if (m_freeSpinCountdown.IsRunning()) StopRoutine(m_freeSpinCountdown);
    ShowFreeSpinCountdown(false);
    SetInteractable(m_refs.rightActionButtonCoin, true);
}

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
    const platform::DateTime t0 = platform::Clocks::UtcNow();
    co_await platform::WaitWhile([t0] {
        return AdsManager::isLoadingAds() && SecuredConnectionManager::InternetReachable() &&
               (platform::Clocks::UtcNow() - t0).TotalSeconds() < 5.0;
    });
    if (ads) {
        ads->StopRequest();
        ads->HideConnectingDimmer();
    }
    if (ads && AdsManager::hasLoadedAds()) {
        ads->ShowRewardBasedVideo();
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
        co_await platform::WaitForSeconds(2.0);
        if (m_lootBoxManager) m_lootBoxManager->OnStartCountdownGachaAds();
        StartFreeSpinCountdown();
        ShowFreeSpinCountdown(true);
        SetInteractable(m_refs.rightActionButtonCoin, false);
        co_return;
    }
    StartRoutine(TryShowFreeGachaPlacementAds());
}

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
        if (me->m_uiManager) me->m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    });
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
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
    if (m_freeSpinCountdown.IsRunning()) StopRoutine(m_freeSpinCountdown);
    m_freeSpinCountdown = StartRoutine(SetCountdownGachaAds());
}

platform::Routine GachaponUI::SetCountdownGachaAds() {
    if (!m_lootBoxManager) co_return;
    std::int64_t now = LootBoxManager::NowWholeSeconds();
    const std::int64_t start = m_lootBoxManager->GetCountdownGachaAdsSavedTime();
    for (;;) {
        const std::int64_t remaining = start + kFreeSpinCooldownSeconds - now;
        if (remaining <= 0) {
            m_lootBoxManager->ResetCountdownGachaAds();
            SetInteractable(m_refs.rightActionButtonCoin, true);
            ShowFreeSpinCountdown(false);
            co_return;
        }
        SetText(m_refs.timerCountdownAdsText, FormatMinutes(static_cast<double>(std::min<std::int64_t>(remaining, 9000))));
        ++now;
        co_await platform::WaitForSeconds(1.0);
    }
}

// --- the reveal ---

void GachaponUI::UpdateGachaRewardUI(int primary_item, int primary_value, int secondary_item, int secondary_value,
                                     int third_item, int third_value, int fourth_item, int fourth_value,
                                     int fifth_item, int fifth_value, int sixth_item, int sixth_value, int coin,
                                     int premium, int premium2) {
    if (!gameObject().activeInHierarchy()) return;
    m_reveal = StartRoutine(UpdateGachaRewardUISequence(
        {primary_item, primary_value, secondary_item, secondary_value, third_item, third_value, fourth_item,
         fourth_value, fifth_item, fifth_value, sixth_item, sixth_value, coin, premium, premium2}));
}

int GachaponUI::CheckCurrencyData() const {
    return (m_itemPremium != 0 ? 1 : 0) + (m_itemPremium2 != 0 ? 1 : 0) + (m_itemCoin != 0 ? 1 : 0);
}

std::string GachaponUI::PartIcon(int itemId) const {
    for (const PartsSession& part : session().PartsSessionsList())
        if (part.item_id == itemId) return part.path;
    return {};
}

std::vector<GachaponUI::Reward> GachaponUI::Rewards() const {
    std::vector<Reward> rewards;
    if (m_itemPremium != 0) rewards.push_back({"ui_icon_shop_diamonds_120", "ui_vfx_shine_red", m_itemPremium, false});
    if (m_itemPremium2 != 0) rewards.push_back({"ui_icon_coin_gacha", "ui_vfx_shine_red", m_itemPremium2, false});
    if (m_itemCoin != 0) rewards.push_back({"ui_icon_coin_shop_2k", "ui_vfx_shine", m_itemCoin, false});
    for (std::size_t i = 0; i < m_itemIDList.size(); ++i) {
        const int id = m_itemIDList[i];
        rewards.push_back({PartIcon(id), id >= 3008 && id <= 3013 ? "ui_vfx_shine_blue" : "ui_vfx_shine",
                           m_itemValueList[i], true});
    }
    return rewards;
}

std::shared_ptr<const platform::Sprite> GachaponUI::FindSprite(
    const std::vector<std::shared_ptr<const platform::Sprite>>& list, std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& sprite : list)
        if (sprite && platform::SpritePack::EqualsIgnoreCase(sprite->name, name)) return sprite;
    return nullptr;
}

void GachaponUI::GenerateSpriteList() {
    m_atlas = platform::SpritePack::Load(kIconsAtlas).sprites();
    m_atlas2 = platform::SpritePack::Load(kGeneralAtlas).sprites();
    if (m_mainGameManager && !session().PartsSessionsList().empty() && m_refs.bigRewardImage)
        m_refs.bigRewardImage->SetSprite(FindSprite(m_atlas, PartIcon(3001)));
}

platform::Routine GachaponUI::UpdateGachaRewardUISequence(std::array<int, 15> numbers) {
    // Ids and amounts are kept in pairs: a pair counts when its id is not 0.
    m_itemIDList.clear();
    m_itemValueList.clear();
    m_itemDataList.assign(numbers.begin(), numbers.begin() + 12);
    for (int slot = 0; slot < 6; ++slot)
        if (numbers[2 * slot] != 0) {
            m_itemIDList.push_back(numbers[2 * slot]);
            m_itemValueList.push_back(numbers[2 * slot + 1]);
        }
    m_itemCoin = numbers[12];
    m_itemPremium = numbers[13];
    m_itemPremium2 = numbers[14];
    for (GameObject* slot : m_refs.itemRewardDetailPanelList) SetActive(slot, false);
    co_await platform::WaitUntil([this] { return m_onRewardEnable; });

    for (const Reward& reward : Rewards()) {
        if (m_refs.bigRewardImage) m_refs.bigRewardImage->SetSprite(FindSprite(m_atlas, reward.icon));
        SetText(m_refs.bigRewardText, "0");
        if (m_refs.rewardGlowImage) m_refs.rewardGlowImage->SetSprite(FindSprite(m_atlas2, reward.glow));
        Play(m_refs.bigRewardAnim, "Enlarge");
        SetActive(m_refs.rewardGlowImage, true);
        Play(m_refs.rewardGlowAnim, "RewardEnlarge");
        Extensions::TryExecute(onGachaRewardGlowPlay, this);
        m_mainGameManager->PlayUISound(reward.part ? "UI/screen_gachapool_gacha_part_reward"
                                            : "UI/screen_gachapool_gacha_coin_reward");
        co_await platform::WaitForSeconds(m_refs.gachaponRewardImageEnlargeClip);
        StartRoutine(RewardValueUpBigReward(reward.amount));
        co_await platform::WaitForSeconds(0.75);
    }
    StartRoutine(UpdateGachaRewardUISequence2());
    co_await platform::NextFrame();
}

platform::Routine GachaponUI::RewardValueUpBigReward(int addition) {
    SetText(m_refs.bigRewardText, "0");
    double t = 0.0;
    do {
        co_await platform::NextFrame();
        t += platform::Time::deltaTime();
        const double value = std::clamp(std::floor(2.0 * t * addition), std::min(0.0, double(addition)),
                                        std::max(0.0, double(addition)));
        SetText(m_refs.bigRewardText, std::to_string(static_cast<long long>(value)));
    } while (t < 0.5);
    SetText(m_refs.bigRewardText, std::to_string(addition));
}

platform::Routine GachaponUI::UpdateGachaRewardUISequence2() {
    SetActive(m_refs.rewardSkipPanel, false);
    Play(m_refs.bigRewardAnim, "Idle");
    SetActive(m_refs.itemRewardDetailPanel, true);
    SetActive(m_refs.itemRewardDetailPanelTop, true);
    const std::vector<Reward> rewards = Rewards();
    SetActive(m_refs.itemRewardDetailPanelBottom, rewards.size() > 3);
    for (std::size_t i = 0; i < rewards.size() && i < kRewardSlots; ++i) {
        SetActive(m_refs.itemRewardDetailPanelList[i], true);
        if (m_refs.itemRewardDetailImageList[i])
            m_refs.itemRewardDetailImageList[i]->SetSprite(FindSprite(m_atlas, rewards[i].icon));
        if (m_refs.itemRewardGlowList[i])
            m_refs.itemRewardGlowList[i]->SetSprite(FindSprite(m_atlas2, rewards[i].glow));
        SetText(m_refs.itemRewardDetailTextList[i], std::to_string(rewards[i].amount));
    }
    Play(m_refs.itemRewardDetailPanelTop, "Enlarge");
    Play(m_refs.itemRewardDetailPanelBottom, "Enlarge");
    if (m_refs.rewardGlowImage) m_refs.rewardGlowImage->SetSprite(FindSprite(m_atlas2, "ui_vfx_shine"));
    SetActive(m_refs.rewardGlowImage, true);
    Play(m_refs.rewardGlowAnim, "RewardEnlarge");
    Extensions::TryExecute(onGachaRewardGlowPlay, this);
    m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_part_reward");
    co_await platform::WaitForSeconds(m_refs.gachaponRewardImageEnlargeClip);
    SetActive(m_refs.tapAnywhereText, true);
    SetActive(m_refs.doubleRewardButton, true);
    SetInteractable(m_refs.doubleRewardButton, !m_doubleRewardGranted);
    m_onRewardEnable = false;
    SetActive(m_refs.rewardTouchPanel, true);
    co_await platform::NextFrame();
}

void GachaponUI::SkipUpdateGachaRewardUISequence() {
    // Only while a reveal is under way and its summary not yet shown.
    if (!Active(m_refs.rewardSkipPanel) && !m_reveal.IsRunning()) return;
    SetActive(m_refs.rewardSkipPanel, false);
    if (m_reveal.IsRunning()) StopRoutine(m_reveal);
    Extensions::TryExecute(gachaRewardSequenceSkipped, this);
    StartRoutine(UpdateGachaRewardUISequence2());
}

void GachaponUI::RewardPanelButton() {
    Play(m_refs.rewardGlowAnim, "RewardGlowHidden");
    SetActive(m_refs.rewardGlowImage, false);
    SetActive(m_refs.rewardTouchPanel, false);
    SetActive(m_refs.itemRewardDetailPanelTop, false);
    SetActive(m_refs.itemRewardDetailPanelBottom, false);
    SetActive(m_refs.itemRewardDetailPanel, false);
    if (m_refs.gachaShopBackground) m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(1.0f));
    SetActive(m_refs.tapAnywhereText, false);
    DisableDoubleReward();
    Extensions::TryExecute(OnRewardPanelButtonPressed, this);
    EnableGachaUI();
    SetCanSwiped(true);
}

void GachaponUI::UpdateRewardPanelUI() {
    const std::vector<Reward> rewards = Rewards();
    for (std::size_t i = 0; i < rewards.size() && i < kRewardSlots; ++i)
        SetText(m_refs.itemRewardDetailTextList[i], std::to_string(rewards[i].amount));
}

// --- the double reward ---

void GachaponUI::DoubleGachaReward() {
    // One double per spin, whatever the button shows.
    if (m_doubleRewardGranted || !m_refs.doubleRewardButton || !m_refs.doubleRewardButton->interactable()) return;
    PlayPopSound();
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, false,
        [self](const Value&) {
            if (GachaponUI* me = self.get()) me->TryShowDoubleGachaVideo();
        },
        [self](const Value&) {
            LogDoubleGachaAdStatus(AdStatus::LoadFailed);
            if (GachaponUI* me = self.get()) me->ShowPopup(LangID::LABEL_GENERAL_ADS_NOT_AVAILABLE, {});
        },
        5);
}

void GachaponUI::TryShowDoubleGachaVideo() {
    platform::IAdMediation& mediation = platform::Services::adMediation();
    if (!mediation.IsRewardedVideoAvailable()) {
        LogDoubleGachaAdStatus(AdStatus::LoadFailed);
        ShowPopup(LangID::LABEL_GENERAL_ADS_NOT_AVAILABLE, {});
        return;
    }
    LogDoubleGachaAdStatus(AdStatus::LoadSuccess);
    platform::Weak<GachaponUI> self(this);
    mediation.ShowRewardedVideo([self](bool completed, const std::string&) {
        if (GachaponUI* me = self.get()) me->DoubleGachaVideoHandler(completed);
    });
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->PauseAllGameplaySounds();
}

void GachaponUI::DoubleGachaVideoHandler(bool completed) {
    if (completed) {
        SetInteractable(m_refs.doubleRewardButton, false);
        DoubleGachaRewardSuccess();
        m_mainGameManager->PlayUISound("UI/screen_gachapool_count_coin_reward");
        LogDoubleGachaAdStatus(AdStatus::ShowSuccess);
    } else {
        LogDoubleGachaAdStatus(AdStatus::ShowSkipped);
    }
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->ResumeAllGameplaySounds();
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
}

void GachaponUI::DoubleGachaRewardSuccess() {
    const PlayerSession& s = session();
    const std::int32_t requestId = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(const_cast<PlayerSession&>(s).PlayerAccount().guest_id) -
        static_cast<std::uint32_t>(Extensions::UnixSeconds(platform::Clocks::LocalNow())));
    auto request = SecuredConnectionRequest::Create("gacha/x2");
    request->AddUnsignedPayload("reference", Value("gachapool x2"));
    request->AddSignedPayload("request_id", Value(requestId));
    request->AddSignedPayload("gacha_type", Value(costType == "coin" ? 0 : 1));
    request->AddSignedPayload("coin", Value(m_itemCoin));
    request->AddSignedPayload("premium", Value(m_itemPremium));
    request->AddSignedPayload("premium2", Value(m_itemPremium2));
    static constexpr const char* kItemKeys[12] = {"primary_item", "primary_value", "secondary_item", "secondary_value",
                                                  "third_item",   "third_value",   "fourth_item",    "fourth_value",
                                                  "fifth_item",   "fifth_value",   "sixth_item",     "sixth_value"};
    for (int i = 0; i < 12; ++i)
        request->AddSignedPayload(kItemKeys[i],
                                  Value(i < static_cast<int>(m_itemDataList.size()) ? m_itemDataList[i] : 0));
    request->SetResponsePayloadKeysToVerify({"request_id", "gacha_type", "coin", "premium", "premium2", "primary_item",
                                             "primary_value", "secondary_item", "secondary_value", "third_item",
                                             "third_value", "fourth_item", "fourth_value", "fifth_item", "fifth_value",
                                             "sixth_item", "sixth_value"});
    platform::Weak<GachaponUI> self(this);
    request->SetConnectionSuccessHandler([self](const Value&) {
        if (GachaponUI* me = self.get()) me->OnResultDoubleGachaRewardSuccess();
    });
    request->SetConnectionErrorHandler([self](const Value&) {
        if (GachaponUI* me = self.get()) me->OnResultDoubleGachaRewardFailed();
    });
    request->Build();
    SecuredConnectionManager::Request(request, false, true);
    CustomEvent("ads_double_gacha");
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventAdsRewarded(costType == "coin" ? "gacha_normal_double" : "gacha_premium_double");
}

void GachaponUI::OnResultDoubleGachaRewardSuccess() {
    if (m_doubleRewardGranted) return;  // a reply for a double already granted
    m_doubleRewardGranted = true;
    CurrencyServerManager* wallet = Wallet();
    int slot = 0;
    if (m_itemPremium != 0) {
        if (gameObject().activeInHierarchy()) StartRoutine(RewardValueUpDouble(slot, m_itemPremium));
        ++slot;
        if (wallet) wallet->SetDiamond(wallet->diamond() + m_itemPremium);
    }
    if (m_itemPremium2 != 0) {
        if (gameObject().activeInHierarchy()) StartRoutine(RewardValueUpDouble(slot, m_itemPremium2));
        ++slot;
        if (wallet) wallet->GrantGachaCoin(m_itemPremium2);
    }
    if (m_itemCoin != 0) {
        if (gameObject().activeInHierarchy()) StartRoutine(RewardValueUpDouble(slot, m_itemCoin));
        ++slot;
        if (wallet) wallet->GrantCoin(m_itemCoin);
    }
    for (std::size_t i = 0; i < m_itemIDList.size(); ++i)
        if (gameObject().activeInHierarchy()) StartRoutine(RewardValueUpDouble(slot + static_cast<int>(i), m_itemValueList[i]));
    for (std::size_t i = 0; i < m_itemIDList.size(); ++i)
        for (PartsSession& part : session().PartsSessionsList())
            if (part.item_id == m_itemIDList[i]) {
                part.qty += m_itemValueList[i];
                break;
            }
    SetActive(m_refs.doubleRewardButtonDimmer, true);
    SetActive(m_refs.doubleRewardStamp, true);
    if (m_refs.doubleRewardStamp) m_refs.doubleRewardStamp->SetTrigger("Stamp");
}

void GachaponUI::OnResultDoubleGachaRewardFailed() {
    if (m_doubleRewardGranted) return;
    SetInteractable(m_refs.doubleRewardButton, true);
    Play(m_refs.doubleRewardButtonAnim, "Normal");
}

platform::Routine GachaponUI::RewardValueUpDouble(int index, int initial) {
    platform::Text* label = index >= 0 && index < kRewardSlots ? m_refs.itemRewardDetailTextList[index] : nullptr;
    SetText(label, std::to_string(initial));
    double t = 0.0;
    while (t < 1.0) {
        co_await platform::NextFrame();
        t += platform::Time::deltaTime();
        const double value = std::clamp(std::floor(initial + t * initial), double(std::min(initial, 2 * initial)),
                                        double(std::max(initial, 2 * initial)));
        SetText(label, std::to_string(static_cast<long long>(value)));
    }
    SetText(label, std::to_string(2 * initial));
}

void GachaponUI::DisableDoubleReward() {
    SetActive(m_refs.doubleRewardButton, false);
    SetActive(m_refs.doubleRewardButtonDimmer, false);
    if (m_refs.doubleRewardStamp) m_refs.doubleRewardStamp->SetTrigger("Hidden");
    SetActive(m_refs.doubleRewardStamp, false);
    m_doubleRewardGranted = false;
}

void GachaponUI::RemapReferences(const platform::CloneMap& map) {
    Template& r = m_refs;
    auto remap = [&map](auto*& pointer) { map.RemapInPlace(pointer); };
    remap(r.gachaRawImage1), remap(r.gachaRawImage2), remap(r.gachaBoxScrollRect), remap(r.gachaponBoxRect);
    remap(r.gachaponContentRect);
    for (auto*& p : r.gachaponContentRawImage) remap(p);
    remap(r.backButton), remap(r.backButtonZoom), remap(r.inventoryButton), remap(r.gachaCoinJarUpgradeButton);
    remap(r.arrowInstructionLeft), remap(r.arrowInstructionRight), remap(r.gachaShopBackground), remap(r.swipePanel);
    for (auto*& p : r.uiToHide) remap(p);
    remap(r.knobControl), remap(r.spinHintText), remap(r.shakeInstruction);
    remap(r.leftActionButtonCoin), remap(r.leftActionTextCoin), remap(r.rightActionButtonCoin);
    remap(r.leftActionButtonPremium), remap(r.leftActionTextPremium), remap(r.rightActionButtonPremium);
    remap(r.rightActionTextPremium), remap(r.gachaBoxShakeItCoinButton), remap(r.gachaShakeCoinPriceText);
    remap(r.gachaBoxShakeItPremiumButton), remap(r.gachaShakePremiumPriceText), remap(r.timerUntilNextBallRefillGO);
    remap(r.timerUntilNextBallRefillText), remap(r.timerCountdownAdsGO), remap(r.timerCountdownAdsText);
    remap(r.gachaCoinJarLevelText), remap(r.gachaCoinCollectorTimerText), remap(r.gachaCoinCollectorTimerSlider);
    remap(r.gachaCoinCollectButton), remap(r.gachaCoinCollectButtonDimmer), remap(r.gachaCoinCollectIcon);
    remap(r.titleText), remap(r.gachaCoinJarText), remap(r.shakeCoinText), remap(r.shakePremiumText);
    remap(r.freeText), remap(r.youGotText), remap(r.tapAnywhereText), remap(r.watchVideoText), remap(r.collectText);
    remap(r.bigRewardImage), remap(r.bigRewardAnim), remap(r.bigRewardText), remap(r.rewardGlowImage);
    remap(r.rewardGlowAnim), remap(r.itemRewardDetailPanel), remap(r.itemRewardDetailPanelTop);
    remap(r.itemRewardDetailPanelBottom);
    for (auto*& p : r.itemRewardDetailPanelList) remap(p);
    for (auto*& p : r.itemRewardDetailImageList) remap(p);
    for (auto*& p : r.itemRewardDetailTextList) remap(p);
    for (auto*& p : r.itemRewardGlowList) remap(p);
    remap(r.rewardSkipPanel), remap(r.rewardTouchPanel), remap(r.rewardDetailPanel), remap(r.doubleRewardButton);
    remap(r.doubleRewardButtonAnim), remap(r.doubleRewardButtonDimmer), remap(r.doubleRewardStamp);
}

}  // namespace pimo
