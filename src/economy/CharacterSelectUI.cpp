#include "economy/CharacterSelectUI.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/HeroCostumes.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CharacterSelectIcon.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/log/Log.hpp"
#include "core/IGameplayManager.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr platform::Color kWhite = platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
constexpr platform::Color kGrey = platform::Color(0.55f, 0.55f, 0.6f, 1.0f);
constexpr float kIconSpacing = 775.0f / 3.0f;

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class C>
void SetActive(C* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
template <class C>
bool ActiveInHierarchy(C* component) {
    return component && component->gameObject().activeInHierarchy();
}
void SetText(platform::Text* text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}
void SetInteractable(platform::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

platform::Color operator*(const platform::Color& a, const platform::Color& b) {
    return platform::Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// The costume's colour (the flat picture's tint): its body colour.
platform::Color CostumeColour(int id) { return HeroCostumes::Of(id).body; }

std::string Format(std::string_view pattern, std::string_view argument) {
    std::string out(pattern);
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, argument);
    return out;
}

}  // namespace

// --- rules ---

bool CharacterSelectUI::SaleWindowOpen(const CharacterPrice& row, const platform::DateTime& now) {
    if (!HasSaleWindow(row)) return false;
    const std::optional<platform::DateTime> start = platform::DateTime::Parse(row.sale_start);
    const std::optional<platform::DateTime> end = platform::DateTime::Parse(row.sale_end);
    if (!start || !end) {
        PimoDebugger::PrintWarning("CharacterSelectUI: a sale window of " + std::to_string(row.item_id) +
                                   " does not read; it counts as closed");
        return false;
    }
    return *start <= now && now <= *end;
}

CharacterSelectUI::CostumeState CharacterSelectUI::StateOf(const CharacterPrice& row, int ownedQty, bool inUse,
                                                           int playerLevel, const platform::DateTime& now) {
    if (inUse) return CostumeState::InUse;
    if (ownedQty >= 1) return CostumeState::Owned;
    if (playerLevel < row.unlock_multiplier) return CostumeState::LockedByLevel;
    if (!HasSaleWindow(row)) return CostumeState::ForSale;
    return SaleWindowOpen(row, now) ? CostumeState::LimitedOpen : CostumeState::LimitedClosed;
}

std::string_view CharacterSelectUI::CurrencyTag(std::string_view currency) {
    if (currency == "d") return " <sprite=0> ";
    if (currency == "c") return " <sprite=1> ";
    if (currency == "t") return " <sprite=2> ";
    return {};
}

int CharacterSelectUI::PlayerLevel(PlayerSession& session) {
    int level = 1;
    const std::vector<FriendshipLevel>& levels = session.FriendshipLevelList();
    for (std::size_t i = 0; i < levels.size() && i < 6; ++i) level += levels[i].level - 1;
    return level;
}

int CharacterSelectUI::StoredCostume() {
    return platform::Preferences::Instance().GetInt(kCostumeKey, kDefaultCostume);
}

int CharacterSelectUI::Multiplier() const {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    return game ? PlayerLevel(game->playerSession()) : 1;
}

const CharacterPrice* CharacterSelectUI::Row(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < _characterPriceList.size() ? &_characterPriceList[n] : nullptr;
}

// --- set-up, the first time the screen is active ---

void CharacterSelectUI::Start() { SetUp(); }

void CharacterSelectUI::SetUp() {
    if (m_setUp) return;
    m_setUp = true;
    s_instance = this;
    platform::Weak<CharacterSelectUI> self(this);
    auto bind = [self](platform::Button* b, void (CharacterSelectUI::*action)()) {
        if (b) b->onClick().AddListener([self, action] {
            if (CharacterSelectUI* screen = self.get()) (screen->*action)();
        });
    };
    bind(m_w.backButton, &CharacterSelectUI::BackButton);
    bind(m_w.selectButton, &CharacterSelectUI::SelectButton);
    SetBuyActions(true);
    LoadCharacterSelectPrice();
    BtnSelectCharacter_ReadJsonDataSkin(0);

    m_iconNames.clear();
    for (int i = 1; i <= kCostumeCount; ++i) m_iconNames.push_back("500" + std::to_string(i));
    DisableEnableButtonSwipeCharacter();
    const int pages = static_cast<int>(m_iconNames.size()) / 3;
    _maxRightCharList = -(_positionCore * static_cast<float>(pages) - (_positionCore - _calibtration));
    LoadCharacterIcon();
    ReadDotPage();
    dragDistance = static_cast<float>(platform::Screen::height() * 15 / 100);
    // The screen opened before its set-up: show the stored costume now that the catalogue is here.
    SelectedUI();
    CountTotalCostumePimo();
}

void CharacterSelectUI::OnDestroy() {
    if (m_w.backButton) m_w.backButton->onClick().RemoveAllListeners();
    if (s_instance == this) s_instance = nullptr;
}

void CharacterSelectUI::LoadCharacterSelectPrice() {
    _characterPriceList.clear();
    m_catalogueLoaded = false;
    const std::optional<std::string> text = platform::Resources::LoadText("CharacterPrice");
    if (!text) {
        PimoDebugger::Print("CharacterCostume JSON Not Found");
        return;
    }
    if (std::optional<CharacterPriceList> list = platform::json::FromJson<CharacterPriceList>(*text)) {
        _characterPriceList = std::move(list->CharacterPrice);
        m_catalogueLoaded = true;
    }
}

void CharacterSelectUI::LoadCharacterIcon() {
    if (!m_w.stripRow) return;
    const int stored = StoredCostume();
    PlayerSession* session = nullptr;
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr)
        session = &game->playerSession();
    int dotsBefore = 0;
    for (int i = 0; i < static_cast<int>(m_iconNames.size()); ++i) {
        GameObject& object = m_w.stripRow->gameObject().AddChild("CharacterIcon" + std::to_string(i));
        ScreenTemplates::Place(object, Vector2(_calibtration - kIconSpacing + kIconSpacing * static_cast<float>(i), 0.0f),
                               Vector2(230.0f, 230.0f));
        platform::Image& back = object.AddComponent<platform::Image>();
        back.SetColor(Theme::kCardTop);
        back.SetCornerRadius(Theme::kCorner);
        auto& button = object.AddComponent<platform::Button>();
        button.SetTargetGraphic(&back);
        auto& icon = object.AddComponent<CharacterSelectIcon>();
        icon.button = &button;
        icon._yellowSelected = &Theme::AddIcon(object, "_yellowSelected", platform::ImageShape::Rectangle, Vector2(0.0f, 0.0f), 236.0f);
        icon._yellowSelected->SetColor(platform::Color(1.0f, 0.82f, 0.2f, 0.45f));
        icon._yellowSelected->SetCornerRadius(Theme::kCorner);
        icon._mainChar = &Theme::AddIcon(object, "_mainChar", platform::ImageShape::Shirt, Vector2(0.0f, 0.0f), 170.0f);
        icon._iconLock = &Theme::AddIcon(object, "_iconLock", platform::ImageShape::Ellipse, Vector2(80.0f, 80.0f), 52.0f);
        icon._iconLock->SetColor(Theme::kInkSoft);
        icon._iconCheck = &Theme::AddIcon(object, "_iconCheck", platform::ImageShape::Star, Vector2(-80.0f, 80.0f), 60.0f);
        icon.SetFramed(false);
        icon.SetChecked(false);
        icon.Bind();
        m_icons.push_back(&icon);

        const CharacterPrice* row = Row(i);
        if (row && row->active == 1) {
            icon.SetLocked(true);
            icon.charNumber = i;
            icon.charId = std::stoi(m_iconNames[i]);
            const platform::Color colour = CostumeColour(icon.charId);
            icon._mainChar->SetColor(colour * kGrey);
            button.SetInteractable(true);
            if (session)
                for (const PartsSession& part : session->PartsSessionsList())
                    if (part.item_id == icon.charId && part.qty > 0) {
                        icon.SetLocked(false);
                        icon._mainChar->SetColor(colour);
                        if (part.item_id == stored) {
                            icon.SetChecked(true);
                            icon.SetFramed(true);
                            for (const CharacterPrice& r : _characterPriceList)
                                if (r.item_id == stored) {
                                    SetText(m_w.avatarName, r.skin_name);
                                    break;
                                }
                        }
                    }
            if (icon.charId == kDefaultCostume) {
                icon.SetLocked(false);
                icon._mainChar->SetColor(colour);
            }
        } else {
            // An inactive row: an empty slot that cannot be clicked.
            icon.charNumber = i;
            icon.charId = 0;
            icon.SetLocked(false);
            icon._mainChar->SetEnabled(false);
            back.SetColor(Theme::kCardBottom);
            button.SetInteractable(false);
            button.SetEnabled(false);
        }
        if (i % 3 == 0) {
            GameObject& dot = m_w.dotPanel->gameObject().AddChild("DotPage" + std::to_string(dotsBefore));
            ScreenTemplates::Place(dot, Vector2(-60.0f + 60.0f * static_cast<float>(dotsBefore), 0.0f), Vector2(32.0f, 32.0f));
            auto& page = dot.AddComponent<CharacterSelectDotPage>();
            page._dotActive = &Theme::AddIcon(dot, "_dotActive", platform::ImageShape::Ellipse, Vector2(0.0f, 0.0f), 32.0f).gameObject();
            page._dotActive->GetComponent<platform::Image>()->SetColor(Theme::kPrimaryBottom);
            page.dotUnactive = &Theme::AddIcon(dot, "dotUnactive", platform::ImageShape::Ellipse, Vector2(0.0f, 0.0f), 24.0f).gameObject();
            page.dotUnactive->GetComponent<platform::Image>()->SetColor(Theme::kCardEdge);
            m_dots.push_back(&dot);
            _sighnDotPage.push_back(_maxRightCharList + _positionCore * static_cast<float>(dotsBefore));
            ++dotsBefore;
        }
    }
    std::reverse(_sighnDotPage.begin(), _sighnDotPage.end());
}

