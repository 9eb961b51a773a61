#pragma once
// The gacha screen ("LootBox/GachaponUI"): the two machines side by side in a
// horizontal scroll view (coin machine at 0, premium machine at 1), their
// spin, free-spin and REFILL ALL buttons with prices by spin count, the
// refill count-down, the gacha coin jar, the locked (zoomed) view of a spin,
// the reveal of its rewards and the double reward for a video. The 3D
// machines ("LootBox/GachaponUI_3D") hear it through the static events below
// and read `costType` and `costValue`.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/MathTypes.hpp"
#include "economy/ICoinJarScreen.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/IDeepLinkScreens.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class Sprite;
class Text;
}  // namespace platform

class GachaKnobControl;
class ILootBoxManager;
class IMainGameManager;
class PlayerSession;

class GachaponUI final : public BasicScreenUI, public IGachaMachines, public ICoinJarScreen {
public:
    PIMO_COMPONENT(GachaponUI)

    enum class TouchInputState { None = 0, Touched = 1, Swiped = 2 };

    using PlainEvent = platform::Event<const void*>;
    // Heard by the 3D machines.
    static inline PlainEvent onBackButtonZoomPressed;
    static inline PlainEvent gachaBallRefill;
    static inline PlainEvent OnPrepareGachapoolWithCoinEventHandler;
    static inline PlainEvent OnPrepareGachapoolWithPremiumEventHandler;
    static inline PlainEvent OnKnobSwiped;
    static inline PlainEvent OnRewardPanelButtonPressed;
    static inline PlainEvent gachaRewardSequenceSkipped;
    static inline PlainEvent onGachaRewardGlowPlay;
    // The knob's turn in degrees (clockwise) while the player drags it.
    static inline platform::Event<float> OnKnobTurned;
    // A hold on the zoomed machine begins or ends: the 3D machine shakes while held.
    static inline PlainEvent turnOnShakeCoin;
    static inline PlainEvent turnOnShakePremium;
    static inline PlainEvent turnOffShakeCoin;
    static inline PlainEvent turnOffShakePremium;

    static constexpr float kMinSwipeDistance = 32.0f;
    static constexpr int kFreeSpinCooldownSeconds = 120;
    static constexpr int kRewardSlots = 9;

