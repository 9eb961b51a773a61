/*
 * Shows the player's parts, costumes and event parts in a grid, with a detail panel for using or
 * trading the selected one. The layout is built once on waking, and the grid on the first showing
 * that finds a game manager. A grid position selects an entry, which holds just a kind and a
 * position in the matching session list, so names and quantities are read from the session when
 * needed. A trade runs from the plus and minus buttons through one or two popups to a signed
 * request, and the session and wallet change when that request succeeds.
 */
#include "economy/InventoryUI.hpp"

#include <algorithm>

#include "core/AnalyticsEventsManager.hpp"
#include "core/FeatureSetting.hpp"
#include "core/Formats.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/CurrencyUI.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ItemIcons.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

// Fills the first placeholder only and leaves later ones alone. A pattern "Give {0} parts" with
// "20" gives "Give 20 parts"; a pattern without a placeholder comes back unchanged.
std::string Format(std::string_view pattern, std::string_view argument) {
    std::string out(pattern);
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, argument);
    return out;
}

// The shape each kind of entry is drawn with, by its icon's name.
}  // namespace

void InventoryUI::BuildTemplate(GameObject& root) { ScreenTemplates::BuildScreen<InventoryUI>(root); }

void InventoryUI::Awake() { BuildLayout(); }

void InventoryUI::BuildLayout() {
    // Keeps a second call from adding another panel and a second set of listeners.
    if (m_built) return;
    m_built = true;
    GameObject& panel = gameObject().AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    Theme::StylePanel(panel.AddComponent<platform::Image>());
    auto label = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::TextRole role,
                    platform::Color colour = Theme::kInk) {
        return &ScreenTemplates::AddLabel(parent, name, at, size, role, colour);
    };
    auto button = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::ButtonKind kind,
                     platform::Text*& text) {
        return &ScreenTemplates::AddButton(parent, name, at, size, text, kind);
    };
    m_titleText = label(panel, "titleText", Vector2(0.0f, 760.0f), Vector2(700.0f, 130.0f), Theme::TextRole::Title);
    // Receives the caption of each button whose text is set once and then forgotten. The next
    // button call overwrites it, so the caption must be set straight after the button is made. The
    // use and trade buttons pass a member instead, because Show sets their text from the language.
    platform::Text* text = nullptr;
    m_backButton = button(panel, "backButton", Vector2(-400.0f, 760.0f), Vector2(200.0f, 120.0f),
                          Theme::ButtonKind::Danger, text);
    text->SetText("<");

    // The grid: four slots a row in a scroll view.
    GameObject& view = panel.AddChild("inventoryScrollRect");
    auto& viewRect = ScreenTemplates::Place(view, Vector2(0.0f, 260.0f), Vector2(980.0f, 760.0f));
    view.AddComponent<platform::RectMask2D>();
    m_scroll = &view.AddComponent<platform::ScrollRect>();
    GameObject& content = view.AddChild("inventorySlotParent");
    auto& contentRect = ScreenTemplates::Place(content, Vector2(0.0f, 0.0f), Vector2(980.0f, 1000.0f));
    // Anchors and pivot sit at the top centre, so the content hangs from the top edge of the view.
    // It is 1000 high in a view of 760, which leaves 240 to scroll, and the scroll position 1 then
    // shows the first row.
    contentRect.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    contentRect.SetPivot(Vector2(0.5f, 1.0f));
    contentRect.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    m_scroll->SetViewport(&viewRect);
    m_scroll->SetContent(&contentRect);
    m_scroll->SetHorizontal(false);
    m_slotParent = &content.transform();
    for (int i = 0; i < kSlotCount; ++i) {
        GameObject& slot = content.AddChild("Slot" + std::to_string(i));
        // The remainder of i by 4 is the column and the quotient is the row, each 240 apart. Slot
        // 0 lies at (-360, 380); slot 5 is column 1, row 1, and lies at (-120, 140). With slots
        // 220 wide this leaves a gap of 20.
        ScreenTemplates::Place(slot, Vector2(-360.0f + 240.0f * static_cast<float>(i % 4), 380.0f - 240.0f * static_cast<float>(i / 4)),
                               Vector2(220.0f, 220.0f));
    }

    // The detail panel with the use button, and the trade panel below it.
    GameObject& detail = panel.AddChild("itemDetailPanel");
    ScreenTemplates::Place(detail, Vector2(0.0f, -420.0f), Vector2(1000.0f, 560.0f));
    // The panel's animator takes the "hideExchange" flag, which SetActiveItem sets for each
    // selection.
    m_detailAnimator = &detail.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/InventoryDetail"));
    m_nameText = label(detail, "itemDetailNameText", Vector2(-180.0f, 220.0f), Vector2(600.0f, 80.0f), Theme::TextRole::Heading);
    m_descriptionText = label(detail, "itemDetailDescriptionText", Vector2(-180.0f, 140.0f), Vector2(600.0f, 80.0f),
                              Theme::TextRole::Caption, Theme::kInkSoft);
    m_useButton = button(detail, "useButton", Vector2(330.0f, 180.0f), Vector2(280.0f, 130.0f), Theme::ButtonKind::Accent, m_useText);
    GameObject& trade = detail.AddChild("exchangePanel");
    ScreenTemplates::Place(trade, Vector2(0.0f, -110.0f), Vector2(1000.0f, 340.0f));
    m_tradePanel = &trade;
    m_exchangeInfoText = label(trade, "exchangeInfoText", Vector2(0.0f, 130.0f), Vector2(900.0f, 70.0f),
                               Theme::TextRole::Caption, Theme::kInkSoft);
    m_minusButton = button(trade, "exchangeMinusButton", Vector2(-400.0f, 20.0f), Vector2(120.0f, 120.0f),
                           Theme::ButtonKind::Secondary, text);
    text->SetText("-");
    m_exchangePartsValueText = label(trade, "exchangePartsValueText", Vector2(-250.0f, 20.0f), Vector2(170.0f, 100.0f),
                                     Theme::TextRole::Number);
    m_plusButton = button(trade, "exchangePlusButton", Vector2(-100.0f, 20.0f), Vector2(120.0f, 120.0f),
                          Theme::ButtonKind::Secondary, text);
    text->SetText("+");
    m_exchangeGachaCoinValueText = label(trade, "exchangeGachaCoinValueText", Vector2(120.0f, 20.0f), Vector2(260.0f, 120.0f),
                                         Theme::TextRole::Label);
    // Needed for the sprite tag that RedrawExchange appends; as plain text the player would see
    // the tag itself.
    m_exchangeGachaCoinValueText->SetRichText(true);
    m_sellButton = button(trade, "exchangeSellButton", Vector2(370.0f, 20.0f), Vector2(240.0f, 130.0f),
                          Theme::ButtonKind::Primary, m_tradeText);
    // A half-transparent white sheet over the sell button, switched on while the chosen amount
    // cannot be traded. It is a child of the button, so it follows the button's place and size.
    GameObject& dimmer = m_sellButton->gameObject().AddChild("exchangeButtonDimmer");
    ScreenTemplates::Stretch(dimmer);
    platform::Image& dim = dimmer.AddComponent<platform::Image>();
    dim.SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.6f));
    dim.SetCornerRadius(Theme::kCorner);
    m_dimmer = &dimmer;
    m_shortageText = label(trade, "exchangeSufficientAmountInfoText", Vector2(0.0f, -110.0f), Vector2(900.0f, 60.0f),
                           Theme::TextRole::Caption, Theme::kDangerBottom);

    // The listeners hold a weak reference, so a click that arrives after the screen is gone does
    // nothing. The action is a member function pointer, which lets one lambda serve all four
    // buttons.
    platform::Weak<InventoryUI> self(this);
    auto on = [self](platform::Button* b, void (InventoryUI::*action)()) {
        b->onClick().AddListener([self, action] {
            if (InventoryUI* screen = self.get()) (screen->*action)();
        });
    };
    on(m_backButton, &InventoryUI::BackButton);
    on(m_plusButton, &InventoryUI::ExchangePlusButton);
    on(m_minusButton, &InventoryUI::ExchangeMinusButton);
    on(m_sellButton, &InventoryUI::ExchangeInventory);
}