// --- showing ---

void CharacterSelectUI::Show() {
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    gameObject().SetActive(true);
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_CHARACTER_SELECT_3D);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
    }
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr)
        game->PlayBGM("Sound/BGM/screen_friendship", true, 1.0f);
    if (CharacterSelectUI3D* preview = CharacterSelectUI3D::instance(); preview && m_w.avatarRt)
        m_w.avatarRt->SetTexture(preview->GetRenderTexture());
    SetText(m_w.playerLevelText, "Level " + std::to_string(Multiplier()));
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_character");
    SelectedUI();
    SetLangText();
    CountTotalCostumePimo();
}

void CharacterSelectUI::Hide() {
    if (m_w.avatarRt) m_w.avatarRt->SetTexture(nullptr);
    PlayUISound("UI/general_close_button");
    if (AdsManager* ads = AdsManager::instance()) ads->ShowInterstitial();
    if (m_uiManager) {
        m_uiManager->HideUI(Paths::UI_CHARACTER_SELECT_3D);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
        m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    }
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_mainMenu");
    gameObject().SetActive(false);
}

void CharacterSelectUI::SetLangText() {
    if (m_uiManager) SetText(m_w.titleText, m_uiManager->GetLanguage().GetText(LangID::LABEL_CHARACTER));
}

