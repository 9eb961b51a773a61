/*
 * Opens and closes the gacha screen, moves it between the coin and the premium machine, and locks
 * it while one machine is in use. SetUIManager has to run first: it supplies the managers the
 * other methods work with and subscribes to the events of the loot boxes, the popups and the 3D
 * machines. Show then wires the buttons and starts the count-downs, and BackButton stops them.
 * Events and buttons reach the methods through weak handles, so late calls to a destroyed screen
 * do nothing. Three members steer the flow: m_canSwiped gates switching, m_disableGachaUI marks
 * the locked view, and costType names the machine to return to.
 */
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
#include "gacha/GachaponHelpers.hpp"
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

using namespace gachapon;


// --- binding ---

PlayerSession& GachaponUI::session() const { return m_mainGameManager->playerSession(); }

// Without a UI manager the key itself is returned, so a label shows its key and not an empty text.
std::string GachaponUI::Text(std::string_view key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string(key);
}

void GachaponUI::Awake() {
    // Screens that open the gacha screen on its premium machine find this by name.
    RegisterMethod("StartPremium", [this] { StartPremium(); });
}

// Can be called again with another manager or with null. The managers are looked up one from the
// other, so a null at any stage leaves the later ones null as well, and the methods that use them
// test for that.
void GachaponUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_lootBoxManager = m_mainGameManager ? m_mainGameManager->lootBoxManager() : nullptr;
    // Earlier subscriptions are dropped first; otherwise a second call would leave two handlers
    // for each event.
    ResetEventHandler();
    platform::Weak<GachaponUI> self(this);
    // Adapts a method without parameters to any event: the inner lambda accepts whatever the event
    // passes, ignores it, and calls the method if the screen still exists.
    auto call = [self](void (GachaponUI::*method)()) {
        return [self, method](auto&&...) {
            if (GachaponUI* me = self.get()) (me->*method)();
        };
    };
    // The twelve letters are six id and amount pairs in the order UpdateGachaRewardUI takes them,
    // followed by the three currencies. They are all plain ints, so a swapped pair would still
    // compile.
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
    // This and the next five subscriptions restore swiping when a popup or a screen opened over
    // the machines reports its button. ShowInventory and GachaCoinCollectorUpgradeButton turn
    // swiping off and depend on them.
    m_subscriptions.push_back(PopupNeedMoreCoin::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopupNeedMoreDiamond::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopUpNeedMoreGachaCoin::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(PopupSuccess::BtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(CoinCollectorUpgradeUI::backBtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    m_subscriptions.push_back(InventoryUI::backBtnClicked.Subscribe(call(&GachaponUI::ActiveSwipeInput)));
    // Once the knob sequence starts, the way back is hidden so that the spin cannot be left
    // halfway. onResultProcessGachaFailed shows it again when the spin gives no result.
    m_subscriptions.push_back(GachaponUI3D::onStartKnobSwipedSequence.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) SetActive(me->m_refs.backButtonZoom, false);
    }));
    // Releases the reveal, which waits for this flag in UpdateGachaRewardUISequence.
    m_subscriptions.push_back(GachaponUI3D::onShowGachaReward.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) me->m_onRewardEnable = true;
    }));
    m_subscriptions.push_back(GachaponUI3D::onRewardActiveSkipFeature.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) SetActive(me->m_refs.rewardSkipPanel, true);
    }));
    // The shaken balls have settled: the knob still waits, and the way back shows again.
    m_subscriptions.push_back(GachaponUI3D::onShakeDone.Subscribe([self](const void*) {
        GachaponUI* me = self.get();
        // The swipe panel is hidden by EnableGachaUI, so a shake that settles after the player has
        // left the locked view brings none of its controls back.
        if (!me || !Active(me->m_refs.swipePanel)) return;
        SetActive(me->m_refs.backButtonZoom, true);
        SetActive(me->m_refs.shakeInstruction, true);
    }));
    // Returns the swipe panel and the back button, so the player can turn the knob again or leave.
    m_subscriptions.push_back(GachaponUI3D::onResultProcessGachaFailed.Subscribe([self](const void*) {
        if (GachaponUI* me = self.get()) {
            SetActive(me->m_refs.swipePanel, true);
            SetActive(me->m_refs.backButtonZoom, true);
        }
    }));
}