// --- the grid ---

int InventoryUI::QtyOf(const Entry& e) const {
    // The position is checked again at each read, because an entry outlives the moment it was made
    // and the session's lists may change under it. A position that is no longer there, or a
    // missing game manager, counts as a quantity of 0.
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return 0;
    PlayerSession& s = game->playerSession();
    const std::size_t i = static_cast<std::size_t>(e.index);
    switch (e.kind) {
        case Kind::Event: return i < s.EventPartsSessionsList().size() ? s.EventPartsSessionsList()[i].qty : 0;
        case Kind::Part: return i < s.PartsSessionsList().size() ? s.PartsSessionsList()[i].qty : 0;
        case Kind::Costume: return i < s.CostumesPartSessionList().size() ? s.CostumesPartSessionList()[i].qty : 0;
    }
    return 0;
}

// Takes a grid position, not a position in a session list. The result is a label key: it is
// translated for display, and it is also what use and trade compare to find the matching part.
std::string InventoryUI::NameOf(int k) const {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game || k < 0 || k >= shownCount()) return {};
    PlayerSession& s = game->playerSession();
    const Entry& e = m_entries[static_cast<std::size_t>(k)];
    const std::size_t i = static_cast<std::size_t>(e.index);
    switch (e.kind) {
        case Kind::Event: return i < s.EventPartsSessionsList().size() ? s.EventPartsSessionsList()[i].name : "";
        case Kind::Part: return i < s.PartsSessionsList().size() ? s.PartsSessionsList()[i].name : "";
        case Kind::Costume: return i < s.CostumesPartSessionList().size() ? s.CostumesPartSessionList()[i].name : "";
    }
    return {};
}

