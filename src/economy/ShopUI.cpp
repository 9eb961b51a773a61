/*
 * Builds the shop screen's template and runs the live screen: coin packs for diamonds, two daily
 * parts for coins, video rewards and the banner button. Show opens the companion screens and fills
 * the tiles, Update keeps the count-down going, and Hide works out from the screens still active
 * where to return. A purchase runs from a tile's tap through the shared popup to the server, and
 * its results are applied in callbacks. Those callbacks hold weak references, since the screen may
 * be gone when they run. Tiles are collected on the first Show, from a layout that cloning has
 * already remapped.
 */
#include "economy/ShopUI.hpp"

#include <algorithm>
#include <cstdint>

#include "core/AdLogger.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Formats.hpp"
#include "core/GameLanguage.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IShopManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PartsSession.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/ShopManager.hpp"
#include "economy/ShopUI3D.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/IAdService.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPicture.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::json::JsonValue;

namespace {

// The icons' animation states.
platform::RuntimeAnimatorControllerPtr TileAnimations() {
    // The controller is built on the first call and then shared by the tiles. Show and PlaySuccess
    // start its states by name, so a state renamed here has to be renamed there too.
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("ShopItem");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "ShopItemIdle";
        base.AddState("ShopItemIdle", 1.2f, true);
        base.AddState("ShopItemBuySuccess", 0.6f, false);
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

// CollectTile later finds these children by name and path, so a rename or a move here must be
// repeated there. The animated icon has the same position and size as the still one, and both are
// later given the same sprite.
GameObject& BuildTile(GameObject& parent, std::string name, const Vector2& position, platform::ImageShape icon) {
    GameObject& tile = parent.AddChild(std::move(name));
    ScreenTemplates::Place(tile, position, Vector2(310.0f, 340.0f));
    Theme::StylePanel(tile.AddComponent<platform::Image>());
    Theme::AddIcon(tile, "ItemIcon", icon, Vector2(0.0f, 80.0f), 130.0f);
    platform::Image& animated = Theme::AddIcon(tile, "ItemIconAnimation", icon, Vector2(0.0f, 80.0f), 130.0f);
    animated.gameObject().AddComponent<platform::Animator>(TileAnimations());
    platform::Text& value = ScreenTemplates::AddLabel(tile, "ItemValue", Vector2(0.0f, -20.0f), Vector2(280.0f, 60.0f),
                                                      Theme::FontSize(Theme::TextRole::Number));
    Theme::StyleText(value, Theme::TextRole::Number);
    GameObject& price = tile.AddChild("BuyItemImage");
    ScreenTemplates::Place(price, Vector2(0.0f, -115.0f), Vector2(260.0f, 80.0f));
    auto& priceImage = price.AddComponent<platform::Image>();
    priceImage.SetColor(Theme::kAccentTop);
    priceImage.SetGradientBottom(Theme::kAccentBottom);
    priceImage.SetCornerRadius(Theme::kSmallCorner);
    platform::Text& priceText = ScreenTemplates::AddLabel(price, "ItemPriceText", Vector2(0.0f), Vector2(240.0f, 70.0f),
                                                          Theme::FontSize(Theme::TextRole::Button));
    Theme::StyleText(priceText, Theme::TextRole::Button, Theme::kOnColour);
    // The whole tile takes the tap.
    GameObject& buy = tile.AddChild("BuyItem");
    // Added last, so that it lies over the icons, the labels and the price plate. The clear image
    // gives the button a surface to hit without hiding what is drawn beneath it.
    ScreenTemplates::Stretch(buy);
    buy.AddComponent<platform::Image>().SetColor(Color::Clear);
    buy.AddComponent<platform::Button>();
    return tile;
}

platform::Text& Caption(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                        Theme::TextRole role, std::string_view key = {}) {
    // A key adds a LangText component that carries it. Without a key the label is plain text for
    // the code to fill, as the count-down is.
    platform::Text& text = ScreenTemplates::AddLabel(parent, std::move(name), position, size, role);
    if (!key.empty()) text.gameObject().AddComponent<LangText>(key);
    return text;
}

}  // namespace

// --- template ----------------------------------------------------------------------------

void ShopUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Layout l;
    GameObject& backdrop = root.AddChild("Backdrop");
    ScreenTemplates::Stretch(backdrop);
    auto& sky = backdrop.AddComponent<platform::Image>();
    sky.SetColor(Theme::kCardTop);
    sky.SetGradientBottom(Theme::kCardBottom);
    GameObject& picture = root.AddChild("shopRawImage");
    ScreenTemplates::Stretch(picture);
    l.shopRawImage = &picture.AddComponent<platform::RawImage>();
    // The picture covers the whole screen, so it must not be a target for taps.
    l.shopRawImage->SetRaycastTarget(false);

    l.titleText = &Caption(root, "titleText", Vector2(0.0f, 700.0f), Vector2(700.0f, 120.0f), Theme::TextRole::Title,
                           LangID::LABEL_SHOP);
    // The button helpers below set this to the label of the button they have just made. Its text
    // or LangText has to be applied before the next call reuses the pointer.
    platform::Text* label = nullptr;
    l.backButton = &ScreenTemplates::AddButton(root, "BackButton", Vector2(380.0f, 700.0f), Vector2(260.0f, 110.0f), label,
                                               Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    l.inventoryButton = &ScreenTemplates::AddIconButton(root, "ShowInventory", Vector2(-390.0f, 700.0f),
                                                        Vector2(240.0f, 160.0f), platform::ImageShape::Bag, label);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_INVENTORY);

