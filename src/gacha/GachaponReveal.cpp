// The gacha screen's reveal of a spin's rewards and the double reward.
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

// --- the reveal ---

void GachaponUI::UpdateGachaRewardUI(int primary_item, int primary_value, int secondary_item, int secondary_value,
                                     int third_item, int third_value, int fourth_item, int fourth_value,
                                     int fifth_item, int fifth_value, int sixth_item, int sixth_value, int coin,
                                     int premium, int premium2) {
    // Routines are started on a visible screen, so a result that arrives while it is hidden plays
    // no reveal and leaves the stored rewards as they were.
    if (!gameObject().activeInHierarchy()) return;
    // The sequence reads these numbers by position: six id and amount pairs at 0 to 11, then coin
    // at 12, premium at 13 and premium2 at 14. The handle is kept so that
    // SkipUpdateGachaRewardUISequence can stop the reveal.
    m_reveal = StartRoutine(UpdateGachaRewardUISequence(
        {primary_item, primary_value, secondary_item, secondary_value, third_item, third_value, fourth_item,
         fourth_value, fifth_item, fifth_value, sixth_item, sixth_value, coin, premium, premium2}));
}

// Gives 0 to 3, the number of currencies this spin paid out; parts are not counted.
int GachaponUI::CheckCurrencyData() const {
    return (m_itemPremium != 0 ? 1 : 0) + (m_itemPremium2 != 0 ? 1 : 0) + (m_itemCoin != 0 ? 1 : 0);
}

// An id that is not in the session's part list gives an empty name, which FindSprite turns into a
// null sprite.
std::string GachaponUI::PartIcon(int itemId) const {
    for (const PartsSession& part : session().PartsSessionsList())
        if (part.item_id == itemId) return part.path;
    return {};
}

// Builds the display list from the numbers stored by the last reveal, leaving out currencies that
// are 0. The order, premium, premium2, coin, then parts, is also the order of the summary's slots,
// and OnResultDoubleGachaRewardSuccess counts its slots the same way. Change the order in both
// places or the wrong labels will count up.
std::vector<GachaponUI::Reward> GachaponUI::Rewards() const {
    std::vector<Reward> rewards;
    if (m_itemPremium != 0) rewards.push_back({"ui_icon_shop_diamonds_120", "ui_vfx_shine_red", m_itemPremium, false});
    if (m_itemPremium2 != 0) rewards.push_back({"ui_icon_coin_gacha", "ui_vfx_shine_red", m_itemPremium2, false});
    if (m_itemCoin != 0) rewards.push_back({"ui_icon_coin_shop_2k", "ui_vfx_shine", m_itemCoin, false});
    for (std::size_t i = 0; i < m_itemIDList.size(); ++i) {
        // The id and value lists are filled together, so one index serves both. Ids 3008 to 3013
        // get the blue glow, both ends included: 3007 and 3014 have the plain one.
        const int id = m_itemIDList[i];
        rewards.push_back({PartIcon(id), id >= 3008 && id <= 3013 ? "ui_vfx_shine_blue" : "ui_vfx_shine",
                           m_itemValueList[i], true});
    }
    return rewards;
}

// Returns the first sprite whose name matches without regard to case, passing over null entries.
// An empty name or no match gives null.
std::shared_ptr<const platform::Sprite> GachaponUI::FindSprite(
    const std::vector<std::shared_ptr<const platform::Sprite>>& list, std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& sprite : list)
        if (sprite && platform::SpritePack::EqualsIgnoreCase(sprite->name, name)) return sprite;
    return nullptr;
}

// Fills the two lists FindSprite searches: reward icons come from m_atlas and glows from m_atlas2.
// Show calls this, so both are loaded before a reveal asks for a sprite.
void GachaponUI::GenerateSpriteList() {
    m_atlas = platform::SpritePack::Load(kIconsAtlas).sprites();
    m_atlas2 = platform::SpritePack::Load(kGeneralAtlas).sprites();
    if (m_mainGameManager && !session().PartsSessionsList().empty() && m_refs.bigRewardImage)
        m_refs.bigRewardImage->SetSprite(FindSprite(m_atlas, PartIcon(3001)));
}