// Returns null for a position that has no view, which includes any call before the grid is
// generated.
platform::Text* InventoryUI::itemCount(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < m_views.size() ? m_views[static_cast<std::size_t>(k)].count : nullptr;
}

void InventoryUI::GenerateItemList() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return;
    PlayerSession& s = game->playerSession();
    // The flag is set after the game manager check, so a showing without a manager leaves the grid
    // to be built by a later one. Once it is built, further calls only refresh the numbers, and
    // entries that join the session later get no view here.
    if (!m_generated) {
        m_generated = true;
        for (int i = 0; i < m_slotParent->childCount(); ++i) m_slots.push_back(&m_slotParent->GetChild(i)->gameObject());
        // The order of these three loops is the order on screen: event parts, parts, costumes. It
        // also decides what is dropped when slots run out, since the list is cut at its end.
        if (eventPartsEnable)
            for (std::size_t i = 0; i < s.EventPartsSessionsList().size(); ++i) m_entries.push_back({Kind::Event, static_cast<int>(i)});
        // Parts whose decimal id begins with "50" are left out: 5001 is skipped, 1500 stays. The
        // entry keeps the part's position in the session list, so after a skip the grid position
        // and the list position differ and must not be exchanged.
        for (std::size_t i = 0; i < s.PartsSessionsList().size(); ++i)
            if (!std::to_string(s.PartsSessionsList()[i].item_id).starts_with("50"))
                m_entries.push_back({Kind::Part, static_cast<int>(i)});
        if (costumePartsEnable)
            for (std::size_t i = 0; i < s.CostumesPartSessionList().size(); ++i)
                m_entries.push_back({Kind::Costume, static_cast<int>(i)});
        if (m_entries.size() > m_slots.size()) {
            // The warning has to come before the resize, after which the difference would be 0.
            // The cut makes one position k valid for the entry, its slot and its view.
            platform::Log::Warning("InventoryUI: " + std::to_string(m_entries.size() - m_slots.size()) +
                                   " entries have no slot and are not shown");
            m_entries.resize(m_slots.size());
        }
        platform::Weak<InventoryUI> self(this);
        for (std::size_t k = 0; k < m_entries.size(); ++k) {
            const Entry& e = m_entries[k];
            // These reads need no range check: the entries were made from the same lists a few
            // lines earlier in this call.
            const std::string path = e.kind == Kind::Event  ? s.EventPartsSessionsList()[e.index].path
                                     : e.kind == Kind::Part ? s.PartsSessionsList()[e.index].path
                                                            : s.CostumesPartSessionList()[e.index].path;
            GameObject& slot = *m_slots[k];
            GameObject& item = slot.AddChild("ItemContent");
            ScreenTemplates::Stretch(item);
            platform::Image& back = item.AddComponent<platform::Image>();
            back.SetColor(Theme::kCardTop);
            back.SetCornerRadius(Theme::kCorner);
            ItemView v;
            v.button = &item.AddComponent<platform::Button>();
            // The background picture stands for the button, so the whole card is its target rather
            // than the smaller icon on top.
            v.button->SetTargetGraphic(&back);
            GameObject& glow = item.AddChild("ItemGlow");
            ScreenTemplates::Stretch(glow);
            platform::Image& glowImage = glow.AddComponent<platform::Image>();
            glowImage.SetColor(platform::Color(1.0f, 0.82f, 0.2f, 0.45f));
            glowImage.SetCornerRadius(Theme::kCorner);
            v.glow = &glow;
            // An entry whose picture no catalogue names shows an empty image.
            const ItemIcon icon = ItemIcons::Of(path);
            v.image = &ItemIcons::Add(item, "ItemImage", icon, Vector2(0.0f, 20.0f), 128.0f);
            v.image->SetEnabled(icon.known);
            // The icon is kept because its colour is needed later: SetItemCount returns to it when
            // a greyed part is owned again.
            v.icon = icon;
            v.imageAnimator = &v.image->gameObject().AddComponent<platform::Animator>(
                platform::RuntimeAnimatorController::Load("Animation/Controllers/InventorySlot"));
            v.count = &ScreenTemplates::AddLabel(item, "ItemCount", Vector2(0.0f, -80.0f), Vector2(200.0f, 50.0f),
                                                 Theme::FontSize(Theme::TextRole::Caption));
            Theme::StyleText(*v.count, Theme::TextRole::Number);
            // A copy of the position is captured, since the loop variable is gone by the time the
            // card is clicked.
            const int index = static_cast<int>(k);
            v.button->onClick().AddListener([self, index] {
                if (InventoryUI* screen = self.get()) screen->SetActiveItem(index);
            });
            m_views.push_back(v);
        }
    }
    // Runs on every call, including those that skip the building, so each showing starts with
    // current quantities.
    SetItemCount();
}