    // Six coin packs in two rows.
    const platform::ImageShape coin = platform::ImageShape::Coin;
    for (int i = 0; i < 6; ++i) {
        // Column is i % 3 and row is i / 3: tile 0 sits at (-340, 430), tile 4 at (0, 60) and tile
        // 5 at (340, 60). The steps of 340 and 370 leave a gap of 30 around tiles of 310 by 340.
        const Vector2 at(-340.0f + 340.0f * static_cast<float>(i % 3), 430.0f - 370.0f * static_cast<float>(i / 3));
        l.shopItems.push_back(&BuildTile(root, "ShopItem" + std::to_string(i), at, coin));
    }
    // The daily shelf with its count-down.
    GameObject& daily = root.AddChild("DailyShelf");
    ScreenTemplates::Place(daily, Vector2(0.0f, -410.0f), Vector2(1000.0f, 520.0f));
    Theme::StylePanel(daily.AddComponent<platform::Image>());
    l.endsinText = &Caption(daily, "endsinText", Vector2(-150.0f, 205.0f), Vector2(400.0f, 70.0f),
                            Theme::TextRole::Label, LangID::LABEL_SHOP_ENDS_IN);
    l.itemDailyRemainingTimeText = &Caption(daily, "itemDailyRemainingTimeText", Vector2(170.0f, 205.0f),
                                            Vector2(240.0f, 70.0f), Theme::TextRole::Number);
    for (int i = 0; i < 2; ++i)
        l.dailyShopItems.push_back(&BuildTile(daily, "DailyItem" + std::to_string(i),
                                              Vector2(-170.0f + 340.0f * static_cast<float>(i), -40.0f),
                                              platform::ImageShape::Shirt));

    // The free rewards and the banner.
    l.AdsCoinButton = &ScreenTemplates::AddIconButton(root, "AdsCoinButton", Vector2(-250.0f, -752.0f),
                                                      Vector2(440.0f, 140.0f), platform::ImageShape::PlayTriangle, label,
                                                      Theme::ButtonKind::Primary);
    // This text is fixed, while the amount granted comes from kFreeCoinAmount in
    // HandleFreeAdCompleted. A change to the reward has to be made in both places; the same goes
    // for the token's label and kFreeTokenAmount.
    label->SetText("+1000");
    l.AdsTokenButton = &ScreenTemplates::AddIconButton(root, "AdsTokenButton", Vector2(250.0f, -752.0f),
                                                       Vector2(440.0f, 140.0f), platform::ImageShape::PlayTriangle,
                                                       label, Theme::ButtonKind::Primary);
    label->SetText("+1");
    Theme::AddIcon(l.AdsCoinButton->gameObject(), "Coin", platform::ImageShape::Coin, Vector2(150.0f, 0.0f), 70.0f);
    Theme::AddIcon(l.AdsTokenButton->gameObject(), "GachaCoin", platform::ImageShape::GachaCoin, Vector2(150.0f, 0.0f),
                   70.0f);
    GameObject& banner = root.AddChild("openPopUpAdsButton");
    ScreenTemplates::Place(banner, Vector2(0.0f, -888.0f), Vector2(900.0f, 100.0f));
    auto& bannerImage = banner.AddComponent<platform::Image>();
    bannerImage.SetColor(Theme::kPanel);
    l.openPopUpAdsButton = &banner.AddComponent<platform::Button>();
    l.openPopUpAdsButton->SetTargetGraphic(&bannerImage);
    // The banner starts hidden and DownloadAdsImage turns it on once its picture has arrived, so a
    // shop without a banner shows no empty strip.
    banner.SetActive(false);

    // The root is made inactive before the component is added. Awake takes its buttons from the
    // layout, so the layout has to be set by the time Awake runs.
    root.SetActive(false);
    ShopUI& screen = root.AddComponent<ShopUI>();
    screen.SetLayout(l);
    // These sprites are matched to the tiles by position in SetShopItemImage. For i = 0 the name
    // is coin_pack_1 and the texture ui_shop_coin_pack_1.
    for (int i = 0; i < 6; ++i) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = "coin_pack_" + std::to_string(i + 1);
        sprite->texture = "ui_shop_" + sprite->name;
        screen.itemImages.push_back(sprite);
    }
}

// The layout's pointers still refer to the template's objects after a copy, and the map turns them
// into the clone's own. A pointer added to Layout must be added here as well, or the clone would
// go on driving the template's widget. The sprites in itemImages are shared and need no remapping.
void ShopUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    map.RemapInPlace(l.shopRawImage);
    for (platform::Button** b :
         {&l.backButton, &l.inventoryButton, &l.AdsTokenButton, &l.AdsCoinButton, &l.openPopUpAdsButton})
        map.RemapInPlace(*b);
    for (platform::Text** t : {&l.titleText, &l.endsinText, &l.itemDailyRemainingTimeText}) map.RemapInPlace(*t);
    for (GameObject*& o : l.shopItems) map.RemapInPlace(o);
    for (GameObject*& o : l.dailyShopItems) map.RemapInPlace(o);
}

// The listeners may hold a bare this because the buttons live under this screen's own root. A
// widget missing from the layout is skipped.
void ShopUI::Awake() {
    if (m_layout.backButton) m_layout.backButton->onClick().SetListener([this] { BackButton(); });
    if (m_layout.inventoryButton) m_layout.inventoryButton->onClick().SetListener([this] { ShowInventory(); });
    if (m_layout.AdsCoinButton) m_layout.AdsCoinButton->onClick().SetListener([this] { GetFreeCoinAd(); });
    if (m_layout.AdsTokenButton) m_layout.AdsTokenButton->onClick().SetListener([this] { GetFreeTokenAd(); });
    if (m_layout.openPopUpAdsButton) m_layout.openPopUpAdsButton->onClick().SetListener([this] { ShowPopUpAds(); });
}

// The gameplay and shop managers are reached through the main manager, so a null at one step
// leaves the later ones null too. The rest of the screen checks these pointers and shows empty
// tiles when there is no shop manager.
void ShopUI::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    m_shopManager = m_mainGameManager ? m_mainGameManager->shopManager() : nullptr;
}

// Without a UI manager the key itself comes back, so a label still has something to show. Inside
// the class this name hides the widget type, which is why that is written platform::Text.
std::string ShopUI::Text(std::string_view key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string(key);
}

void ShopUI::PlaySound(std::string_view name) const {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

// A screen that the manager does not find counts as inactive. Show and Hide use this to learn
// which screens lie under the shop.
bool ShopUI::Active(std::string_view path) const {
    platform::GameObject* object = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(path)) : nullptr;
    return object && object->activeInHierarchy();
}

void ShopUI::ReportScreen(std::string_view screen) const {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(screen);
}

// --- show and hide -----------------------------------------------------------------------