void CharacterSelectUI::SetDynamicLangText(bool isSelected, bool onRequirement, bool onLimited) {
    if (!m_uiManager) return;
    const GameLanguage& lang = m_uiManager->GetLanguage();
    if (onRequirement && ActiveInHierarchy(m_w.buynowORbuycostumeText))
        SetText(m_w.buynowORbuycostumeText, lang.GetText(LangID::LABEL_CHARACTER_BUY_COSTUME));
    if (!onLimited && ActiveInHierarchy(m_w.buynowORbuycostumeText)) {
        const CharacterPrice* row = Row(_characterSkin);
        SetText(m_w.requirementText, Format(lang.GetText(LangID::LABEL_CHARACTER_REQUIREMENT),
                                            std::to_string(row ? row->unlock_multiplier : 0)));
        SetText(m_w.buynowORbuycostumeText, lang.GetText(LangID::LABEL_CHARACTER_BUY_NOW));
    }
    if (ActiveInHierarchy(m_w.selectText))
        SetText(m_w.selectText, lang.GetText(isSelected ? LangID::LABEL_GENERAL_SELECTED : LangID::LABEL_GENERAL_SELECT));
}

void CharacterSelectUI::BtnSelectCharacter_ReadJsonDataSkin(int skinNumber) {
    const CharacterPrice* r = Row(skinNumber);
    if (!r) return;
    SetText(m_w.avatarName, r->skin_name);
    if (m_w.avatarFigure) m_w.avatarFigure->SetColor(CostumeColour(r->item_id));
    const platform::DateTime now = platform::Clocks::LocalNow();
    const std::string_view tag = CurrencyTag(r->currency);
    if (!tag.empty()) {
        const std::string price = std::to_string(r->price) + std::string(tag);
        SetText(m_w.buyButtonText, price);
        SetText(m_w.buyButtondummyText, price);
        SetActive(m_w.ltdText, false);
        SetActive(m_w.buyLtdButton, false);
        if (HasSaleWindow(*r)) {
            SetText(m_w.ltdText, r->sale_start + " - " + r->sale_end);
            SetText(m_w.buyLtdButtonText, price);
            SetText(m_w.buyButtondummyText, price);
            const bool open = SaleWindowOpen(*r, now);
            if (r->currency == "d") {
                SetActive(m_w.buyButton, open);
            } else {
                SetActive(m_w.buyButton, open);
                SetActive(m_w.buyLtdButton, !open);
            }
        }
    } else {
        SetActive(m_w.ltdText, false);
        SetActive(m_w.buyLtdButton, false);
        SetActive(m_w.buyButton, false);
        SetActive(m_w.requirementContainer, false);
    }
    const std::string_view nowTag = CurrencyTag(r->currency_now);
    if (!nowTag.empty())
        SetText(m_w.buynowButtonText, std::to_string(r->price_now) + std::string(nowTag));
    else
        SetActive(m_w.buynowButton, false);
}