// Rewrites each count from the session and must be called after any change to a quantity, as the
// trade handler does. It relies on views and entries sharing the same positions.
void InventoryUI::SetItemCount() {
    for (std::size_t k = 0; k < m_views.size(); ++k) {
        const int qty = QtyOf(m_entries[k]);
        if (m_views[k].count) m_views[k].count->SetText(qty == 0 ? std::string("0") : Formats::GetFormattedNumber(qty, 3));
        // Only parts show by colour that none are held. At quantity 0 the picture is tinted to
        // 100/255, about 0.39 in each channel; at any other quantity the icon's own colour is put
        // back, so a refresh can undo the grey.
        if (m_views[k].image && m_entries[k].kind == Kind::Part) {
            const platform::Color base = m_views[k].icon.color;
            m_views[k].image->SetColor(qty == 0 ? platform::Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f) : base);
        }
    }
}

// --- showing ---

void InventoryUI::Show() {
    // The screen must be active before the currency bar is asked to show: the bar decides whether
    // to display gacha coins by looking at which screens are active, and this one is on its list.
    gameObject().SetActive(true);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    // The grid has to exist before the first entry is selected below, as SetActiveItem refuses a
    // position without an entry.
    GenerateItemList();
    SetDefaultExchangeValue();
    if (m_uiManager) {
        const GameLanguage& lang = m_uiManager->GetLanguage();
        m_titleText->SetText(lang.GetText(LangID::LABEL_INVENTORY));
        m_exchangeInfoText->SetText(lang.GetText(LangID::LABEL_INVENTORY_EXCHANGE_INFO_1));
        m_useText->SetText(lang.GetText(LangID::LABEL_GENERAL_USE));
        m_tradeText->SetText(lang.GetText(LangID::LABEL_GENERAL_TRADE));
    }
    // Each showing starts at the first entry instead of the one selected last time. An empty
    // inventory selects nothing and keeps the detail panel as it was.
    if (!m_entries.empty()) SetActiveItem(0);
    if (m_scroll) {
        // Eight entries are two full rows of four. Dragging is allowed from the ninth entry on.
        m_scroll->SetVertical(m_views.size() > 8);
        m_scroll->SetVerticalNormalizedPosition(1.0f);  // the first row at the top
    }
    Report("screen_inventory");
}