void ShopUI::Show() {
    // The 3D scene goes up first, because its render texture is taken a few steps below as the
    // picture behind the shop. Hide takes both of these screens down again.
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_SHOP_3D);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
    }
    // The object has to be active before the banner routine is started further down; the reward
    // code makes the same check before it starts a routine.
    gameObject().SetActive(true);
    // With no 3D scene the texture stays unset, and the gradient of the backdrop is what the
    // player sees.
    if (m_layout.shopRawImage)
        if (auto* scene = m_uiManager ? m_uiManager->GetUI<ShopUI3D>(Paths::UI_SHOP_3D) : nullptr)
            m_layout.shopRawImage->SetTexture(scene->GetRenderTexture());
    if (m_mainGameManager) m_mainGameManager->PlayBGM("Sound/BGM/screen_shop", true, 1.0f);
    CreateShopItemList();
    CreateDailyItemContentList();
    // A success animation that was cut off when the shop closed would otherwise still be the
    // tile's current state, so the tiles go back to idle on each opening.
    for (std::vector<Tile>* tiles : {&m_shopTiles, &m_dailyTiles})
        for (Tile& tile : *tiles)
            if (tile.animator) tile.animator->Play("ShopItemIdle");
    SecuredConnectionManager::CheckServerTime();
    SetLangText();
    // The way into the inventory is closed while the shop lies over the revive or the character
    // screen. It is decided anew on each Show, since the same button object serves the next visit.
    if (m_layout.inventoryButton)
        m_layout.inventoryButton->gameObject().SetActive(!Active(Paths::UI_REVIVE) && !Active(Paths::UI_CHARACTER_SELECT));
    // The character screen stays active under the shop and just its 3D scene is put away. Hide
    // relies on that: it sees the screen still active and brings the scene back.
    if (Active(Paths::UI_CHARACTER_SELECT) && m_uiManager) m_uiManager->HideUI(Paths::UI_CHARACTER_SELECT_3D);
    const bool enableAds = m_mainGameManager && m_mainGameManager->featureSetting().enableAds;
    // An empty link means that no banner has been loaded yet. Once the shop manager holds one,
    // later openings start no new download and the button keeps its picture.
    if (enableAds && m_shopManager && m_shopManager->shopAds().link.empty()) StartRoutine(DownloadAdsImage());
    // The count-down starts from now. Without this reset the first Update after a reopening would
    // add the whole time the shop was closed.
    m_lastRealtimeSinceStartup = platform::Time::realtimeSinceStartup();
    m_elapsedTime = 0.0f;
    UpdateTimerText();
    ReportScreen("screen_shop");
}

void ShopUI::Hide() {
    // The texture belongs to the 3D scene, so the image lets go of it before that scene is hidden.
    if (m_layout.shopRawImage) m_layout.shopRawImage->SetTexture(nullptr);
    PlaySound(Paths::SFX_UI_GENERAL_CLOSE);
    if (m_uiManager) {
        m_uiManager->HideUI(Paths::UI_SHOP_3D);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
    }
    // These flags are read before the branches below show other screens, so they describe what lay
    // under the shop. If none is set, the player goes back to the main menu. The branches are
    // separate tests and not a chain, so more than one can run.
    const bool inRun = Active(Paths::UI_REVIVE) || Active(Paths::UI_GAMEPLAY);
    const bool gacha = Active(Paths::UI_GACHAPON);
    const bool costume = Active(Paths::UI_CHARACTER_SELECT);
    if (!inRun && !gacha && !costume && m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
        ReportScreen("screen_mainMenu");
    }
    if (inRun && m_mainGameManager) {
        // The run gets its own music back in place of the shop's. In Sewer without a boss that is
        // stage_sewer; with a boss spawned the area no longer counts and boss_fight plays. An area
        // outside the four names, with no boss, leaves the string empty and no track is requested.
        const std::string area = m_gameplayManager ? m_gameplayManager->CurrentAreaName() : std::string();
        const bool boss = m_gameplayManager && m_gameplayManager->isBossSpawned();
        std::string music;
        if (!boss && area == "AmbrelTown")
            music = m_mainGameManager->xmas_bgm() ? "Sound/BGM/stage_ambrel_christmas" : "Sound/BGM/stage_ambrel";
        else if (!boss && area == "BrackelCave")
            music = "Sound/BGM/stage_brackel";
        else if (!boss && area == "Sewer")
            music = "Sound/BGM/stage_sewer";
        else if (!boss && area == "QuillonHouse")
            music = "Sound/BGM/stage_quillon";
        else if (boss)
            music = "Sound/BGM/boss_fight";
        if (!music.empty()) m_mainGameManager->PlayBGM(music, false, 1.0f);
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
        ReportScreen("screen_game");
    }
    // Undoes what Show did to the character screen. The currency bar was hidden above with the
    // shop, so this branch and its neighbours ask for it again.
    if (costume && m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_CHARACTER_SELECT_3D);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
        if (m_mainGameManager) m_mainGameManager->PlayBGM("Sound/BGM/screen_friendship", true, 1.0f);
    }
    if (gacha && m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_GACHAPON_3D);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
        if (m_mainGameManager) m_mainGameManager->PlayBGM("Sound/BGM/screen_gachapool", true, 1.0f);
        ReportScreen("screen_gachapool");
    }
    gameObject().SetActive(false);
}

void ShopUI::BackButton() {
    // Closing goes through the manager by path; without a manager the screen runs its own Hide.
    if (m_uiManager)
        m_uiManager->HideUI(Paths::UI_SHOP);
    else
        Hide();
    platform::Analytics::CustomEvent("sh_Close");
}

void ShopUI::ShowInventory() {
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_INVENTORY);
}

void ShopUI::SetLangText() {
    if (m_layout.titleText) m_layout.titleText->SetText(Text(LangID::LABEL_SHOP));
    if (m_layout.endsinText) m_layout.endsinText->SetText(Text(LangID::LABEL_SHOP_ENDS_IN));
}