void CharacterSelectUI::SetCheckAndFrame(int checkedId, int framedId) {
    for (CharacterSelectIcon* icon : m_icons) {
        if (checkedId >= 0) icon->SetChecked(icon->charId != 0 && icon->charId == checkedId);
        if (framedId >= 0) icon->SetFramed(icon->charId != 0 && icon->charId == framedId);
    }
}

void CharacterSelectUI::SelectedUI() {
    const int stored = StoredCostume();
    if (m_catalogueLoaded) {
        for (const CharacterPrice& r : _characterPriceList)
            if (r.item_id == stored) {
                SetText(m_w.avatarName, r.skin_name);
                if (m_w.avatarFigure) m_w.avatarFigure->SetColor(CostumeColour(stored));
                break;
            }
        SetCheckAndFrame(-1, stored);
    }
    SetActive(m_w.buyandselectContainer, true);
    SetActive(m_w.selectButton, true);
    SetActive(m_w.requirementContainer, false);
    SetActive(m_w.buyButton, false);
    SetActive(m_w.buynowButton, false);
    SetActive(m_w.buyLtdButton, false);
    SetActive(m_w.ltdText, false);
    SetActive(m_w.buynowORbuycostumeText, false);
    SetInteractable(m_w.selectButton, false);
    SetDynamicLangText(true, false, false);
}