void InventoryUI::SetActiveItem(int k) {
    // The check comes first, so a bad position changes neither the selection nor the trade amount
    // and plays no sound.
    if (k < 0 || k >= shownCount()) {
        platform::Log::Warning("InventoryUI: no entry " + std::to_string(k) + " to select");
        return;
    }
    PlayUISound("UI/screen_inventory_item_select");
    m_activeItemIndex = k;
    // Goes through all views, not just the new one, so the previous selection loses its glow,
    // shrinks from 192 back to 128 and has its animation stopped.
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        const bool selected = static_cast<int>(i) == k;
        if (m_views[i].glow) m_views[i].glow->SetActive(selected);
        if (auto* rect = m_views[i].image ? m_views[i].image->gameObject().GetComponent<platform::RectTransform>() : nullptr)
            rect->SetSizeDelta(selected ? Vector2(192.0f, 192.0f) : Vector2(128.0f, 128.0f));
        if (m_views[i].imageAnimator) m_views[i].imageAnimator->SetBool("Stopped", !selected);
    }
    if (m_uiManager) {
        const GameLanguage& lang = m_uiManager->GetLanguage();
        IMainGameManager* game = m_uiManager->GetMainGameManager();
        // The session stores label keys, so both the name and the description go through the
        // language before they are shown.
        m_nameText->SetText(lang.GetText(NameOf(k)));
        std::string description;
        if (game) {
            PlayerSession& s = game->playerSession();
            const Entry& e = m_entries[static_cast<std::size_t>(k)];
            description = e.kind == Kind::Event  ? s.EventPartsSessionsList()[e.index].description
                          : e.kind == Kind::Part ? s.PartsSessionsList()[e.index].description
                                                 : s.CostumesPartSessionList()[e.index].description;
        }
        m_descriptionText->SetText(lang.GetText(description));
    }
    // This runs on each selection. Without the removal the handlers would pile up, and after three
    // selections one press would use the item three times. The handler reads the active position
    // at the time of the click.
    m_useButton->onClick().RemoveAllListeners();
    platform::Weak<InventoryUI> self(this);
    m_useButton->onClick().AddListener([self] {
        if (InventoryUI* screen = self.get()) screen->UseInventory(screen->m_activeItemIndex);
    });
    // Clears the trade amount, so a number chosen for one entry is not carried over to the next.
    SetDefaultExchangeValue();
    // Event parts can be looked at but not traded: the trade panel is switched off and the
    // animator is told to hide it.
    const bool eventPart = eventPartsEnable && m_entries[static_cast<std::size_t>(k)].kind == Kind::Event;
    if (m_detailAnimator) m_detailAnimator->SetBool("hideExchange", eventPart);
    if (m_tradePanel) m_tradePanel->SetActive(!eventPart);
    // The shortage belonged to the previous entry. Left set, it would make the plus button refuse
    // the new entry, because the amount is 0 and nothing has checked it yet.
    m_isInsufficient = false;
}

// --- use ---

bool InventoryUI::ScreenActive(std::string_view path) const {
    // The whole parent chain counts: a screen that is switched on under a hidden parent is not
    // active. Without a manager the answer is false.
    GameObject* object = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(path)) : nullptr;
    return object && object->activeInHierarchy();
}

void InventoryUI::HideWithMenu(std::string_view path) {
    // This test also covers the manager, since ScreenActive is true only when there is one. The
    // main menu is hidden along with the screen, and left alone if that screen was not open.
    if (!ScreenActive(path)) return;
    m_uiManager->HideUI(path);
    m_uiManager->HideUI(Paths::UI_MAIN_MENU);
}