// Gathers the widgets of one tile so that later updates need no search. A child or component that
// is not found gives a null member, and the code that uses a tile tests each part before touching
// it.
ShopUI::Tile ShopUI::CollectTile(GameObject& root) {
    // The second argument is a typed null whose value is not used: it just tells the generic
    // lambda which component type to look for. A path with a slash goes down one more level.
    auto part = [&root]<class C>(std::string_view path, C*) -> C* {
        platform::Transform* found = root.transform().Find(path);
        return found ? found->gameObject().GetComponent<C>() : nullptr;
    };
    Tile tile;
    tile.root = &root;
    tile.priceText = part("BuyItemImage/ItemPriceText", static_cast<platform::Text*>(nullptr));
    tile.valueText = part("ItemValue", static_cast<platform::Text*>(nullptr));
    tile.buyButton = part("BuyItem", static_cast<platform::Button*>(nullptr));
    tile.icon = part("ItemIcon", static_cast<platform::Image*>(nullptr));
    tile.animator = part("ItemIconAnimation", static_cast<platform::Animator*>(nullptr));
    tile.animatedIcon = part("ItemIconAnimation", static_cast<platform::Image*>(nullptr));
    return tile;
}

// --- coin packs --------------------------------------------------------------------------

void ShopUI::CreateShopItemList() {
    // Collecting tiles and setting listeners happens once, since a second pass would append the
    // same tiles again. Prices, images and values are refreshed on each call, so a catalogue that
    // arrives after the first opening shows up on the next one.
    if (!m_shopItemsInitialized) {
        m_shopItemsInitialized = true;
        for (int i = 0; i < static_cast<int>(m_layout.shopItems.size()); ++i) {
            if (!m_layout.shopItems[static_cast<std::size_t>(i)]) continue;
            Tile tile = CollectTile(*m_layout.shopItems[static_cast<std::size_t>(i)]);
            if (tile.buyButton) tile.buyButton->onClick().SetListener([this, i] { BuyShopItemButton(i); });
            m_shopTiles.push_back(tile);
        }
    }
    SetItemPrice();
    SetShopItemImage();
    SetItemValue();
}

void ShopUI::SetItemPrice() {
    // The conditional mixes an optional with nullopt, so its result is a temporary whose life this
    // reference extends. No shop manager and no catalogue therefore look the same: an empty
    // optional.
    const auto& packs = m_shopManager ? m_shopManager->shopItemList() : std::nullopt;
    for (std::size_t i = 0; i < m_shopTiles.size(); ++i) {
        Tile& tile = m_shopTiles[i];
        // With four packs and six tiles, tiles 0 to 3 are shown and priced while 4 and 5 are
        // hidden. A hidden tile comes back if a later catalogue has a row for it.
        const bool has = packs && i < packs->size();
        // A tile without a pack row is not offered.
        if (tile.root) tile.root->SetActive(has);
        // The tag puts an icon after the number. Packs are paid in diamonds and use sprite 0; the
        // daily shelf is paid in coins and uses sprite 1.
        if (has && tile.priceText)
            tile.priceText->SetText(Formats::GetFormattedNumber((*packs)[i].price, 3) + " <sprite=0>");
    }
}

void ShopUI::SetShopItemImage() {
    // Stops at the shorter of the two lists. Still and animated icon get the same sprite, so the
    // picture does not change when the animation plays.
    for (std::size_t i = 0; i < m_shopTiles.size() && i < itemImages.size(); ++i) {
        if (m_shopTiles[i].icon) m_shopTiles[i].icon->SetSprite(itemImages[i]);
        if (m_shopTiles[i].animatedIcon) m_shopTiles[i].animatedIcon->SetSprite(itemImages[i]);
    }
}

void ShopUI::SetItemValue() {
    const auto& packs = m_shopManager ? m_shopManager->shopItemList() : std::nullopt;
    // Tiles beyond the last pack are left alone here, because SetItemPrice has already hidden
    // them.
    for (std::size_t i = 0; i < m_shopTiles.size() && packs && i < packs->size(); ++i) {
        platform::Text* text = m_shopTiles[i].valueText;
        if (!text) continue;
        const int value = (*packs)[i].value;
        // A value of -1 means that the pack shows no amount. The label is switched on again for
        // other values, as the same tile may have been given -1 before.
        text->gameObject().SetActive(value != -1);
        if (value != -1) text->SetText(Formats::GetFormattedNumber(value, 3));
    }
}

// Returns -1 for a missing catalogue or an index outside it, so callers must test for that before
// using the result as a price.
int ShopUI::GetCoinPackagePrice(int index) const {
    const auto& packs = m_shopManager ? m_shopManager->shopItemList() : std::nullopt;
    if (!packs || index < 0 || index >= static_cast<int>(packs->size())) return -1;
    return (*packs)[static_cast<std::size_t>(index)].price;
}

// Fills the shared popup with a sorry title and a single message. It is shown just when Initialize
// reports that it took the content; otherwise the popup is left as it was and the callback is
// dropped.
void ShopUI::ShowPopup(std::string_view messageLangID, std::function<void()> onPositiveClick) {
    auto* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    if (!popup) return;
    if (popup->Initialize(Text(LangID::LABEL_SHOP_SORRY), Text(messageLangID), PopupExpression::Shocked,
                          PopupDimmerBehavior::Positive, false, true, LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO,
                          std::move(onPositiveClick)))
        popup->Show();
}

// Fills the popup for a purchase the player cannot pay for and returns whether that worked. It
// does not show the popup: the caller does so, in the same step that serves its confirmation. The
// error sound plays in either case.
bool ShopUI::ShowBuyFailure(Popup& popup, std::string_view failedKey, std::string_view currencyKey) {
    // The popup keeps the callback and can outlast this screen, so the callback holds a weak
    // reference and looks the shop up when the player confirms.
    const platform::Weak<ShopUI> self(this);
    const bool filled = popup.Initialize(
        Text(LangID::LABEL_SHOP_SORRY),
        Text(LangID::LABEL_SHOP_MESSAGE_TRANSACTION_FAILED) + "\n" + Text(failedKey) + " " + Text(currencyKey),
        PopupExpression::Shocked, PopupDimmerBehavior::Positive, false, true, LangID::LABEL_GENERAL_OK,
        LangID::LABEL_GENERAL_NO, [self] {
            // Confirming the failure, the shopkeeper looks sorry.
            if (ShopUI* shop = self.get())
                if (auto* scene = shop->m_uiManager->GetUI<ShopUI3D>(Paths::UI_SHOP_3D))
                    scene->PlayTaviBuyFailedAnimation();
        });
    if (m_gameplayManager) m_gameplayManager->PlayGameplaySound(Paths::SFX_UIERROR, false);
    return filled;
}