void GachaponUI::ResetEventHandler() { m_subscriptions.clear(); }

void GachaponUI::OnDestroy() { ResetEventHandler(); }

// Show calls this on each opening, but the listeners are added once. A second round would add them
// again, and one press would then run its method twice.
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
    // The arrows are stored as plain objects, so their Button is looked up here. A missing object
    // or Button gives null, which wire skips.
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
        // The 3D machine is looked up on each call, since it may not exist yet when the knob is
        // wired. Without it the knob gets no point.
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
        // costType is read at the moment of the hold, so the same knob shakes whichever machine
        // was chosen last. Press and release go to matching on and off methods.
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
    // The rest of the method uses the game manager without further tests, session() included, so
    // the screen cannot open before SetUIManager has supplied one.
    if (!m_mainGameManager) return;
    // A second Show while open changes nothing: its count-downs already run.
    const bool alreadyOpen = gameObject().activeInHierarchy();
    SecuredConnectionManager::CheckServerTime();
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_MAIN_MENU);
    IUI3DManager* ui3D = m_mainGameManager->ui3DManager();
    // The 3D scene is shown before its render textures are fetched below. Those textures are what
    // the two raw images display as the machines.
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
    // The jar and refill count-downs start on a real opening only. BackButton stops all routines
    // and deactivates the screen, so the next Show finds it closed and starts them again.
    if (!alreadyOpen) {
        if (m_lootBoxManager) m_lootBoxManager->OnStartCoinCollector();
        StartRefillCountdown();
        // If the free spin's timer is already on view, its count-down is started again; if not,
        // the loot box manager resets it.
        if (Active(m_refs.timerCountdownAdsGO))
            StartFreeSpinCountdown();
        else if (m_lootBoxManager)
            m_lootBoxManager->ResetCountdownGachaAds();
    }
    SetActive(m_refs.rewardSkipPanel, false);
    if (!alreadyOpen) SetActive(m_refs.rewardGlowImage, false);
    // The screen opens on the coin machine, at the left end, so only the arrow to the right is of
    // use.
    SetActive(m_refs.arrowInstructionLeft, false);
    SetActive(m_refs.arrowInstructionRight, true);
    SetActive(m_refs.backButtonZoom, false);
    // The argument selects the controls: 0 is the coin machine, 1 the premium one, and 2 is passed
    // while the screen is between the two.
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
    // The text sits on the instruction object itself, unlike the labels above, which have
    // references of their own.
    if (m_refs.shakeInstruction)
        SetText(m_refs.shakeInstruction->GetComponent<platform::Text>(), Text(LangID::LABEL_GACHAPOOL_HOLD));
    SetCanSwiped(true);
    GenerateSpriteList();
    ScreenEvent("screen_gachapool");
}

// Undoes Show: the textures are released from the raw images, the 3D scene and the currency bar
// are hidden, and the main menu comes back.
void GachaponUI::BackButton() {
    if (m_refs.gachaRawImage1) m_refs.gachaRawImage1->SetTexture(nullptr);
    if (m_refs.gachaRawImage2) m_refs.gachaRawImage2->SetTexture(nullptr);
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_close_button");
    SetCanSwiped(false);
    // Stops the count-downs and any running scroll or reveal before the screen is deactivated.
    // Show starts the count-downs again.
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

// Lays the two machines side by side, each as large as the visible box. A box of 1080 by 800 gives
// content 2160 wide, with the machines placed at 540 and -540. The box's size is read at run time,
// so the layout follows the screen. It also scrolls back to the first machine.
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
    // m_canSwiped is off during a scroll, so repeated presses cannot start a second one. The swipe
    // in TouchInput comes through here as well and meets the same test.
    if (m_canSwiped && gameObject().activeInHierarchy()) StartRoutine(OnButtonClickedScroll(0.0f));
}

void GachaponUI::OnRightButtonClicked() {
    if (m_canSwiped && gameObject().activeInHierarchy()) StartRoutine(OnButtonClickedScroll(1.0f));
}