// Stores the spin's numbers first and waits afterwards. A skip during the wait can therefore
// already build the summary, because Rewards() reads the stored members and not this routine's
// argument.
platform::Routine GachaponUI::UpdateGachaRewardUISequence(std::array<int, 15> numbers) {
    // Ids and amounts are kept in pairs: a pair counts when its id is not 0.
    m_itemIDList.clear();
    m_itemValueList.clear();
    // This list keeps all twelve numbers, empty pairs included, because the double reward request
    // sends each of them under a fixed key.
    m_itemDataList.assign(numbers.begin(), numbers.begin() + 12);
    // Numbers starting 3001, 2, 0, 0, 3009, 1 with the rest 0 give the ids 3001 and 3009 and the
    // amounts 2 and 1; the empty second pair leaves no gap in the lists.
    for (int slot = 0; slot < 6; ++slot)
        if (numbers[2 * slot] != 0) {
            m_itemIDList.push_back(numbers[2 * slot]);
            m_itemValueList.push_back(numbers[2 * slot + 1]);
        }
    m_itemCoin = numbers[12];
    m_itemPremium = numbers[13];
    m_itemPremium2 = numbers[14];
    for (GameObject* slot : m_refs.itemRewardDetailPanelList) SetActive(slot, false);
    // The flag is set by the 3D machine's onShowGachaReward event, so the rewards do not appear
    // before the machine has got that far.
    co_await platform::WaitUntil([this] { return m_onRewardEnable; });

    // Shows the rewards one after another on the same big image, text and glow. Each pass sets
    // them anew and replays the animations.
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
        // The count-up runs beside this routine and takes half a second. The 0.75 second wait lets
        // it finish and leaves the final amount on view for about a quarter of a second before the
        // next reward.
        StartRoutine(RewardValueUpBigReward(reward.amount));
        co_await platform::WaitForSeconds(0.75);
    }
    // The summary runs as a routine of its own, outside m_reveal. SkipUpdateGachaRewardUISequence
    // starts the same one after stopping m_reveal, so both ways end in the same summary.
    StartRoutine(UpdateGachaRewardUISequence2());
    co_await platform::NextFrame();
}

// Counts the big label from 0 to the amount in half a second, whatever its size.
platform::Routine GachaponUI::RewardValueUpBigReward(int addition) {
    SetText(m_refs.bigRewardText, "0");
    double t = 0.0;
    do {
        co_await platform::NextFrame();
        t += platform::Time::deltaTime();
        // With an amount of 50, t = 0.25 shows 25. A long frame that brings t to 0.6 would give
        // 60, which the clamp holds at 50. Taking the lower and upper bound by min and max keeps
        // the range valid for a negative amount too.
        const double value = std::clamp(std::floor(2.0 * t * addition), std::min(0.0, double(addition)),
                                        std::max(0.0, double(addition)));
        SetText(m_refs.bigRewardText, std::to_string(static_cast<long long>(value)));
    } while (t < 0.5);
    SetText(m_refs.bigRewardText, std::to_string(addition));
}

// Shows all rewards together, then opens the ways out: the tap panel and the double button. It
// needs nothing from the routine that started it, since it rebuilds the list through Rewards().
platform::Routine GachaponUI::UpdateGachaRewardUISequence2() {
    SetActive(m_refs.rewardSkipPanel, false);
    Play(m_refs.bigRewardAnim, "Idle");
    SetActive(m_refs.itemRewardDetailPanel, true);
    SetActive(m_refs.itemRewardDetailPanelTop, true);
    const std::vector<Reward> rewards = Rewards();
    // The bottom row is needed from the fourth reward on; with three or fewer the top row is
    // enough.
    SetActive(m_refs.itemRewardDetailPanelBottom, rewards.size() > 3);
    // Six parts and three currencies can make up to nine rewards, so the loop is also held to
    // kRewardSlots and does not index past the slots.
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
    // These come after the enlarge clip has played, so a tap cannot close the summary while it is
    // still opening.
    SetActive(m_refs.tapAnywhereText, true);
    SetActive(m_refs.doubleRewardButton, true);
    // The button is shown in either case, but it takes a press only if this spin has not been
    // doubled yet.
    SetInteractable(m_refs.doubleRewardButton, !m_doubleRewardGranted);
    // Cleared for the next spin. If it stayed set, the next reveal would pass its wait at once and
    // show the rewards before the machine is ready.
    m_onRewardEnable = false;
    SetActive(m_refs.rewardTouchPanel, true);
    co_await platform::NextFrame();
}

