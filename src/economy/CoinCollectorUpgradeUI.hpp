#pragma once
// The coin jar upgrade ("LootBox/CoinCollectorUpgradeUI"): raises the gacha
// coin jar one level (1 to 10) for coin-jar parts and coins. The server
// records the step ("powerup/save"); only its answer changes the level, the
// parts and the coins, restarts the jar on the gacha screen and grants one
// gacha coin. Too few parts open the screen's own not-enough-parts panel,
// too few coins the shell's not-enough-coins popup.
#include <optional>
#include <string>
#include <string_view>

#include "core/GachaTables.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Text;
}  // namespace platform

class IFriendshipManager;
class IInventoryItemManager;
class ILootBoxManager;
class IMainGameManager;
struct PartsSession;

class CoinCollectorUpgradeUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CoinCollectorUpgradeUI)

    // The friendship catalogue's entry that carries the jar's level.
    static constexpr int kJarFriendshipIndex = 100;
    static constexpr const char* kUpgradePath = "powerup/save";

    // Raised every time the screen closes.
    static inline platform::Event<const void*> backBtnClicked;

    static void BuildTemplate(platform::GameObject& root);

    // The widgets, named after their objects.
    struct Layout {
        platform::Text* titleText = nullptr;
        platform::Text* levelbeforeText = nullptr;
        platform::Text* levelAfterText = nullptr;
        platform::Text* levelBeforeTimerText = nullptr;
        platform::Text* levelAfterTimerText = nullptr;
        platform::Text* partsRequirementText = nullptr;
        platform::Text* coinRequirementText = nullptr;
        platform::Text* Noparts_requirementText = nullptr;
        platform::Text* costText = nullptr;
        platform::Button* upgradeButton = nullptr;
        platform::Animator* upgradeButtonAnim = nullptr;
        platform::GameObject* upgradeButtonDimmer = nullptr;
        platform::Button* closeButton = nullptr;
        platform::GameObject* PopUpNotEnoughParts = nullptr;
        platform::Text* NoParts_PopupTitleText = nullptr;
        platform::Text* NoParts_partsRequirementText = nullptr;
        platform::Text* PopUpNotEnoughParts_MassageText = nullptr;
        platform::Button* PopUpNotEnoughParts_ButtonNO = nullptr;
        platform::Button* PopUpNotEnoughParts_ButtonYES = nullptr;
        platform::Text* PopUpNotEnoughParts_ButtonNOText = nullptr;
        platform::Text* PopUpNotEnoughParts_ButtonYESText = nullptr;
    };
    const Layout& layout() const { return m_layout; }

    // --- IChangeUI ---
    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override { CloseUI(); }

    void CloseUI();
    // The session's jar level, kept to the levels that exist (1 to 10).
    int CoinCollectorLevel() const;
    void SetAllUI();
    void UpgradeButton();
    void ShowPopUpNeedMoreParts();
    void ClosePopupNeedMoreParts();
    bool needMorePartsShown() const;

    // "HH:MM:SS" of whole seconds, hours modulo 24.
    static std::string FormatFillTime(float seconds);

    void Awake() override;
    void OnEnable() override;

private:
    void BuildLayout();
    void BindButtons();
    void SetLevelText();
    void SetRequirementText();
    void SetButtonState();
    void SetLangText();
    void UpgradeCoinCollector();
    platform::Routine WaitForSyncThenUpgrade();
    void UpgradeCoinCollectorToServer();
    void OnResultUpgradeCoinCollector(const platform::json::JsonValue& reply, int level);
    // The jar table's row at position `index`; nullopt past its end.
    std::optional<GachaCoinJar> Row(int index) const;
    PartsSession* JarParts() const;
    int OwnedJarParts() const;
    std::string Text(std::string_view key) const;
    void PlaySound(std::string_view name) const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;            // borrowed
    ILootBoxManager* m_lootBoxManager = nullptr;              // borrowed
    IInventoryItemManager* m_inventoryItemManager = nullptr;  // borrowed, kept for the inventory's use
    bool m_built = false;
    bool m_bound = false;
};

}  // namespace pimo
