#pragma once
// The currency bar ("CurrencyUI") across the top of the menu: coins,
// diamonds and gacha coins, each number beside its icon. It reads the
// balances from the player session when it shows and once a second while
// it shows (the wallet writes every change through to the session).
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Text;
}

class CurrencyUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CurrencyUI)

    // Seconds between two reads of the balances while shown.
    static constexpr float kRefreshSeconds = 1.0f;

    // Builds the screen template: the bar with its three counters.
    static void BuildTemplate(platform::GameObject& root);

    void Show() override;
    // Hides the gacha coin counter (the menu shows only coins and diamonds).
    void HideGachaCoinUI();
    // Shows all three counters again.
    void ShowGachaCoinUI();
    // Reads the balances into the counters now.
    void Refresh();

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Weak<platform::Text> m_coin;
    platform::Weak<platform::Text> m_diamond;
    platform::Weak<platform::Text> m_gachaCoin;
    int m_shown[3] = {-1, -1, -1};  // the numbers on show, so unchanged ones are not set again
    float m_sinceRefresh = 0.0f;
};

}  // namespace pimo