    // --- template data ---
    struct Template {
        platform::RawImage* gachaRawImage1 = nullptr;
        platform::RawImage* gachaRawImage2 = nullptr;
        platform::ScrollRect* gachaBoxScrollRect = nullptr;
        platform::RectTransform* gachaponBoxRect = nullptr;
        platform::RectTransform* gachaponContentRect = nullptr;
        std::array<platform::RectTransform*, 2> gachaponContentRawImage{};
        platform::Button* backButton = nullptr;
        platform::Button* backButtonZoom = nullptr;
        platform::Button* inventoryButton = nullptr;
        platform::Button* gachaCoinJarUpgradeButton = nullptr;
        platform::GameObject* arrowInstructionLeft = nullptr;
        platform::GameObject* arrowInstructionRight = nullptr;
        platform::GameObject* gachaShopBackground = nullptr;
        platform::GameObject* swipePanel = nullptr;
        GachaKnobControl* knobControl = nullptr;  // on swipePanel: the knob's drag and the machine's hold
        platform::Text* spinHintText = nullptr;
        platform::GameObject* shakeInstruction = nullptr;  // the hold hint
        std::vector<platform::GameObject*> uiToHide;
        // Machine buttons.
        platform::Button* leftActionButtonCoin = nullptr;
        platform::Text* leftActionTextCoin = nullptr;
        platform::Button* rightActionButtonCoin = nullptr;
        platform::Button* leftActionButtonPremium = nullptr;
        platform::Text* leftActionTextPremium = nullptr;
        platform::Button* rightActionButtonPremium = nullptr;
        platform::Text* rightActionTextPremium = nullptr;
        platform::Button* gachaBoxShakeItCoinButton = nullptr;
        platform::Text* gachaShakeCoinPriceText = nullptr;
        platform::Button* gachaBoxShakeItPremiumButton = nullptr;
        platform::Text* gachaShakePremiumPriceText = nullptr;
        platform::GameObject* timerUntilNextBallRefillGO = nullptr;
        platform::Text* timerUntilNextBallRefillText = nullptr;
        platform::GameObject* timerCountdownAdsGO = nullptr;
        platform::Text* timerCountdownAdsText = nullptr;
        // The coin jar.
        platform::Text* gachaCoinJarLevelText = nullptr;
        platform::Text* gachaCoinCollectorTimerText = nullptr;
        platform::Slider* gachaCoinCollectorTimerSlider = nullptr;
        platform::Button* gachaCoinCollectButton = nullptr;
        platform::GameObject* gachaCoinCollectButtonDimmer = nullptr;
        platform::RectTransform* gachaCoinCollectIcon = nullptr;
        // Fixed texts.
        platform::Text* titleText = nullptr;
        platform::Text* gachaCoinJarText = nullptr;
        platform::Text* shakeCoinText = nullptr;
        platform::Text* shakePremiumText = nullptr;
        platform::Text* freeText = nullptr;
        platform::Text* youGotText = nullptr;
        platform::Text* tapAnywhereText = nullptr;
        platform::Text* watchVideoText = nullptr;
        platform::Text* collectText = nullptr;
        // The reveal.
        platform::Image* bigRewardImage = nullptr;
        platform::Animator* bigRewardAnim = nullptr;
        platform::Text* bigRewardText = nullptr;
        platform::Image* rewardGlowImage = nullptr;
        platform::Animator* rewardGlowAnim = nullptr;
        platform::GameObject* itemRewardDetailPanel = nullptr;
        platform::Animator* itemRewardDetailPanelTop = nullptr;
        platform::Animator* itemRewardDetailPanelBottom = nullptr;
        std::array<platform::GameObject*, kRewardSlots> itemRewardDetailPanelList{};
        std::array<platform::Image*, kRewardSlots> itemRewardDetailImageList{};
        std::array<platform::Text*, kRewardSlots> itemRewardDetailTextList{};
        std::array<platform::Image*, kRewardSlots> itemRewardGlowList{};
        platform::Button* rewardSkipPanel = nullptr;
        platform::Button* rewardTouchPanel = nullptr;
        platform::GameObject* rewardDetailPanel = nullptr;
        // The double reward.
        platform::Button* doubleRewardButton = nullptr;
        platform::Animator* doubleRewardButtonAnim = nullptr;
        platform::GameObject* doubleRewardButtonDimmer = nullptr;
        platform::Animator* doubleRewardStamp = nullptr;
        float gachaponRewardImageEnlargeClip = 0.5f;  // seconds
    };
    Template& refs() { return m_refs; }

    // --- the spin being bought ---
    std::string costType;  // "coin", "premium" (diamonds) or "premium2" (gacha coins); empty before the first
    int costValue = 0;

    // --- IChangeUI ---
    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override { BackButton(); }

    // --- the screen (opening, switching, locking) ---
    void BackButton();
    platform::Button* BackButtonZoom() const { return m_refs.backButtonZoom; }
    bool BackButtonZoomShown() const;
    void BackButtonZoomFunction();
    // --- IGachaMachines: bring the coin (left) or premium (right) machine to the front ---
    void OnLeftButtonClicked() override;
    void OnRightButtonClicked() override;
    void StartPremium();
    void ActiveSwipeInput();
    void ShowInventory();
    void ResetEventHandler();
    void PlayPopSound();
    void ShowPopup(std::string_view messageLangID, std::function<void()> onPositiveClick);
    void DisableGachaUI();
    void EnableGachaUI();
    void UpdateGachaMachineUI();
    static float EaseInOutBack(float start, float end, float value);
    bool disableGachaUI() const { return m_disableGachaUI; }
    bool canSwiped() const { return m_canSwiped; }
    void SetCanSwiped(bool value) {
        m_canSwiped = value;
        m_state = TouchInputState::None;
    }
    TouchInputState state() const { return m_state; }

    // --- prices and purchase ---
    void UpdateGachaponUI(float target);
    void UpdateGachaCoinPrice();
    void UpdateGachaPremiumPrice();
    void ShowGachaCoinButton();
    void ShowGachaPremiumButton();
    void HideGachaButton();
    void PrepareGachapoolWithCoin();
    void PrepareGachapoolWithDiamond();
    void PrepareGachapoolWithGachaCoin();
    void KnobSwiped();
    // The hold on the zoomed machine.
    void TurnShakeCoinOn();
    void TurnShakePremiumOn();
    void TurnShakeCoinOff();
    void TurnShakePremiumOff();