void CharacterSelectUI::ViewCostume(int n, int c) {
    const CharacterPrice* row = Row(n);
    if (!row) {
        platform::Log::Warning("CharacterSelectUI: no catalogue row " + std::to_string(n));
        return;
    }
    const int stored = StoredCostume();
    SetInteractable(m_w.selectButton, true);
    _charId = c;
    _characterSkin = n;
    BtnSelectCharacter_ReadJsonDataSkin(n);
    bool owned = false;
    PlayerSession* session = nullptr;
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr)
        session = &game->playerSession();
    if (session)
        for (const PartsSession& part : session->PartsSessionsList())
            if (part.item_id == c && part.qty >= 1) owned = true;
    if (CharacterSelectUI3D* preview = CharacterSelectUI3D::instance()) preview->ViewCostume(c, n, owned || c == stored);
    if (m_w.avatarFigure) m_w.avatarFigure->SetColor(CostumeColour(c) * (owned || c == stored ? kWhite : kGrey));

    if (c == stored) {
        SetActive(m_w.selectButton, true);
        for (auto* hidden : {m_w.buyButton, m_w.buynowButton, m_w.buyLtdButton}) SetActive(hidden, false);
        SetActive(m_w.requirementContainer, false);
        SetActive(m_w.buynowORbuycostumeText, false);
        SetActive(m_w.ltdText, false);
        SetDynamicLangText(true, false, false);
        SetInteractable(m_w.selectButton, false);
    } else if (session) {
        for (const PartsSession& part : session->PartsSessionsList()) {
            if (part.item_id != c) continue;
            if (part.qty >= 1) {
                SetActive(m_w.requirementContainer, false);
                SetActive(m_w.selectButton, true);
                for (auto* hidden : {m_w.buynowButton, m_w.buyButton, m_w.buyLtdButton}) SetActive(hidden, false);
                SetActive(m_w.buynowORbuycostumeText, false);
                SetActive(m_w.ltdText, false);
                SetDynamicLangText(false, false, false);
                SetInteractable(m_w.selectButton, true);
            } else {
                SetActive(m_w.selectButton, false);
                SetActive(m_w.buynowORbuycostumeText, true);
                if (Multiplier() < row->unlock_multiplier) {
                    SetActive(m_w.buyButton, false);
                    SetActive(m_w.buynowButton, !CurrencyTag(row->currency_now).empty());
                    SetActive(m_w.requirementContainer, true);
                    SetDynamicLangText(false, false, false);
                } else {
                    SetActive(m_w.buynowButton, false);
                    SetActive(m_w.requirementContainer, false);
                    SetDynamicLangText(false, true, false);
                    SetText(m_w.buynowORbuycostumeText, "");
                    SetActive(m_w.ltdText, false);
                    if (HasSaleWindow(*row)) {
                        SetActive(m_w.ltdText, true);
                        SetText(m_w.buynowORbuycostumeText, "LIMITED");
                        const bool open = SaleWindowOpen(*row, platform::Clocks::LocalNow());
                        SetActive(m_w.buyButton, open);
                        SetActive(m_w.buyLtdButton, !open);
                    } else {
                        SetActive(m_w.buyButton, !CurrencyTag(row->currency).empty());
                    }
                }
            }
        }
    }
    SetCheckAndFrame(-1, c);
}

void CharacterSelectUI::SelectButton() {
    PlayUISound("UI/general_pop_button");
    SetActive(m_w.requirementContainer, false);
    SetActive(m_w.buynowButton, false);
    SetActive(m_w.buyButton, false);
    SetActive(m_w.buynowORbuycostumeText, false);
    SetActive(m_w.selectButton, true);
    if (CharacterSelectUI3D* preview = CharacterSelectUI3D::instance()) preview->SelectCostume(_characterSkin);
    _characterSkinSelect = _characterSkin;
    SetDynamicLangText(true, false, false);
    SetInteractable(m_w.selectButton, false);
    SetCheckAndFrame(_charId, -1);
    platform::Preferences::Instance().SetInt(kCostumeKey, _charId);
}

void CharacterSelectUI::CountTotalCostumePimo() {
    totalAllCostume = 0;
    totalOwnCostume = 0;
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr)
        for (const PartsSession& part : game->playerSession().PartsSessionsList())
            if (std::to_string(part.item_id).starts_with("50")) {
                ++totalAllCostume;
                if (part.qty == 1) ++totalOwnCostume;
            }
    SetText(m_w.totalPimoCostumeText, "<sprite=52> (" + std::to_string(totalOwnCostume) + " / " +
                                          std::to_string(totalAllCostume) + ")");
}

// --- buying ---

