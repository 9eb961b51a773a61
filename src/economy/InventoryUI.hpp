#pragma once
// The inventory ("Inventory/InventoryUI"): the owned parts in a grid of item
// views with their counts, the selected entry's name and description, a use
// button that leads to the screen where the entry is spent, and a trade panel
// that turns 50 parts into 1 gacha coin through "inventory/trade". Parts and
// gacha coins change only when the server confirmed the trade.
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/ItemIcons.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace platform

class InventoryUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(InventoryUI)

    static constexpr int kPartsPerGachaCoin = 50;
    static constexpr int kSlotCount = 16;
    // Raised when the inventory closes back to the gacha screen.
    static inline platform::Event<InventoryUI*> backBtnClicked;

    static void BuildTemplate(platform::GameObject& root);

    bool eventPartsEnable = true;
    bool costumePartsEnable = false;

    void Show() override;
    void Hide() override { BackButton(); }
    void BackButton();
    void SetActiveItem(int k);
    void UseInventory(int index);
    void ExchangePlusButton();
    void ExchangeMinusButton();
    void ExchangeInventory();
    // Sends the trade of `exchangePartsValue` gacha coins for the parts entry at `item_index`.
    void ExchangePartsToServer(int item_index, int exchangePartsValue);

    // --- read access ---
    int activeItemIndex() const { return m_activeItemIndex; }
    int exchangePartsValue() const { return m_exchangePartsValue; }
    bool isInsufficient() const { return m_isInsufficient; }
    int shownCount() const { return static_cast<int>(m_entries.size()); }
    platform::Text* itemCount(int k) const;
    platform::Text* exchangePartsValueText() const { return m_exchangePartsValueText; }
    platform::Text* exchangeGachaCoinValueText() const { return m_exchangeGachaCoinValueText; }
    platform::Text* exchangeSufficientAmountInfoText() const { return m_shortageText; }
    platform::GameObject* exchangeButtonDimmer() const { return m_dimmer; }
    platform::ScrollRect* inventoryScrollRect() const { return m_scroll; }
    // The name key of shown entry k.
    std::string NameOf(int k) const;

    void Awake() override;

private:
    enum class Kind { Event, Part, Costume };
    struct Entry {
        Kind kind;
        int index;  // in its session list
    };
    struct ItemView {
        platform::Button* button = nullptr;
        platform::Image* image = nullptr;
        platform::Animator* imageAnimator = nullptr;
        platform::Text* count = nullptr;
        platform::GameObject* glow = nullptr;
        ItemIcon icon;
    };

    void BuildLayout();
    void GenerateItemList();
    void SetItemCount();
    int QtyOf(const Entry& entry) const;
    void SetDefaultExchangeValue();
    void RedrawExchange();
    void CheckPartsAmount();
    void ConfirmTrade();
    void SendTrades();
    void PlayUISound(std::string_view name);
    void Report(std::string_view screen);
    bool ScreenActive(std::string_view path) const;
    void HideWithMenu(std::string_view path);

    bool m_built = false;
    bool m_generated = false;
    std::vector<Entry> m_entries;
    std::vector<ItemView> m_views;
    std::vector<platform::GameObject*> m_slots;
    int m_activeItemIndex = 0;
    int m_exchangePartsValue = 0;
    bool m_isInsufficient = false;

    platform::Text* m_titleText = nullptr;
    platform::Text* m_nameText = nullptr;
    platform::Text* m_descriptionText = nullptr;
    platform::Text* m_exchangeInfoText = nullptr;
    platform::Text* m_useText = nullptr;
    platform::Text* m_tradeText = nullptr;
    platform::Text* m_exchangePartsValueText = nullptr;
    platform::Text* m_exchangeGachaCoinValueText = nullptr;
    platform::Text* m_shortageText = nullptr;
    platform::GameObject* m_dimmer = nullptr;
    platform::GameObject* m_tradePanel = nullptr;
    platform::Animator* m_detailAnimator = nullptr;
    platform::ScrollRect* m_scroll = nullptr;
    platform::Transform* m_slotParent = nullptr;
    platform::Button* m_backButton = nullptr;
    platform::Button* m_useButton = nullptr;
    platform::Button* m_sellButton = nullptr;
    platform::Button* m_plusButton = nullptr;
    platform::Button* m_minusButton = nullptr;
};

}  // namespace pimo