void ShopUI::BuyShopItemButton(int index) {
    const auto& packs = m_shopManager ? m_shopManager->shopItemList() : std::nullopt;
    if (!packs || index < 0 || index >= static_cast<int>(packs->size())) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    auto* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!popup || !wallet) return;
    // A copy, so the row's numbers stay the same for the rest of this call.
    const ShopItem pack = (*packs)[static_cast<std::size_t>(index)];
    const platform::Weak<ShopUI> self(this);
    bool filled = false;
    // Exactly enough is enough: with a price of 50 and 50 diamonds the player gets the question,
    // with 49 the failure message.
    if (wallet->Diamond() < pack.price) {
        filled = ShowBuyFailure(*popup, LangID::LABEL_SHOP_MESSAGE_FAILED_DIAMOND, LangID::LABEL_GENERAL_DIAMONDS);
    } else {
        filled = popup->Initialize(
            Text(LangID::LABEL_CONFIRMATION),
            Text(LangID::LABEL_SHOP_CONFIRM_BUYING) + "\n" + " " + std::to_string(pack.value) + " " +
                Text(LangID::LABEL_GENERAL_COINS) + "?",
            PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
            LangID::LABEL_GENERAL_NO, [self, index] {
                // Just the index is carried over. BuyCoinPack reads the row again and checks the
                // index again, because the catalogue may have changed while the question was open.
                if (ShopUI* shop = self.get()) shop->BuyCoinPack(index);
            });
    }
    if (filled) popup->Show();
    // Counts taps and not sales: it is sent before the player has answered, and for the failure
    // message too. Index 0 is reported as sh_CoinPackTier1.
    platform::Analytics::CustomEvent(platform::Format("sh_CoinPackTier{0}", index + 1));
}