void CharacterSelectUI::SetBuyActions(bool attached) {
    m_buyActionsAttached = attached;
    for (platform::Button* b : {m_w.buyButton, m_w.buynowButton}) {
        if (!b) continue;
        b->onClick().RemoveAllListeners();
    }
    if (!attached) return;
    platform::Weak<CharacterSelectUI> self(this);
    if (m_w.buyButton) m_w.buyButton->onClick().AddListener([self] {
        if (CharacterSelectUI* screen = self.get()) screen->BuyCostume();
    });
    if (m_w.buynowButton) m_w.buynowButton->onClick().AddListener([self] {
        if (CharacterSelectUI* screen = self.get()) screen->BuyNowCostume();
    });
}

void CharacterSelectUI::BuyCostume() {
    const CharacterPrice* row = Row(_characterSkin);
    if (!row) return;
    if (row->currency == "d") Buy(_charId, Payment::Diamond, false);
    else if (row->currency == "c") Buy(_charId, Payment::Coin, false);
    else if (row->currency == "t") Buy(_charId, Payment::Token, false);
}

void CharacterSelectUI::BuyNowCostume() {
    const CharacterPrice* row = Row(_characterSkin);
    if (!row) return;
    if (row->currency_now == "d") Buy(_charId, Payment::Diamond, true);
    else if (row->currency_now == "c") Buy(_charId, Payment::Coin, true);
    else if (row->currency_now == "t") Buy(_charId, Payment::Token, true);
}

namespace {
std::string_view CurrencyName(int payment) { return payment == 0 ? "coin" : payment == 1 ? "diamond" : "token"; }
}  // namespace

void CharacterSelectUI::ReportSpend(std::string_view item, Payment payment, int price) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency(item, CurrencyName(static_cast<int>(payment)), price);
}

void CharacterSelectUI::Buy(int id, Payment payment, bool buyNow) {
    PlayUISound("UI/general_pop_button");
    const CharacterPrice* row = Row(_characterSkin);
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!row || !wallet || !m_uiManager) return;
    auto* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC);
    const int price = buyNow ? row->price_now : row->price;
    const int balance = payment == Payment::Coin      ? wallet->Coin()
                        : payment == Payment::Diamond ? wallet->Diamond()
                                                      : wallet->GachaCoin();
    if (balance < price) {
        const bool errorSound = payment == Payment::Diamond || (payment == Payment::Coin && buyNow);
        if (errorSound)
            if (IMainGameManager* game = m_uiManager->GetMainGameManager())
                if (IGameplayManager* run = game->gameplayManager()) run->PlayGameplaySound("boss_obstacle");
        if (payment == Payment::Coin) m_uiManager->ShowPopUpNeedMoreCoin();
        else if (payment == Payment::Diamond) m_uiManager->ShowPopupNeedMoreDiamond();
        else m_uiManager->ShowPopupNeedMoreGachaCoin();
        return;
    }
    const GameLanguage& lang = m_uiManager->GetLanguage();
    platform::Weak<CharacterSelectUI> self(this);
    if (popup) {
        popup->Initialize(lang.GetText(LangID::LABEL_SHOP_CONFIRMATION),
                          lang.GetText(LangID::LABEL_SHOP_CONFIRM_BUYING) + "\nSkin " + row->skin_name + "?",
                          PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
                          LangID::LABEL_GENERAL_NO, [self, id, payment, buyNow] {
                              CharacterSelectUI* screen = self.get();
                              if (!screen) return;
                              // Reachability first: no payment without the server's time.
                              SecuredConnectionManager::CheckServerTime(
                                  false, true,
                                  [self, id, payment, buyNow](const platform::json::JsonValue&) {
                                      if (CharacterSelectUI* s = self.get()) s->Pay(id, payment, buyNow);
                                  },
                                  {}, 5);
                          });
        popup->Show();
    }
    ReportSpend(buyNow ? "buynow_costume" : "buy_costume", payment, price);
}