// Sends the player to the screen where the selected item is used. The item's name is looked up at
// a fixed set of positions in the session's parts list: 0 to 5 lead to the friendship screen, 6 to
// the gacha screen with the coin jar upgrade, 15 and 16 to the shop. Anything else plays the
// button sound and leaves the inventory open.
void InventoryUI::UseInventory(int index) {
    PlayUISound("UI/general_pop_button");
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return;
    if (index < 0 || index >= shownCount()) {
        platform::Log::Warning("InventoryUI: no entry " + std::to_string(index) + " to use");
        return;
    }
    const std::string name = NameOf(index);
    const std::vector<PartsSession>& parts = game->playerSession().PartsSessionsList();
    int match = -1;
    // The first position with the same name wins. The comparison is by name and not by entry, so a
    // costume or event part that shares its name with one of these parts leads to the same screen.
    for (int position : {0, 1, 2, 3, 4, 5, 6, 15, 16})
        if (static_cast<std::size_t>(position) < parts.size() && parts[static_cast<std::size_t>(position)].name == name) {
            match = position;
            break;
        }
    if (match < 0) return;
    if (match <= 5) {
        // The other screens are closed before the target opens. The target itself is not closed
        // first: a friendship screen that is already open is simply shown again.
        HideWithMenu(Paths::UI_SHOP);
        HideWithMenu(Paths::UI_GACHAPON);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_FRIENDSHIP);
        if (auto* bar = m_uiManager->GetUI<CurrencyUI>(Paths::UI_CURRENCY)) bar->HideGachaCoinUI();
    } else if (match == 6) {
        HideWithMenu(Paths::UI_FRIENDSHIP);
        HideWithMenu(Paths::UI_SHOP);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_GACHAPON);
        m_uiManager->ShowUI(Paths::UI_COINCOLLECTOR);
    } else {
        HideWithMenu(Paths::UI_FRIENDSHIP);
        HideWithMenu(Paths::UI_SHOP);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_SHOP);
    }
    gameObject().SetActive(false);
}

// --- back ---

void InventoryUI::BackButton() {
    PlayUISound("UI/general_close_button");
    // All three states are read before anything is hidden or shown, so the branches below judge
    // the screen the player came from and not one opened here.
    const bool friendship = ScreenActive(Paths::UI_FRIENDSHIP);
    const bool shop = ScreenActive(Paths::UI_SHOP);
    const bool gacha = ScreenActive(Paths::UI_GACHAPON);
    // None of the three screens lies underneath, so closing the inventory would leave nothing to
    // return to; the main menu is brought back and the currency bar hidden.
    if (m_uiManager && !friendship && !shop && !gacha) {
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
        Report("screen_mainMenu");
    }
    // Friendship goes before the shop when both are active. The gacha screen is tested on its own
    // below, so its report can follow one of these and then is the last screen reported.
    if (friendship) {
        if (auto* bar = m_uiManager->GetUI<CurrencyUI>(Paths::UI_CURRENCY)) bar->HideGachaCoinUI();
        Report("screen_friendship");
    } else if (shop) {
        Report("screen_shop");
    }
    if (gacha) {
        // Raised while the inventory is still active; the screen switches itself off after the
        // listeners have run.
        backBtnClicked.Raise(this);
        Report("screen_gachapool");
    }
    gameObject().SetActive(false);
}

// --- trade ---

void InventoryUI::SetDefaultExchangeValue() {
    // Puts the trade panel back to an amount of 0, where there is nothing to sell, so the sell
    // button is dimmed. The shortage flag is not touched here; SetActiveItem clears it for itself.
    m_exchangePartsValue = 0;
    RedrawExchange();
    if (m_shortageText) m_shortageText->SetText("");
    if (m_dimmer) m_dimmer->SetActive(true);
}

void InventoryUI::RedrawExchange() {
    // The stored amount counts gacha coins, and the parts are derived from it. At an amount of 3
    // the coin label shows 3 and the parts label shows 3 times kPartsPerGachaCoin, so the parts
    // always go up and down in whole coins.
    if (m_exchangePartsValueText) m_exchangePartsValueText->SetText(std::to_string(m_exchangePartsValue * kPartsPerGachaCoin));
    if (m_exchangeGachaCoinValueText && m_uiManager)
        m_exchangeGachaCoinValueText->SetText(
            Format(m_uiManager->GetLanguage().GetText(LangID::LABEL_INVENTORY_EXCHANGE_INFO_3) + "\n {0} <sprite=2>",
                   std::to_string(m_exchangePartsValue)));
}

