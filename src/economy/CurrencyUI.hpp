#pragma once
// The currency bar ("CurrencyUI") across the top of the menu and the economy
// screens: coins, diamonds and gacha coins, each number beside its icon, in
// digit groups. It redraws a counter when the wallet announces a change (also
// while hidden) and on every Show; a fall of coins or diamonds shows the
// amount spent below the counter on the animator trigger "Used". The gacha
// coin counter shows only while a screen that spends or grants gacha coins is
// active.
#include <array>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Text;
}  // namespace platform

class CurrencyUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CurrencyUI)

    static constexpr std::string_view kUsedTrigger = "Used";
    // Seconds the spend label stays up.
    static constexpr float kUsedSeconds = 1.2f;
    // Screens whose being active shows the gacha coin counter, in the order checked.
    static constexpr std::array<std::string_view, 4> kGachaCoinScreens = {
        "LootBox/GachaponUI", "Inventory/InventoryUI", "CharacterSelect/CharacterSelectUI", "Shop/ShopUI_3D"};

    // Builds the screen template: the bar with its three counters and two spend labels.
    static void BuildTemplate(platform::GameObject& root);

    void Show() override;
    // Hides the gacha coin counter (the two others close ranks).
    void HideGachaCoinUI();
    // Shows all three counters.
    void ShowGachaCoinUI();
    bool gachaCoinShown() const;

    void UpdateCoinText();
    void UpdateDiamondText();
    void UpdateGachaCoinText();

    // The labels, for tests and the screen's owner.
    platform::Text* coinText() const { return m_coin.get(); }
    platform::Text* diamondText() const { return m_diamond.get(); }
    platform::Text* gachaCoinText() const { return m_gachaCoin.get(); }
    platform::Text* animatedCoinText() const { return m_animatedCoin.get(); }
    platform::Text* animatedDiamondText() const { return m_animatedDiamond.get(); }
    platform::Animator* animatedCoinTextAnimator() const { return m_coinAnimator.get(); }
    platform::Animator* animatedDiamondTextAnimator() const { return m_diamondAnimator.get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void UpdateSpent(platform::Text* counter, platform::Text* spendLabel, platform::Animator* animator, int value,
                     int& last);
    static void FadeSpendLabel(platform::Text* label, platform::Animator* animator);

    platform::Weak<platform::Text> m_coin;
    platform::Weak<platform::Text> m_diamond;
    platform::Weak<platform::Text> m_gachaCoin;
    platform::Weak<platform::Text> m_animatedCoin;
    platform::Weak<platform::Text> m_animatedDiamond;
    platform::Weak<platform::Animator> m_coinAnimator;
    platform::Weak<platform::Animator> m_diamondAnimator;
    int m_lastCoin = 0;
    int m_lastDiamond = 0;
    platform::Subscription m_onCoin;
    platform::Subscription m_onDiamond;
    platform::Subscription m_onGachaCoin;
};

}  // namespace pimo