void CharacterSelectUI::Pay(int id, Payment payment, bool buyNow) {
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    const CharacterPrice* row = nullptr;
    for (const CharacterPrice& r : _characterPriceList)
        if (r.item_id == id) row = &r;
    if (!wallet || !row) return;
    const int price = buyNow ? row->price_now : row->price;
    platform::Weak<CharacterSelectUI> self(this);
    // The costume is granted when the payment succeeds; a failed payment changes nothing.
    auto granted = [self, id, payment, buyNow, price](const platform::json::JsonValue&) {
        CharacterSelectUI* screen = self.get();
        if (!screen) return;
        screen->PlayUISound(payment == Payment::Diamond ? "UI/screen_shop_buy_diamond" : "UI/screen_shop_buy_coin");
        if (IMainGameManager* game = screen->m_uiManager ? screen->m_uiManager->GetMainGameManager() : nullptr)
            if (IInventoryItemManager* inventory = game->inventoryItemManager()) inventory->SaveNewPartsToServer2(id, 1);
        screen->SuccesBuyAvatar(id);
        screen->ReportSpend(buyNow ? "buynow_costume_success" : "buy_costume_success", payment, price);
    };
    const std::string reference = std::to_string(id);
    switch (payment) {
        case Payment::Coin: wallet->IncreaseCoin(-price, "costume", reference, granted, true); break;
        case Payment::Diamond: wallet->IncreaseDiamond(-price, "costume", reference, granted, false); break;
        case Payment::Token: wallet->IncreaseGachaCoin(-price, "costume", reference, granted, false); break;
    }
}

void CharacterSelectUI::SuccesBuyAvatar(int id) {
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr) {
        for (PartsSession& part : game->playerSession().PartsSessionsList())
            if (part.item_id == id) part.qty = 1;
        game->SaveSession();
    }
    for (CharacterSelectIcon* icon : m_icons)
        if (icon->charId == id) {
            icon->SetLocked(false);
            if (icon->_mainChar) icon->_mainChar->SetColor(CostumeColour(id));
        }
    CountTotalCostumePimo();
    // Wear it at once: the purchase was of the viewed costume.
    _charId = id;
    SelectButton();
}

void CharacterSelectUI::PlayUISound(std::string_view name) {
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr) game->PlayUISound(name);
}

// --- the not-enough-level panel ---

void CharacterSelectUI::ShowPopupNotEnoughLevel() {
    if (!_showpopupnotenoughlevel || !m_uiManager) return;
    _showpopupnotenoughlevel->SetActive(true);
    const GameLanguage& lang = m_uiManager->GetLanguage();
    const CharacterPrice* row = Row(_characterSkin);
    SetText(m_w.popupTitleText, lang.GetText(LangID::LABEL_GENERAL_INFO));
    SetText(m_w.popupMessageText, Format(lang.GetText(LangID::LABEL_CHARACTER_MESSAGE_UPGRADE_LEVEL),
                                         std::to_string(row ? row->unlock_multiplier : 0)));
    SetText(m_w.positiveButtonText, lang.GetText(LangID::LABEL_GENERAL_YES));
    SetText(m_w.negativeButtonText, lang.GetText(LangID::LABEL_GENERAL_NO));
    if (GameObject* bar = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_CURRENCY)); bar && !currencyUIParent) {
        currencyUIParent = bar->transform().parent();
        currencyUISiblingIndex = bar->transform().GetSiblingIndex();
        bar->transform().SetParent(&transform(), false);
    }
    _showpopupnotenoughlevel->transform().SetAsLastSibling();
}

void CharacterSelectUI::ClosePopupNotEnoughLevel() {
    if (m_uiManager && currencyUIParent)
        if (GameObject* bar = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_CURRENCY))) {
            bar->transform().SetParent(currencyUIParent, false);
            bar->transform().SetSiblingIndex(currencyUISiblingIndex);
        }
    currencyUIParent = nullptr;
    if (_showpopupnotenoughlevel) _showpopupnotenoughlevel->SetActive(false);
}

// --- the strip ---

float CharacterSelectUI::stripX() const { return m_w.strip ? m_w.strip->localPosition().x : 0.0f; }