    // --- refill and the coin jar ---
    void SetShakeItPrice();
    void ShakeItCoinPressed();
    void ShakeItPremiumPressed();
    void SetCoinCollectorUI();
    void GachaCoinCollectButton();
    void GachaCoinCollectorUpgradeButton();
    // ICoinJarScreen: a burst at the jar, its fill started again, the new level shown.
    void UpdateCoinCollectorAfterUpgrade() override;
    // "HH:MM:SS" of whole seconds: hours modulo 24.
    static std::string FormatClock(double seconds);
    // "MM:SS" of whole seconds: minutes modulo 60.
    static std::string FormatMinutes(double seconds);

    // --- the free spin ---
    void BuyFreeGachapon();
    void GachaCoinSuccess();

    // --- the reveal ---
    void UpdateGachaRewardUI(int primary_item, int primary_value, int secondary_item, int secondary_value,
                             int third_item, int third_value, int fourth_item, int fourth_value, int fifth_item,
                             int fifth_value, int sixth_item, int sixth_value, int coin, int premium, int premium2);
    void SkipUpdateGachaRewardUISequence();
    void RewardPanelButton();
    void UpdateRewardPanelUI();
    void GenerateSpriteList();
    const std::vector<int>& itemIDList() const { return m_itemIDList; }
    const std::vector<int>& itemValueList() const { return m_itemValueList; }
    const std::vector<int>& itemDataList() const { return m_itemDataList; }
    bool onRewardEnable() const { return m_onRewardEnable; }
    // The number of currency kinds in the spin (diamonds, gacha coins, coins), 0 to 3.
    int CheckCurrencyData() const;

    // The free-spin count-down in place of the Free button's caption, or the caption again.
    void ShowFreeSpinCountdown(bool shown);
    void StartFreeSpinCountdown();

    // --- the double reward ---
    void DoubleGachaReward();
    void DisableDoubleReward();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    struct Reward {
        std::string icon;
        std::string glow;
        int amount = 0;
        bool part = false;
    };

    void WireButtons();
    platform::Routine OnButtonClickedScroll(float target);
    void TouchInput();
    void BuyPremium(bool withDiamonds);
    void OnBuyGacha(const char* type, int price, bool coinMachine);
    platform::Routine SetGachaBallTimerUntilNextRefill();
    void StartRefillCountdown();
    platform::Routine SetCoinCollectorTimer();
    void StartGachaCoin();
    void ShakeIt(bool coin);
    void OnConnectionError();
    platform::Routine WaitForVideoThenShowFreeGachaAds();
    platform::Routine TryShowFreeGachaPlacementAds();
    platform::Routine SetCountdownGachaAds();
    void HandleFreeGachaVideoCompleted();
    void HandleFreeGachaVideoSkipped();
    void CancelFreeSpinCountdown();
    platform::Routine UpdateGachaRewardUISequence(std::array<int, 15> numbers);
    platform::Routine UpdateGachaRewardUISequence2();
    platform::Routine RewardValueUpBigReward(int addition);
    platform::Routine RewardValueUpDouble(int index, int initial);
    std::vector<Reward> Rewards() const;
    std::shared_ptr<const platform::Sprite> FindSprite(const std::vector<std::shared_ptr<const platform::Sprite>>& list,
                                                       std::string_view name) const;
    std::string PartIcon(int itemId) const;
    void TryShowDoubleGachaVideo();
    void DoubleGachaVideoHandler(bool completed);
    void DoubleGachaRewardSuccess();
    void OnResultDoubleGachaRewardSuccess();
    void OnResultDoubleGachaRewardFailed();
    std::string Text(std::string_view key) const;
    PlayerSession& session() const;

    Template m_refs;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    ILootBoxManager* m_lootBoxManager = nullptr;    // borrowed
    bool m_disableGachaUI = false;
    bool m_canSwiped = false;
    TouchInputState m_state = TouchInputState::None;
    int m_fingerID = -1;
    platform::Vector2 m_initialTouchPosition{0.0f};
    bool m_wired = false;
    platform::RoutineHandle m_refillCountdown;
    platform::RoutineHandle m_jarCountdown;
    platform::RoutineHandle m_freeSpinCountdown;
    platform::RoutineHandle m_reveal;
    bool m_doubleRewardGranted = false;
    // The spin on show.
    std::vector<int> m_itemIDList;
    std::vector<int> m_itemValueList;
    std::vector<int> m_itemDataList;
    int m_itemCoin = 0;
    int m_itemPremium = 0;
    int m_itemPremium2 = 0;
    bool m_onRewardEnable = false;
    std::vector<std::shared_ptr<const platform::Sprite>> m_atlas;
    std::vector<std::shared_ptr<const platform::Sprite>> m_atlas2;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