void ShopUI::BuyCoinPack(int index) {
    const auto& packs = m_shopManager ? m_shopManager->shopItemList() : std::nullopt;
    if (!packs || index < 0 || index >= static_cast<int>(packs->size())) return;
    // This copy is used for the payload and is captured by the success handler, so the wallet
    // moves by the same numbers the server was sent, even if the catalogue changes in between.
    const ShopItem pack = (*packs)[static_cast<std::size_t>(index)];
    const platform::Weak<ShopUI> self(this);
    auto request = SecuredConnectionRequest::Create("currency/add_premium");
    request->AddSignedPayload("value_dec", pack.price)
        .AddSignedPayload("value_add", pack.value)
        .AddSignedPayload("category", "reward")
        .AddSignedPayload("reference", "ShopGold")
        .AddSignedPayload("seasonal", JsonValue())
        .SetResponsePayloadKeysToVerify({"coin", "seasonal"})
        .SetConnectionSuccessHandler([self, pack, index](const JsonValue&) {
            // The server has made the trade: the device follows it from the catalogue.
            if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) {
                // The wallet is updated outside the check for the shop: the trade stands even if
                // the player has left the screen, and just the animation and the sound depend on
                // it.
                wallet->SetDiamond(wallet->Diamond() - pack.price);
                wallet->GrantCoin(pack.value);
            }
            if (ShopUI* shop = self.get())
                shop->PlaySuccess(static_cast<std::size_t>(index) < shop->m_shopTiles.size()
                                      ? &shop->m_shopTiles[static_cast<std::size_t>(index)]
                                      : nullptr,
                                  Paths::SFX_UI_SHOP_SPEND_DIAMOND);
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
}

void ShopUI::PlaySuccess(const Tile* tile, std::string_view sound) {
    // Starting at time 0 plays the state from its beginning, so a second purchase in quick
    // succession is visible as well. The tile may be null; the shopkeeper and the sound follow
    // regardless.
    if (tile && tile->animator) tile->animator->Play("ShopItemBuySuccess", -1, 0.0f);
    if (auto* scene = m_uiManager ? m_uiManager->GetUI<ShopUI3D>(Paths::UI_SHOP_3D) : nullptr)
        scene->PlayTaviBuySuccessAnimation();
    PlaySound(sound);
}

// --- daily shelf -------------------------------------------------------------------------

int ShopUI::currentDayOfWeek() const {
    // The clock is read at each call, so the plan's row can change while the shop stays open. The
    // purchase therefore carries the part it was confirmed for and does not look it up again.
    return DayOfWeekIndex(static_cast<int>(platform::Clocks::LocalNow().DayOfWeek()));
}

void ShopUI::InitializeDailyItemSpriteList() {
    // The list is built once and kept. Without a main manager it stays empty, and the next opening
    // tries again.
    if (!m_dailyItemSpriteList.empty() || !m_mainGameManager) return;
    const platform::SpritePack pack = platform::SpritePack::Load("Images/Packed/ui_icons");
    for (const PartsSession& part : m_mainGameManager->playerSession().PartsSessionsList()) {
        SpritePtr found;
        // Names are compared without regard to case, and the first match in the pack wins.
        for (const SpritePtr& sprite : pack.sprites())
            if (sprite && platform::InvariantText::ToLower(sprite->name) == platform::InvariantText::ToLower(part.path)) {
                    found = sprite;
                    break;
                }
        // A null is stored for a part without a picture. Leaving it out would shift the later
        // entries, and the part number is used directly as the index into this list.
        m_dailyItemSpriteList.push_back(found);
    }
}

void ShopUI::CreateDailyItemContentList() {
    // Has to come first: the tiles filled at the end of this method take their pictures from that
    // list.
    InitializeDailyItemSpriteList();
    if (!m_dailyItemsInitialized) {
        m_dailyItemsInitialized = true;
        for (int i = 0; i < static_cast<int>(m_layout.dailyShopItems.size()); ++i) {
            if (!m_layout.dailyShopItems[static_cast<std::size_t>(i)]) continue;
            Tile tile = CollectTile(*m_layout.dailyShopItems[static_cast<std::size_t>(i)]);
            if (tile.buyButton) tile.buyButton->onClick().SetListener([this, i] { BuyDailyItemButtonListener(i); });
            m_dailyTiles.push_back(tile);
        }
    }
    UpdateDailyItemUI();
}

int ShopUI::GetDailyItemPrice(int count) const {
    // The count is how often the slot has been bought so far. With three price steps, counts 0, 1
    // and 2 give the three prices and count 3 gives -1.
    const auto& steps = m_shopManager ? m_shopManager->dailyShopItemPriceList() : std::nullopt;
    // Past the last price step the slot is sold out.
    if (!steps || count < 0 || count >= static_cast<int>(steps->size())) return -1;
    return (*steps)[static_cast<std::size_t>(count)].price;
}

// Goes from the weekday to the plan's row, from there to the slot, and from the slot to a part
// number. A gap at one of these steps gives -1, which the callers turn into a sold-out slot.
int ShopUI::DailyPartOf(int index) const {
    const auto& plan = m_shopManager ? m_shopManager->dailyShopItemList() : std::nullopt;
    const int day = currentDayOfWeek();
    if (!plan || day >= static_cast<int>(plan->size())) return -1;
    const std::vector<DailyItem>& slots = (*plan)[static_cast<std::size_t>(day)].daily_item;
    if (index < 0 || index >= static_cast<int>(slots.size())) return -1;
    const int part = slots[static_cast<std::size_t>(index)].id;
    const int parts = m_mainGameManager ? static_cast<int>(m_mainGameManager->playerSession().PartsSessionsList().size()) : 0;
    // The number comes from the plan, while callers use it to index the player's parts, so it is
    // returned just when the list has such an entry.
    return part >= 0 && part < parts ? part : -1;
}

int ShopUI::DailySlotPrice(int index) const {
    if (!m_mainGameManager || index < 0) return -1;
    std::vector<int>& tracker = m_mainGameManager->playerSession().DailyShopItemPriceTracker();
    // A tracker with fewer than two entries is grown here, although the method is const: the
    // vector belongs to the session. New entries are 0, so the slot starts at the first price.
    if (tracker.size() < 2) tracker.resize(2, 0);
    if (index >= static_cast<int>(tracker.size())) return -1;
    return GetDailyItemPrice(tracker[static_cast<std::size_t>(index)]);
}

// Works out the part and the price of each slot afresh, so it can be called after the session or
// the plan has changed. A price of -1 decides both the sold-out text and the disabled button.
void ShopUI::UpdateDailyItemUI() {
    for (int i = 0; i < static_cast<int>(m_dailyTiles.size()); ++i) {
        Tile& tile = m_dailyTiles[static_cast<std::size_t>(i)];
        const int part = DailyPartOf(i);
        // A slot whose part is unknown is offered as sold out.
        const int price = part < 0 ? -1 : DailySlotPrice(i);
        if (tile.priceText)
            tile.priceText->SetText(price == -1 ? Text(LangID::LABEL_SHOP_SOLD_OUT)
                                                : Formats::GetFormattedNumber(price, 3) + " <sprite=1>");
        // A daily slot sells a single part, so the amount label that the shared tile layout brings
        // along is not needed.
        if (tile.valueText) tile.valueText->gameObject().SetActive(false);
        // An unknown part, or one without a picture, gives a null sprite, which replaces the one
        // from an earlier plan.
        const SpritePtr sprite =
            part >= 0 && part < static_cast<int>(m_dailyItemSpriteList.size()) ? m_dailyItemSpriteList[static_cast<std::size_t>(part)] : nullptr;
        if (tile.icon) tile.icon->SetSprite(sprite);
        if (tile.animatedIcon) tile.animatedIcon->SetSprite(sprite);
        if (tile.buyButton) tile.buyButton->SetInteractable(price != -1);
    }
}

void ShopUI::BuyDailyItemButtonListener(int index) {
    // Part and price are worked out again at the tap and not taken from the label, which may have
    // been drawn under another day's plan.
    const int part = DailyPartOf(index);
    const int price = part < 0 ? -1 : DailySlotPrice(index);
    if (price == -1) return;  // sold out: the button is not interactable either
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    auto* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!popup || !wallet || !m_mainGameManager) return;
    const platform::Weak<ShopUI> self(this);
    bool filled = false;
    if (wallet->Coin() < price) {
        filled = ShowBuyFailure(*popup, LangID::LABEL_SHOP_MESSAGE_FAILED_COIN, LangID::LABEL_GENERAL_COINS);
    } else {
        // The reference serves the message and nothing more. The callback captures the part's
        // number instead, because the list may have changed by the time the player answers.
        const PartsSession& record = m_mainGameManager->playerSession().PartsSessionsList()[static_cast<std::size_t>(part)];
        filled = popup->Initialize(Text(LangID::LABEL_CONFIRMATION),
                                   Text(LangID::LABEL_SHOP_CONFIRM_BUYING) + "\n" + Text(record.name) + "?",
                                   PopupExpression::Thinking, PopupDimmerBehavior::None, false, false,
                                   LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO, [self, index, part, price] {
                                       if (ShopUI* shop = self.get()) shop->BuyDailyItem(index, part, price);
                                   });
    }
    if (filled) popup->Show();
    // Slot 0 is reported as sh_Item65 and slot 1 as sh_Item66. As with the coin packs, the event
    // marks a tap and not a sale.
    platform::Analytics::CustomEvent(platform::Format("sh_Item{0}", 65 + index));
}

void ShopUI::BuyDailyItem(int index, int part, int price) {
    const platform::Weak<ShopUI> self(this);
    // The purchase runs in stages: the server time check first, then the coins, then the part.
    // Each stage starts in the success callback of the one before, so a failed check takes no
    // coins. Part and price are those the player confirmed.
    SecuredConnectionManager::CheckServerTime(
        false, true,
        [self, index, part, price](const JsonValue&) {
            ShopUI* shop = self.get();
            CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
            if (!shop || !wallet) return;
            // The part is the player's only once the coins are taken.
            wallet->DecreaseCoin(
                price, "reward", "DailyShop",
                [self, index, part, price](const JsonValue&) {
                    if (ShopUI* s = self.get()) s->GrantDailyItem(index, part, price);
                },
                true, true,
                [self](const JsonValue&) {
                    // When the coins could not be taken nothing is granted, and the player is told
                    // of a connection error.
                    if (ShopUI* s = self.get()) s->ShowPopup(LangID::LABEL_GENERAL_CONNECTION_ERROR);
                },
                true);
        },
        {}, 5);
}