void CharacterSelectUI::ReadDotPage() {
    for (std::size_t k = 0; k < m_dots.size(); ++k)
        if (auto* page = m_dots[k]->GetComponent<CharacterSelectDotPage>())
            page->SetCurrent(k < _sighnDotPage.size() && stripX() == _sighnDotPage[k]);
}

void CharacterSelectUI::DisableEnableButtonSwipeCharacter() {
    const float x = stripX();
    if (x == -_calibtration) {
        SetActive(m_w.arrows[1], false);
        _disableLeftSwipe = true;
        _disableRightSwipe = false;
    } else {
        SetActive(m_w.arrows[1], true);
    }
    if (x == _maxRightCharList) {
        SetActive(m_w.arrows[0], false);
        _disableLeftSwipe = false;
        _disableRightSwipe = true;
    } else {
        SetActive(m_w.arrows[0], true);
    }
    ReadDotPage();
}

void CharacterSelectUI::BtnClickLeft() {
    if (!m_w.strip) return;
    const Vector3 p = m_w.strip->localPosition();
    _v3CharListParentTarget = Vector3(p.x - _positionCore, p.y, p.z);
    _startMove = true;
}

void CharacterSelectUI::BtnClickRight() {
    if (!m_w.strip) return;
    const Vector3 p = m_w.strip->localPosition();
    _v3CharListParentTarget = Vector3(p.x + _positionCore, p.y, p.z);
    _startMove = true;
}

void CharacterSelectUI::ListCharMovement() {
    if (!_startMove || !m_w.strip) return;
    const Vector3 p = m_w.strip->localPosition();
    const Vector3 next = platform::MoveTowards(p, _v3CharListParentTarget, _speedMove);
    m_w.strip->SetLocalPosition(next);
    const bool arrived = next == _v3CharListParentTarget;
    for (GameObject* arrow : m_w.arrows)
        if (arrow)
            if (auto* b = arrow->GetComponent<platform::Button>()) b->SetInteractable(arrived);
    if (!arrived) return;
    DisableEnableButtonSwipeCharacter();
    _startMoveSwipe = false;
    _startMove = false;
}

void CharacterSelectUI::SwipeController() {
    if (platform::Input::touchCount() != 1) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    switch (touch.phase) {
        case platform::TouchPhase::Began: fp = lp = touch.position; break;
        case platform::TouchPhase::Moved: lp = touch.position; break;
        case platform::TouchPhase::Ended: {
            lp = touch.position;
            const float dx = std::abs(lp.x - fp.x), dy = std::abs(lp.y - fp.y);
            if (dx <= dragDistance && dy <= dragDistance) break;  // a tap
            if (dx > dy && _startMoveSwipe) {
                if (lp.x < fp.x) {
                    if (_disableLeftSwipe) BtnClickLeft();
                } else if (_disableRightSwipe) {
                    BtnClickRight();
                }
            }
            break;
        }
        default: break;
    }
}

void CharacterSelectUI::ConnectionGate() {
    const bool reachable = platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
    const bool buyOn = m_w.buyButton && m_w.buyButton->interactable();
    const bool buyNowOn = m_w.buynowButton && m_w.buynowButton->interactable();
    if (!reachable && (buyOn || buyNowOn)) {
        SetBuyActions(false);
        for (auto* b : {m_w.buyButton, m_w.buynowButton, m_w.buyLtdButton}) SetInteractable(b, false);
    } else if (reachable && (!buyOn || !buyNowOn)) {
        SetBuyActions(true);
        for (auto* b : {m_w.buyButton, m_w.buynowButton, m_w.buyLtdButton}) SetInteractable(b, true);
    }
}

void CharacterSelectUI::Update() {
    GameObject* shop = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_SHOP)) : nullptr;
    if (!(shop && shop->activeInHierarchy())) {
        ListCharMovement();
        SwipeController();
        if (m_w.avatarRt && !m_w.avatarRt->texture())
            if (CharacterSelectUI3D* preview = CharacterSelectUI3D::instance())
                m_w.avatarRt->SetTexture(preview->GetRenderTexture());
    }
    ConnectionGate();
}

}  // namespace pimo