void InventoryUI::ExchangePlusButton() {
    // Once the amount is too high, further steps up are refused, so it passes the stock by one
    // step at most. With parts for 4 coins, the press to 5 is accepted and marks the shortage, the
    // next press fails, and one press of minus returns to 4 and clears it.
    if (m_isInsufficient) {
        PlayUISound("UI/screen_inventory_item_trade_failed");
        return;
    }
    PlayUISound("UI/general_pop_button");
    m_exchangePartsValue = std::min(m_exchangePartsValue + 1, 999999);
    RedrawExchange();
    CheckPartsAmount();
}

void InventoryUI::ExchangeMinusButton() {
    if (m_exchangePartsValue == 0) {
        PlayUISound("UI/screen_inventory_item_trade_failed");
        return;
    }
    PlayUISound("UI/general_pop_button");
    m_exchangePartsValue = std::clamp(m_exchangePartsValue - 1, 0, 999999);
    RedrawExchange();
    // The check must follow each change of the amount, as it alone sets the shortage flag from the
    // new value.
    CheckPartsAmount();
}

// Compares the chosen amount with the quantity held and sets the message, the dimmer and the
// shortage flag together. Entries are matched by the name of the active one; if several share it,
// each writes its result in turn and the last one stands.
void InventoryUI::CheckPartsAmount() {
    const std::string name = NameOf(m_activeItemIndex);
    const int n = m_exchangePartsValue;
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        if (NameOf(static_cast<int>(k)) != name) continue;
        const int q = QtyOf(m_entries[k]);
        // Holding exactly the needed number is enough: at an amount of 2, a quantity of 2 times
        // kPartsPerGachaCoin passes and one part fewer is a shortage.
        if (n > 0 && q >= n * kPartsPerGachaCoin) {
            m_shortageText->SetText("");
            m_dimmer->SetActive(false);
            m_isInsufficient = false;
        } else if (n > 0) {
            if (m_uiManager) m_shortageText->SetText(m_uiManager->GetLanguage().GetText(LangID::LABEL_INVENTORY_EXCHANGE_INFO_2));
            m_dimmer->SetActive(true);
            m_isInsufficient = true;
        } else {
            m_shortageText->SetText("");
            m_dimmer->SetActive(true);
            // An amount of 0 is no shortage, so the plus button keeps working; the sell button
            // stays dimmed all the same.
            m_isInsufficient = false;
        }
    }
}

void InventoryUI::ExchangeInventory() {
    PlayUISound("UI/general_pop_button");
    if (!m_uiManager || m_exchangePartsValue <= 0 || m_isInsufficient) return;  // the dimmer covers the button
    auto* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC);
    if (!popup) return;
    const GameLanguage& lang = m_uiManager->GetLanguage();
    platform::Weak<InventoryUI> self(this);
    // Nothing is sent from here. The question names the number of parts to be given, and the trade
    // goes on in ConfirmTrade when the popup calls back.
    popup->Initialize(lang.GetText(LangID::LABEL_SHOP_CONFIRMATION),
                      Format(lang.GetText(LangID::LABEL_INVENTORY_CONFIRM_TRADE),
                             std::to_string(m_exchangePartsValue * kPartsPerGachaCoin)),
                      PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
                      LangID::LABEL_GENERAL_NO, [self] {
                          if (InventoryUI* screen = self.get()) screen->ConfirmTrade();
                      });
    popup->Show();
}

void InventoryUI::ConfirmTrade() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!game || !wallet) return;
    // Reaching the limit exactly needs no second question. With a limit of 100 and 95 coins held,
    // trading for 5 goes straight on, while trading for 6 would make 101 and asks first.
    if (game->featureSetting().maxGachaCoin < wallet->GachaCoin() + m_exchangePartsValue) {
        auto* second = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC_SECOND);
        auto* first = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC);
        // Without the second popup the player cannot be asked, so the trade ends here.
        if (!second) return;
        const GameLanguage& lang = m_uiManager->GetLanguage();
        platform::Weak<InventoryUI> self(this);
        // The popup keeps this handler, so it refers to itself weakly, just as it does to the
        // screen.
        platform::Weak<Popup> secondRef(second);
        second->Initialize(lang.GetText(LangID::LABEL_SHOP_CONFIRMATION),
                           "You exceeds max capacity of gacha coins! Are you sure to trade more? ",
                           PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
                           LangID::LABEL_GENERAL_NO,
                           [self] {
                               if (InventoryUI* screen = self.get()) {
                                   screen->PlayUISound("UI/screen_inventory_item_trade_success");
                                   screen->SendTrades();
                               }
                           },
                           [secondRef] {
                               if (Popup* p = secondRef.get()) p->Hide();
                           });
        // The first question is taken down before the second goes up, so the two do not lie over
        // each other.
        if (first) first->Hide();
        second->Show();
        return;
    }
    SendTrades();
}