void ShopUI::GrantDailyItem(int index, int part, int price) {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    std::vector<PartsSession>& parts = session.PartsSessionsList();
    if (part < 0 || part >= static_cast<int>(parts.size())) return;
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency("shop", "coin", price);
    PartsSession& record = parts[static_cast<std::size_t>(part)];
    // The part's quantity and the slot's price step both go up before SaveSession, so one save
    // holds the two together. Saving between them could keep the part while the slot still offered
    // the old price.
    record.qty += 1;
    std::vector<int>& tracker = session.DailyShopItemPriceTracker();
    if (tracker.size() < 2) tracker.resize(2, 0);
    // A slot that stood at 0 now stands at 1, and its next price is the second step. After the
    // last step GetDailyItemPrice returns -1 and the slot is sold out.
    if (index >= 0 && index < static_cast<int>(tracker.size())) tracker[static_cast<std::size_t>(index)] += 1;
    m_mainGameManager->SaveSession();
    PlaySuccess(index >= 0 && index < static_cast<int>(m_dailyTiles.size()) ? &m_dailyTiles[static_cast<std::size_t>(index)]
                                                                            : nullptr,
                Paths::SFX_UI_SHOP_SPEND_COIN);
    // The server is told of the part after the quantity has gone up and the session has been
    // saved.
    if (IInventoryItemManager* inventory = m_mainGameManager->inventoryItemManager())
        inventory->NewSavePartsToServer(static_cast<PartsType>(part));
    // Has to follow the change to the tracker, as it draws the slot's next price or its sold-out
    // state.
    UpdateDailyItemUI();
    // Read after the increase, so a slot's first purchase is reported with a count of 1.
    const int count = index >= 0 && index < static_cast<int>(tracker.size()) ? tracker[static_cast<std::size_t>(index)] : 0;
    platform::Analytics::CustomEvent("sh_daily_item", {{"sh_daily_item_id", std::to_string(part)},
                                                       {"sh_daily_item_label_name", record.name},
                                                       {"sh_daily_buy_count", std::to_string(count)}});
}

// --- count-down --------------------------------------------------------------------------

void ShopUI::Update() { TryUpdateTimer(); }

void ShopUI::TryUpdateTimer() {
    const float now = platform::Time::realtimeSinceStartup();
    // Time is summed from the real-time clock and not from frames, so the count-down text does not
    // depend on the frame rate.
    m_elapsedTime += now - m_lastRealtimeSinceStartup;
    m_lastRealtimeSinceStartup = now;
    if (m_elapsedTime < 1.0f) return;
    // Whole seconds are taken off and the fraction stays: 2.3 becomes 0.3 after one redraw.
    // Setting the sum to zero instead would lose a little time at each redraw and let the text
    // drift.
    m_elapsedTime -= static_cast<float>(static_cast<int>(m_elapsedTime));
    UpdateTimerText();
}

std::string ShopUI::TimerText(std::int64_t seconds) {
    // A negative rest is shown as zero. 3725 seconds give 01:02:05; hours wrap at 24, so a full
    // day of 86400 shows as 00:00:00.
    if (seconds < 0) seconds = 0;
    return platform::Format("{0:00}:{1:00}:{2:00}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void ShopUI::UpdateTimerText() {
    // The remaining time is kept elsewhere and just read here, so a redraw that comes late still
    // shows the current value.
    if (m_layout.itemDailyRemainingTimeText)
        m_layout.itemDailyRemainingTimeText->SetText(TimerText(PimoEventCallbacks::SecondsToNextDay));
}

// --- free rewards ------------------------------------------------------------------------

void ShopUI::GetFreeCoinAd() { GetFreeAd(FreeReward::Coin); }
// The coin and the token share one path from here on; the reward kind is passed along and selects
// the ad unit, the texts and the wallet entry.
void ShopUI::GetFreeTokenAd() { GetFreeAd(FreeReward::Token); }
void ShopUI::HandleFreeCoinAdCompleted() { HandleFreeAdCompleted(FreeReward::Coin); }
void ShopUI::HandleFreeTokenAdCompleted() { HandleFreeAdCompleted(FreeReward::Token); }
void ShopUI::HandleFreeCoinAdSkipped() { HandleFreeAdSkipped(); }
void ShopUI::HandleFreeTokenAdSkipped() { HandleFreeAdSkipped(); }

// The server time request serves as a first contact before the video: its answer is not looked at,
// and success and error both lead to the same routine.
void ShopUI::GetFreeAd(FreeReward reward) {
    const platform::Weak<ShopUI> self(this);
    auto request = SecuredConnectionRequest::Create("servertime");
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .SetEncryption(false, false)
        .SetConnectionSuccessHandler([self, reward](const JsonValue&) {
            // The answer may come after the shop was closed or destroyed. The routine is started
            // just while the screen is still there and active.
            if (ShopUI* shop = self.get())
                if (shop->gameObject().activeInHierarchy()) shop->StartRoutine(shop->WaitForAdThenShowFreeAds(reward));
        })
        // Offline the video still plays: its reward waits as a delta for the next sync.
        .SetConnectionErrorHandler([self, reward](const JsonValue&) {
            if (ShopUI* shop = self.get())
                if (shop->gameObject().activeInHierarchy()) shop->StartRoutine(shop->WaitForAdThenShowFreeAds(reward));
        })
        .Build();
    SecuredConnectionManager::Request(request, false, false);
}

platform::Routine ShopUI::WaitForAdThenShowFreeAds(FreeReward reward) {
    AdsManager* ads = AdsManager::instance();
    if (!ads) co_return;
    const bool coin = reward == FreeReward::Coin;
    // The handlers are given before the wait begins, as the video's outcome arrives through them
    // and not through this routine.
    ads->RequestRewardBasedVideo(coin ? kFreeCoinAosUnit : kFreeTokenAosUnit, coin ? kFreeCoinIosUnit : kFreeTokenIosUnit,
                                 [this, reward] { HandleFreeAdCompleted(reward); }, [this] { HandleFreeAdSkipped(); },
                                 coin ? AdReference::FreeCoin : AdReference::FreeToken);
    ads->ShowConnectingDimmer();
    const platform::DateTime asked = platform::Clocks::UtcNow();
    // The wait ends at the first of three events: loading is over, the network is gone, or
    // kVideoWaitSeconds have passed. The start time is captured by value for the last of these.
    co_await platform::WaitWhile([asked] {
        return AdsManager::isLoadingAds() &&
               platform::Application::internetReachability() != platform::NetworkReachability::NotReachable &&
               (platform::Clocks::UtcNow() - asked).TotalSeconds() < kVideoWaitSeconds;
    });
    // Runs however the wait ended, so neither the request nor the dimmer outlives it.
    ads->StopRequest();
    ads->HideConnectingDimmer();
    // A loaded video is shown behind the blocker screen, which the completed and skipped handlers
    // take down again. Without one, the second ad service gets its turn below.
    if (AdsManager::hasLoadedAds()) {
        ads->ShowRewardBasedVideo();
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
        co_await platform::WaitForSeconds(2.0f);
        co_return;
    }
    co_await TryShowFreePlacementAds(reward);
}

platform::Routine ShopUI::TryShowFreePlacementAds(FreeReward reward) {
    const bool coin = reward == FreeReward::Coin;
    const char* placement = coin ? platform::IAdService::kFreeCoin : platform::IAdService::kFreeToken;
    platform::IAdService& service = platform::Services::ads();
    // This is the last resort, so when it has no video either the player gets a message and the
    // routine ends.
    if (!service.IsReady(placement)) {
        ShowPopup(LangID::LABEL_GENERAL_ADS_NOT_AVAILABLE);
        co_return;
    }
    const platform::Weak<ShopUI> self(this);
    // A finished video leads to the reward and a failed one to the error message. Another result,
    // such as a skipped video, gets neither. In the three cases the blocker is hidden afterwards.
    service.Show(placement, [self, reward](platform::ShowResult result) {
        ShopUI* shop = self.get();
        if (!shop) return;
        if (result == platform::ShowResult::Failed)
            shop->ShowPopup(LangID::LABEL_GENERAL_CONNECTION_ERROR);
        else if (result == platform::ShowResult::Finished)
            shop->HandleFreeAdCompleted(reward);
        if (shop->m_uiManager) shop->m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    });
    // Logged when the video is started, so it counts videos begun and not rewards given.
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency("shop", coin ? "freecoin" : "freetoken", 1);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_BLOCKER_SCREEN);
    // Keeps the routine alive until the service reports a reward or is no longer showing. The
    // second condition matters for a video that ends without a reward, which would otherwise hold
    // the routine for good.
    co_await platform::WaitUntil([&service] { return service.lastShowRewarded() || !service.isShowing(); });
}