// Eases from start to end, pulling back a little first and overshooting a little before it
// settles. From 0 to 1, a value of 0.25 gives about -0.1, 0.5 gives exactly the middle, and 1
// gives the end. The result leaves the range on purpose, so callers must accept values below start
// and above end.
float GachaponUI::EaseInOutBack(float start, float end, float value) {
    const float s = 1.70158f * 1.525f;
    // From here on, end holds the distance to travel and no longer the end position.
    end -= start;
    float v = value * 2.0f;
    if (v < 1.0f) return end / 2.0f * (v * v * ((s + 1.0f) * v - s)) + start;
    v -= 2.0f;
    return end / 2.0f * (v * v * ((s + 1.0f) * v + s) + 2.0f) + start;
}

// Scrolls to 0 or 1 in about half a second, with swiping off and the controls in their in-between
// state, then sets up the machine it has reached.
platform::Routine GachaponUI::OnButtonClickedScroll(float target) {
    platform::ScrollRect* scroll = m_refs.gachaBoxScrollRect;
    if (!scroll) co_return;
    const float p = scroll->horizontalNormalizedPosition();
    // Ignores a request for the machine already in view: at position 0.05 a target of 0 returns
    // here, while a target of 1 goes on. This comes before swiping is turned off, so an ignored
    // request changes nothing.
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
    // At the right end the arrow to the left is shown, and at the left end the arrow to the right,
    // so the arrow leads back to the other machine.
    SetActive(target == 1.0f ? m_refs.arrowInstructionLeft : m_refs.arrowInstructionRight, true);
    UpdateGachaponUI(target);
    SetCanSwiped(true);
    // The last step usually takes t past 1, where the curve no longer gives the exact target, so
    // the final position is set directly.
    scroll->SetHorizontalNormalizedPosition(target);
}

// Jumps to the premium machine without the scroll. Show goes back to the coin machine, so this has
// to be called after it.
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

// Turns one horizontal swipe into one machine change. m_state remembers whether the current touch
// is new, being followed or already used.
void GachaponUI::TouchInput() {
    if (m_disableGachaUI || !m_canSwiped || !m_uiManager) return;
    // While one of these screens is open over the machines, touches belong to it and are not read
    // as swipes.
    for (std::string_view path : {Paths::UI_POPUP_NEED_MORE_COIN, Paths::UI_POPUP_NEED_MORE_DIAMOND,
                                  Paths::UI_POPUP_GACHACOIN_INSUFFICIENT, Paths::UI_COINCOLLECTOR, Paths::UI_SHOP}) {
        GameObject* object = IChangeUI::ObjectOf(m_uiManager->FindUI(path));
        if (object && object->activeInHierarchy()) return;
    }
    // The state returns to None when no finger is left, and that is what permits the next swipe.
    if (platform::Input::touchCount() == 0) {
        m_state = TouchInputState::None;
        return;
    }
    // One touch gives one change at most, however far the finger moves on.
    if (m_state == TouchInputState::Swiped) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (m_state == TouchInputState::None) {
        m_fingerID = touch.fingerId;
        m_initialTouchPosition = touch.position;
        m_state = TouchInputState::Touched;
        return;
    }
    // If another finger takes first place, the distance is measured from its own position; using
    // the old start would make the jump between two fingers look like a swipe.
    if (touch.fingerId != m_fingerID) {
        m_fingerID = touch.fingerId;
        m_initialTouchPosition = touch.position;
        return;
    }
    if (touch.phase == platform::TouchPhase::Began) {
        m_initialTouchPosition = touch.position;
        return;
    }
    // The movement has to be more sideways than up or down and longer than kMinSwipeDistance. A
    // move of 60 across and 80 down is not a swipe, whatever the minimum.
    const float dx = std::fabs(touch.position.x - m_initialTouchPosition.x);
    const float dy = std::fabs(touch.position.y - m_initialTouchPosition.y);
    if (!(dx > dy && dx > kMinSwipeDistance)) return;
    // Until the session lists the tutorial as completed, a swipe is used up without changing the
    // machine.
    const auto& done = session().CompletedTutorials();
    if (std::find(done.begin(), done.end(), "GachaponTutorial") != done.end()) {
        // The content follows the finger: a move to the right brings in the machine on the left.
        if (touch.position.x > m_initialTouchPosition.x)
            OnLeftButtonClicked();
        else
            OnRightButtonClicked();
    }
    m_state = TouchInputState::Swiped;
}