void InventoryUI::SendTrades() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return;
    // The name leads from the selected grid entry back to the session's parts list, whose
    // positions ExchangePartsToServer expects. An entry whose name matches no part sends nothing.
    const std::string name = NameOf(m_activeItemIndex);
    const std::vector<PartsSession>& parts = game->playerSession().PartsSessionsList();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) ExchangePartsToServer(static_cast<int>(i), m_exchangePartsValue);
}

void InventoryUI::ExchangePartsToServer(int item_index, int exchangePartsValue) {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return;
    const std::vector<PartsSession>& parts = game->playerSession().PartsSessionsList();
    if (item_index < 0 || static_cast<std::size_t>(item_index) >= parts.size() || exchangePartsValue <= 0) {
        platform::Log::Warning("InventoryUI: no trade for entry " + std::to_string(item_index));
        return;
    }
    const int itemId = parts[static_cast<std::size_t>(item_index)].item_id;
    // Worked out once and captured by the handler. The amount on screen can change while the
    // request is out, and the quantity taken off must be the one that was sent.
    const int given = exchangePartsValue * kPartsPerGachaCoin;
    using Value = platform::json::JsonValue;
    auto request = SecuredConnectionRequest::Create("inventory/trade");
    request->AddSignedPayload("item_id", Value(itemId));
    // "qty" is the number of parts given up and "value" the number of gacha coins received for
    // them.
    request->AddSignedPayload("qty", Value(given));
    request->AddSignedPayload("category", Value("reward"));
    request->AddSignedPayload("value", Value(exchangePartsValue));
    request->AddSignedPayload("reference", Value("trade"));
    request->SetResponsePayloadKeysToVerify({"category", "premium2", "item_id", "qty"});
    platform::Weak<InventoryUI> self(this);
    // Quantity and wallet are changed in this handler and not when the request is sent, so a trade
    // that does not succeed leaves both as they were.
    request->SetConnectionSuccessHandler([self, item_index, itemId, exchangePartsValue, given](const Value&) {
        InventoryUI* screen = self.get();
        IMainGameManager* g = screen && screen->m_uiManager ? screen->m_uiManager->GetMainGameManager() : nullptr;
        if (!g) return;
        screen->PlayUISound("UI/screen_inventory_item_trade_success");
        std::vector<PartsSession>& list = g->playerSession().PartsSessionsList();
        // The entry is found again by its id: the list may have changed while the request was out.
        std::string name;
        for (PartsSession& part : list)
            if (part.item_id == itemId) {
                part.qty -= given;
                name = part.name;
                break;
            }
        (void)item_index;
        if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->GrantGachaCoin(exchangePartsValue);
        screen->SetDefaultExchangeValue();
        // Comes after the quantity was lowered, because it reads the counts from the session; a
        // part that has just run out turns grey here.
        screen->SetItemCount();
        platform::Analytics::CustomEvent("iv_trade", {{"iv_trade_gacha_coin_count", exchangePartsValue},
                                                      {"iv_trade_parts_id", itemId},
                                                      {"iv_trade_parts_label_name", name}});
    });
    // Payloads, keys and handler are all in place before the request is built and handed over.
    request->Build();
    SecuredConnectionManager::Request(request, false, true);
}

// Does nothing without a manager or a game, so callers can play a sound before they check either
// one.
void InventoryUI::PlayUISound(std::string_view name) {
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr) game->PlayUISound(name);
}

void InventoryUI::Report(std::string_view screen) {
    // Without an analytics manager the report is dropped and the screen works on unchanged.
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(screen);
}

}  // namespace pimo