// The end of the video does not change the wallet yet: this fills the popup that names the reward,
// and the amount is added when the player confirms it.
void ShopUI::HandleFreeAdCompleted(FreeReward reward) {
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
    auto* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    if (!popup) return;
    const bool coin = reward == FreeReward::Coin;
    const int amount = coin ? kFreeCoinAmount : kFreeTokenAmount;
    const platform::Weak<ShopUI> self(this);
    const std::string message =
        " " + std::to_string(amount) + " " + Text(coin ? LangID::LABEL_GENERAL_COINS : LangID::LABEL_GENERAL_GACHA_COINS) + "!";
    if (popup->Initialize(Text(LangID::LABEL_GACHAPOOL_YOU_GOT), message, PopupExpression::Persuasive,
                          PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO,
                          [self, coin, amount] {
                              // The reward is the player's unsynced delta: the next sync sends it, so it
                              // is not lost when the server's balance comes back.
                              if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) {
                                  // This stands outside the check for the shop, so the reward is
                                  // added even if the screen has gone in the meantime.
                                  if (coin)
                                      wallet->AddDeltaCoin(amount);
                                  else
                                      wallet->AddDeltaGachaCoin(amount);
                              }
                              // Neither reward has a tile of its own among the packs, so the first
                              // coin pack plays the success animation for both.
                              if (ShopUI* shop = self.get())
                                  shop->PlaySuccess(shop->m_shopTiles.empty() ? nullptr : &shop->m_shopTiles[0],
                                                    Paths::SFX_UI_SHOP_SPEND_DIAMOND);
                          }))
        popup->Show();
}

void ShopUI::HandleFreeAdSkipped() {
    // A skipped video gives no reward, but the blocker must still come down, or the shop beneath
    // would stay out of reach.
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_BLOCKER_SCREEN);
}

// --- banner ------------------------------------------------------------------------------

void ShopUI::ShowPopUpAds() {
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_SHOP_POPUP_ADS);
}

platform::Routine ShopUI::DownloadAdsImage() {
    // Loading the banner is done through the concrete ShopManager and not through the interface
    // this screen holds. With another implementation, or none, the routine ends and the button
    // stays as it is.
    auto* shop = dynamic_cast<ShopManager*>(m_shopManager);
    if (!shop) co_return;
    co_await shop->LoadPopUpAds();
    // The banner's addresses are read after this wait, since before it the load may still be
    // filling them in.
    co_await platform::WaitUntil([shop] { return shop->shopAdsLoadComplete(); });
    platform::Button* button = m_layout.openPopUpAdsButton;
    if (!button) co_return;
    // A copy held by the routine, so it remains valid while the fetch is suspended, whatever
    // happens to the manager's banner data.
    const std::string url = shop->shopAds().imageSmall;
    SpritePtr picture;
    co_await platform::WebPicture::Fetch(url, picture);
    // Without a picture the button is hidden, so there is nothing to tap that would open an empty
    // banner.
    if (!picture) {
        button->gameObject().SetActive(false);
        co_return;
    }
    button->gameObject().SetActive(true);
    if (platform::Image* image = button->image()) {
        image->SetSprite(picture);
        // The template gave this image the panel's colour, which would tint the picture; white
        // shows it as it is.
        image->SetColor(Color::White);
    }
    button->SetInteractable(true);
}

}  // namespace pimo