// --- the locked view ---

void GachaponUI::DisableGachaUI() {
    // Enters the locked view around one machine. The flag also stops TouchInput and holds back a
    // due refill; EnableGachaUI lifts it.
    m_disableGachaUI = true;
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontal(false);
    for (GameObject* object : m_refs.uiToHide) SetActive(object, false);
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_CURRENCY);
    SetActive(m_refs.bigRewardImage, true);
    Play(m_refs.bigRewardAnim, "Hidden");  // until the reveal enlarges it
    SetActive(m_refs.backButtonZoom, true);
}

// Leaves the locked view, either after the rewards or through the zoom back button. Both callers
// turn swiping on afterwards, since this method does not.
void GachaponUI::EnableGachaUI() {
    m_disableGachaUI = false;
    if (m_refs.gachaBoxScrollRect) m_refs.gachaBoxScrollRect->SetHorizontal(true);
    for (GameObject* object : m_refs.uiToHide) SetActive(object, true);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    SetActive(m_refs.swipePanel, false);
    if (m_refs.bigRewardImage) {
        // Scaled to nothing as well as hidden, so its last size does not carry over when
        // DisableGachaUI activates it again.
        m_refs.bigRewardImage->transform().SetLocalScale(platform::Vector3(0.0f));
        SetActive(m_refs.bigRewardImage, false);
    }
    SetActive(m_refs.rewardDetailPanel, false);
    // The in-between state is applied first and the state of the machine last used after it. The
    // arrow that would lead past that machine's end is then hidden: the left one for coin, the
    // right one for premium.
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

// Leaves the locked view without a reward. The event tells its subscribers first, then the
// background returns to normal scale and the controls come back.
void GachaponUI::BackButtonZoomFunction() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_close_button");
    Extensions::TryExecute(onBackButtonZoomPressed, this);
    if (m_refs.gachaShopBackground) m_refs.gachaShopBackground->transform().SetLocalScale(platform::Vector3(1.0f));
    EnableGachaUI();
    SetCanSwiped(true);
}

// The shared handler for popups and screens that close over this one; SetUIManager subscribes it
// to their button events.
void GachaponUI::ActiveSwipeInput() { SetCanSwiped(true); }

// Swiping stays off while the inventory is open and returns with its backBtnClicked event.
void GachaponUI::ShowInventory() {
    SetCanSwiped(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_INVENTORY);
}

void GachaponUI::PlayPopSound() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/general_pop_button");
}

// Shows the generic popup with the "sorry" title and one message, given by its language key.
// Without a UI manager or that popup, nothing happens and onPositiveClick is not called.
void GachaponUI::ShowPopup(std::string_view messageLangID, std::function<void()> onPositiveClick) {
    Popup* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    if (!popup) return;
    Popup::Action positive;
    // An empty callback is not wrapped, so the popup receives an empty action and not one that
    // would fail when called.
    if (onPositiveClick) positive = std::move(onPositiveClick);
    // The popup is shown only if Initialize accepts the content.
    if (popup->Initialize(Text(LangID::LABEL_SHOP_SORRY), Text(messageLangID), PopupExpression::Shocked,
                          PopupDimmerBehavior::Positive, false, true, LangID::LABEL_GENERAL_OK, "", positive))
        popup->Show();
}

// Points the references in m_refs at the objects the map gives for them, as needed after the
// screen has been cloned. A pointer added to Template needs a line here too, or the clone keeps
// the reference it was copied with and acts on the original's object.
void GachaponUI::RemapReferences(const platform::CloneMap& map) {
    Template& r = m_refs;
    // Takes the pointer by reference, whatever its type, so the new value is written straight into
    // the field or array element.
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