// Reached from the skip panel's button and, through Update, from the space key. The key also fires
// with no reveal on screen, which the test below has to catch.
void GachaponUI::SkipUpdateGachaRewardUISequence() {
    // Only while a reveal is under way and its summary not yet shown.
    if (!Active(m_refs.rewardSkipPanel) && !m_reveal.IsRunning()) return;
    SetActive(m_refs.rewardSkipPanel, false);
    // The reveal has to stop before the summary starts, or both would drive the same glow image
    // and big reward animation.
    if (m_reveal.IsRunning()) StopRoutine(m_reveal);
    Extensions::TryExecute(gachaRewardSequenceSkipped, this);
    StartRoutine(UpdateGachaRewardUISequence2());
}

// Closes the summary and returns to the machines. The double reward is reset here, EnableGachaUI
// then brings back the controls of the machine named by costType, and swiping is turned on last.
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

// Writes the stored single amounts into the summary's labels again, in the slot order of
// Rewards(). Icons, glows and panels keep their state.
void GachaponUI::UpdateRewardPanelUI() {
    const std::vector<Reward> rewards = Rewards();
    for (std::size_t i = 0; i < rewards.size() && i < kRewardSlots; ++i)
        SetText(m_refs.itemRewardDetailTextList[i], std::to_string(rewards[i].amount));
}

// --- the double reward ---

void GachaponUI::DoubleGachaReward() {
    // One double per spin, whatever the button shows.
    if (m_doubleRewardGranted || !m_refs.doubleRewardButton || !m_refs.doubleRewardButton->interactable()) return;
    // A double passes through a server time check, a rewarded ad and a server request, and the
    // rewards are added when that request succeeds. Each stage is entered from the callback of the
    // one before it.
    PlayPopSound();
    platform::Weak<GachaponUI> self(this);
    SecuredConnectionManager::CheckServerTime(
        false, false,
        [self](const Value&) {
            if (GachaponUI* me = self.get()) me->TryShowDoubleGachaVideo();
        },
        [self](const Value&) {
            // A failed time check is logged as an ad that did not load, and the player sees the
            // same popup as when no ad is available.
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
    // The blocker screen and the sound pause last as long as the ad. DoubleGachaVideoHandler
    // undoes both, for a completed ad and for a skipped one.
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->PauseAllGameplaySounds();
}

// Finishing the ad sends the request but adds nothing yet; the amounts grow when the server
// answers.
void GachaponUI::DoubleGachaVideoHandler(bool completed) {
    if (completed) {
        // Turned off before the request goes out, so no second ad can be started while the reply
        // is awaited. OnResultDoubleGachaRewardFailed turns it on again.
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

// Sends the spin's numbers as they were, not doubled, and leaves the granting to the success
// handler.
void GachaponUI::DoubleGachaRewardSuccess() {
    const PlayerSession& s = session();
    // The subtraction is done on unsigned 32-bit values, where going below zero wraps around
    // instead of overflowing a signed number. A guest id of 5 at 1700000000 seconds gives
    // 2594967301, which reads as -1699999995 once cast back.
    const std::int32_t requestId = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(const_cast<PlayerSession&>(s).PlayerAccount().guest_id) -
        static_cast<std::uint32_t>(Extensions::UnixSeconds(platform::Clocks::LocalNow())));
    auto request = SecuredConnectionRequest::Create("gacha/x2");
    request->AddUnsignedPayload("reference", Value("gachapool x2"));
    request->AddSignedPayload("request_id", Value(requestId));
    // Sent as 0 for the coin machine and as 1 for any other costType.
    request->AddSignedPayload("gacha_type", Value(costType == "coin" ? 0 : 1));
    request->AddSignedPayload("coin", Value(m_itemCoin));
    request->AddSignedPayload("premium", Value(m_itemPremium));
    request->AddSignedPayload("premium2", Value(m_itemPremium2));
    static constexpr const char* kItemKeys[12] = {"primary_item", "primary_value", "secondary_item", "secondary_value",
                                                  "third_item",   "third_value",   "fourth_item",    "fourth_value",
                                                  "fifth_item",   "fifth_value",   "sixth_item",     "sixth_value"};
    // The key order has to follow the order in m_itemDataList, where each id is followed by its
    // amount. A number missing from the list is sent as 0, so all twelve keys are present in the
    // request.
    for (int i = 0; i < 12; ++i)
        request->AddSignedPayload(kItemKeys[i],
                                  Value(i < static_cast<int>(m_itemDataList.size()) ? m_itemDataList[i] : 0));
    // These are the same keys that were added as signed payload above. A signed key that is added,
    // renamed or removed there needs the same change here.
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
    // Payload, keys to verify and both handlers are set before the request is built and sent.
    request->Build();
    SecuredConnectionManager::Request(request, false, true);
    CustomEvent("ads_double_gacha");
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventAdsRewarded(costType == "coin" ? "gacha_normal_double" : "gacha_premium_double");
}

void GachaponUI::OnResultDoubleGachaRewardSuccess() {
    if (m_doubleRewardGranted) return;  // a reply for a double already granted
    // Set before anything is added, so a repeated reply stops at the test above and cannot add the
    // amounts twice.
    m_doubleRewardGranted = true;
    CurrencyServerManager* wallet = Wallet();
    // slot follows the order of Rewards(), moving on for each currency that is not 0. With no
    // premium, 200 coins and two parts, the coins count up in slot 0 and the parts in slots 1 and
    // 2.
    int slot = 0;
    if (m_itemPremium != 0) {
        // Visibility decides the animation alone; the wallet and the part quantities grow even if
        // the screen was closed before the reply. With 10 premium the label climbs from 10 to 20
        // while the wallet gains 10 more.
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
    // Adds each amount to the first part with that id and then stops searching. An id the session
    // does not hold adds nothing.
    for (std::size_t i = 0; i < m_itemIDList.size(); ++i)
        for (PartsSession& part : session().PartsSessionsList())
            if (part.item_id == m_itemIDList[i]) {
                part.qty += m_itemValueList[i];
                break;
            }
    // The dimmer and stamp mark the double as used. The stamp is activated before its trigger is
    // set.
    SetActive(m_refs.doubleRewardButtonDimmer, true);
    SetActive(m_refs.doubleRewardStamp, true);
    if (m_refs.doubleRewardStamp) m_refs.doubleRewardStamp->SetTrigger("Stamp");
}

// Makes the button usable again, so the player can try another double for this spin. A failure
// that arrives after a granted double is ignored, or it would reopen the button.
void GachaponUI::OnResultDoubleGachaRewardFailed() {
    if (m_doubleRewardGranted) return;
    SetInteractable(m_refs.doubleRewardButton, true);
    Play(m_refs.doubleRewardButtonAnim, "Normal");
}

// Counts one summary label from the spin's amount to twice that amount within a second.
platform::Routine GachaponUI::RewardValueUpDouble(int index, int initial) {
    // An index outside the slots gives a null label instead of a read past the end of the list.
    // That can happen when a spin has more rewards than there are slots.
    platform::Text* label = index >= 0 && index < kRewardSlots ? m_refs.itemRewardDetailTextList[index] : nullptr;
    SetText(label, std::to_string(initial));
    double t = 0.0;
    while (t < 1.0) {
        co_await platform::NextFrame();
        t += platform::Time::deltaTime();
        // With 40 as the start, t = 0.5 shows 60. A last frame at t = 1.1 would give 84 and is
        // held at 80. For a negative start, min and max swap the two bounds so that the clamp
        // stays valid.
        const double value = std::clamp(std::floor(initial + t * initial), double(std::min(initial, 2 * initial)),
                                        double(std::max(initial, 2 * initial)));
        SetText(label, std::to_string(static_cast<long long>(value)));
    }
    SetText(label, std::to_string(2 * initial));
}

// Puts the double reward back to its state before a spin. Clearing the flag is what allows the
// next spin to be doubled, so this runs when the summary is closed.
void GachaponUI::DisableDoubleReward() {
    SetActive(m_refs.doubleRewardButton, false);
    SetActive(m_refs.doubleRewardButtonDimmer, false);
    // The trigger is set while the stamp can still be active, before the next line hides it.
    if (m_refs.doubleRewardStamp) m_refs.doubleRewardStamp->SetTrigger("Hidden");
    SetActive(m_refs.doubleRewardStamp, false);
    m_doubleRewardGranted = false;
}

}  // namespace pimo
