/*
 * Builds the jar upgrade card in code, fills it from the session and the jar table, and carries
 * one upgrade from the tap to the server's reply. Opening the screen redraws it from the current
 * level; a tap on upgrade checks level, parts and coins in that order, waits for the account to be
 * synced if need be, then sends a signed request. Nothing in the session or the wallet changes
 * until the reply handler runs, and that handler redraws the card at the end. The layout must be
 * built before the buttons are bound, and the UI manager must be set before the screen shows,
 * since level, prices and texts are all reached through it.
 */
#include "economy/CoinCollectorUpgradeUI.hpp"

#include <cstdio>

#include "account/SecuredAccountManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/FriendshipLevel.hpp"
#include "core/GameLanguage.hpp"
#include "core/IFriendshipManager.hpp"
#include "core/ILootBoxManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/PartsSession.hpp"
#include "core/PartsType.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/ICoinJarScreen.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/PopupSuccess.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;
using Value = platform::json::JsonValue;

namespace {

// The next-level label holds either a short level number or the longer max-level text, so
// SetLevelText switches between these two sizes.
constexpr float kNextLevelFontSize = 72.0f;
constexpr float kMaxLevelFontSize = 60.0f;

// Puts the argument in place of the first "{0}" only; a pattern without one comes back unchanged.
// "Get {0} coin" with "1" gives "Get 1 coin".
std::string Format(std::string_view pattern, std::string_view argument) {
    std::string out(pattern);
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, argument);
    return out;
}

// Skips a null label, so the fill methods can run even when the layout has not been built.
void SetText(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Rich text is on for these labels because the coin price carries a sprite tag, which would
// otherwise show as plain characters.
platform::Text* Label(GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::TextRole role,
                      platform::Color colour = Theme::kInk) {
    platform::Text& text = ScreenTemplates::AddLabel(parent, name, at, size, role, colour);
    text.SetRichText(true);
    return &text;
}

// The button's label comes back through `text`, a reference to the caller's pointer, so the caller
// can set its words or store it in the layout.
platform::Button* AddButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::ButtonKind kind,
                            platform::Text*& text) {
    return &ScreenTemplates::AddButton(parent, name, at, size, text, kind);
}

}  // namespace

void CoinCollectorUpgradeUI::BuildTemplate(GameObject& root) { ScreenTemplates::BuildScreen<CoinCollectorUpgradeUI>(root); }

void CoinCollectorUpgradeUI::Awake() { BuildLayout(); }

void CoinCollectorUpgradeUI::BuildLayout() {
    // A second call would add a second set of widgets and point the layout at them, so only the
    // first one builds.
    if (m_built) return;
    m_built = true;
    Layout& l = m_layout;
    // A dimmer over the gacha screen that takes every tap, and the card on it.
    GameObject& dimmer = gameObject().AddChild("Dimmer");
    ScreenTemplates::Stretch(dimmer);
    dimmer.AddComponent<platform::Image>().SetColor(Theme::kDimmer);
    platform::Image& card = ScreenTemplates::AddPanel(gameObject(), "Panel", Vector2(0.0f, 0.0f), Vector2(940.0f, 1160.0f));
    GameObject& panel = card.gameObject();

    l.titleText = Label(panel, "titleText", Vector2(-40.0f, 480.0f), Vector2(700.0f, 110.0f), Theme::TextRole::Heading);
    // AddButton fills this pointer. The close button's label never changes after this, so it is
    // not kept in the layout.
    platform::Text* text = nullptr;
    l.closeButton = AddButton(panel, "closeButton", Vector2(380.0f, 480.0f), Vector2(120.0f, 120.0f),
                              Theme::ButtonKind::Danger, text);
    text->SetText("X");

    // The jar now and after the step: level and fill time.
    Theme::AddIcon(panel, "jarIcon", platform::ImageShape::GachaCoin, Vector2(0.0f, 320.0f), 150.0f);
    // Side 0 is the current level on the left at x = -260, side 1 the next level on the right at
    // +260. Both boxes share one construction and differ in names and in the layout fields that
    // receive their labels.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -260.0f : 260.0f;
        GameObject& box = ScreenTemplates::AddPanel(panel, side == 0 ? "levelBefore" : "levelAfter", Vector2(x, 140.0f),
                                                    Vector2(360.0f, 240.0f))
                              .gameObject();
        platform::Text* level = Label(box, side == 0 ? "levelbeforeText" : "levelAfterText", Vector2(0.0f, 40.0f),
                                      Vector2(320.0f, 100.0f), Theme::TextRole::Heading);
        platform::Text* timer = Label(box, side == 0 ? "levelBeforeTimerText" : "levelAfterTimerText",
                                      Vector2(0.0f, -55.0f), Vector2(320.0f, 70.0f), Theme::TextRole::Label,
                                      Theme::kInkSoft);
        (side == 0 ? l.levelbeforeText : l.levelAfterText) = level;
        (side == 0 ? l.levelBeforeTimerText : l.levelAfterTimerText) = timer;
    }
    Label(panel, "levelArrow", Vector2(0.0f, 140.0f), Vector2(120.0f, 120.0f), Theme::TextRole::Title)->SetText(">");

    // The price of the step.
    l.costText = Label(panel, "costText", Vector2(0.0f, -60.0f), Vector2(800.0f, 70.0f), Theme::TextRole::Label,
                       Theme::kInkSoft);
    Theme::AddIcon(panel, "partsIcon", platform::ImageShape::Gear, Vector2(-350.0f, -170.0f), 90.0f);
    l.partsRequirementText = Label(panel, "partsRequirementText", Vector2(-180.0f, -170.0f), Vector2(240.0f, 90.0f),
                                   Theme::TextRole::Number);
    l.coinRequirementText = Label(panel, "coinRequirementText", Vector2(220.0f, -170.0f), Vector2(380.0f, 90.0f),
                                  Theme::TextRole::Number);
    platform::Text* upgradeLabel = nullptr;
    l.upgradeButton = AddButton(panel, "upgradeButton", Vector2(0.0f, -400.0f), Vector2(520.0f, 160.0f),
                                Theme::ButtonKind::Primary, upgradeLabel);
    // This label gets its words from a LangText component by key, so SetLangText does not touch
    // it.
    upgradeLabel->gameObject().AddComponent<LangText>(LangID::LABEL_COIN_COLLECTOR_UPGRADE_UPGRADE);
    l.upgradeButtonAnim = &l.upgradeButton->gameObject().AddComponent<platform::Animator>(
        platform::RuntimeAnimatorController::Load("Animation/Controllers/UpgradeButton"));
    // A translucent white cover, a child of the button stretched over it. It starts inactive;
    // SetButtonState turns it on when no further level exists.
    GameObject& cover = l.upgradeButton->gameObject().AddChild("upgradeButtonDimmer");
    ScreenTemplates::Stretch(cover);
    platform::Image& coverImage = cover.AddComponent<platform::Image>();
    coverImage.SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.6f));
    coverImage.SetCornerRadius(Theme::kCorner);
    cover.SetActive(false);
    l.upgradeButtonDimmer = &cover;

    // The not-enough-parts panel, drawn over everything once shown.
    GameObject& need = gameObject().AddChild("PopUpNotEnoughParts");
    // This panel is a child of the screen and not of the card, so its own dimmer covers the card
    // as well.
    ScreenTemplates::Stretch(need);
    need.AddComponent<platform::Image>().SetColor(Theme::kDimmer);
    GameObject& needCard =
        ScreenTemplates::AddPanel(need, "PopUpNotEnoughParts_Window", Vector2(0.0f, 0.0f), Vector2(840.0f, 760.0f))
            .gameObject();
    l.NoParts_PopupTitleText = Label(needCard, "NoParts_PopupTitleText", Vector2(0.0f, 290.0f), Vector2(700.0f, 100.0f),
                                     Theme::TextRole::Heading);
    l.PopUpNotEnoughParts_MassageText = Label(needCard, "PopUpNotEnoughParts_MassageText", Vector2(0.0f, 140.0f),
                                              Vector2(740.0f, 170.0f), Theme::TextRole::Label);
    l.Noparts_requirementText = Label(needCard, "Noparts_requirementText", Vector2(0.0f, 10.0f), Vector2(700.0f, 60.0f),
                                      Theme::TextRole::Caption, Theme::kInkSoft);
    Theme::AddIcon(needCard, "NoParts_partsIcon", platform::ImageShape::Gear, Vector2(-130.0f, -80.0f), 80.0f);
    l.NoParts_partsRequirementText = Label(needCard, "NoParts_partsRequirementText", Vector2(40.0f, -80.0f),
                                           Vector2(260.0f, 90.0f), Theme::TextRole::Number);
    l.PopUpNotEnoughParts_ButtonNO = AddButton(needCard, "PopUpNotEnoughParts_ButtonNO", Vector2(-200.0f, -260.0f),
                                               Vector2(320.0f, 130.0f), Theme::ButtonKind::Danger,
                                               l.PopUpNotEnoughParts_ButtonNOText);
    l.PopUpNotEnoughParts_ButtonYES = AddButton(needCard, "PopUpNotEnoughParts_ButtonYES", Vector2(200.0f, -260.0f),
                                                Vector2(320.0f, 130.0f), Theme::ButtonKind::Accent,
                                                l.PopUpNotEnoughParts_ButtonYESText);
    // Hidden until ShowPopUpNeedMoreParts. needMorePartsShown reads this active flag, so there is
    // no separate state to keep in step.
    need.SetActive(false);
    l.PopUpNotEnoughParts = &need;
}

// --- binding, opening and closing ---

void CoinCollectorUpgradeUI::SetUIManager(IUIManager* uiManager) {
    // The three other managers are derived from this one, so a null UI manager clears them all.
    // Row then returns nullopt, the level falls back to the lowest and the upgrade button is
    // switched off at the next redraw.
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_lootBoxManager = m_mainGameManager ? m_mainGameManager->lootBoxManager() : nullptr;
    m_inventoryItemManager = m_mainGameManager ? m_mainGameManager->inventoryItemManager() : nullptr;
}

void CoinCollectorUpgradeUI::OnEnable() { BindButtons(); }

void CoinCollectorUpgradeUI::BindButtons() {
    // OnEnable can run at each activation, and a second round of listeners would make one tap run
    // its handler twice. The flag is set even if a button is still null, and that button is not
    // tried again, so the layout has to exist by the first call.
    if (m_bound) return;
    m_bound = true;
    // The listeners hold a weak handle and look the screen up at each tap, so a tap after the
    // component is gone does nothing instead of using a dangling pointer.
    platform::Weak<CoinCollectorUpgradeUI> self(this);
    auto bind = [self](platform::Button* button, void (CoinCollectorUpgradeUI::*method)()) {
        if (!button) return;
        button->onClick().AddListener([self, method] {
            if (CoinCollectorUpgradeUI* me = self.get()) (me->*method)();
        });
    };
    bind(m_layout.closeButton, &CoinCollectorUpgradeUI::CloseUI);
    bind(m_layout.upgradeButton, &CoinCollectorUpgradeUI::UpgradeButton);
    // Both answers of the panel close it and the screen.
    bind(m_layout.PopUpNotEnoughParts_ButtonNO, &CoinCollectorUpgradeUI::ClosePopupNeedMoreParts);
    bind(m_layout.PopUpNotEnoughParts_ButtonYES, &CoinCollectorUpgradeUI::ClosePopupNeedMoreParts);
}

// Each opening reads level, parts, prices and language texts again, so changes made while the
// screen was closed appear.
void CoinCollectorUpgradeUI::Show() {
    gameObject().SetActive(true);
    SetAllUI();
    SetLangText();
}

void CoinCollectorUpgradeUI::CloseUI() {
    // Listeners are told while the screen object is still active. Hide and the not-enough-parts
    // panel also close through here, so they raise the event too.
    Extensions::TryExecute(backBtnClicked, this);
    PlaySound("UI/general_close_button");
    gameObject().SetActive(false);
}

bool CoinCollectorUpgradeUI::needMorePartsShown() const {
    return m_layout.PopUpNotEnoughParts && m_layout.PopUpNotEnoughParts->activeSelf();
}

void CoinCollectorUpgradeUI::ShowPopUpNeedMoreParts() {
    Layout& l = m_layout;
    if (!l.PopUpNotEnoughParts) return;
    l.PopUpNotEnoughParts->SetActive(true);
    SetText(l.NoParts_PopupTitleText, Text(LangID::LABEL_GENERAL_INFO));
    const PartsSession* parts = JarParts();
    SetText(l.PopUpNotEnoughParts_MassageText,
            Format(Text(LangID::LABEL_POWERUP_INFO_NOT_ENOUGH_PARTS), parts ? Text(parts->name) : std::string()));
    // Row at position `level` prices the step to level + 1, the same row UpgradeButton compared
    // against. With 5 parts owned and 8 needed the label reads "5/8"; a missing row shows 0 as the
    // need.
    const std::optional<GachaCoinJar> next = Row(CoinCollectorLevel());
    SetText(l.NoParts_partsRequirementText,
            std::to_string(OwnedJarParts()) + "/" + std::to_string(next ? next->upgrade_part : 0));
    SetText(l.PopUpNotEnoughParts_ButtonYESText, Text(LangID::LABEL_GENERAL_YES));
    SetText(l.PopUpNotEnoughParts_ButtonNOText, Text(LangID::LABEL_GENERAL_NO));
    l.PopUpNotEnoughParts->transform().SetAsLastSibling();
}

void CoinCollectorUpgradeUI::ClosePopupNeedMoreParts() {
    if (m_layout.PopUpNotEnoughParts) m_layout.PopUpNotEnoughParts->SetActive(false);
    CloseUI();
}

// --- texts ---

int CoinCollectorUpgradeUI::CoinCollectorLevel() const {
    // The clamp keeps a stored level outside the table's range from producing a wrong row index or
    // an impossible next level. Without a game manager the lowest level is reported.
    return GachaTables::ClampJarLevel(m_mainGameManager ? m_mainGameManager->playerSession().CoinCollectorLevel()
                                                        : GachaTables::kMinJarLevel);
}

std::string CoinCollectorUpgradeUI::FormatFillTime(float seconds) {
    // Fractions are cut off, and zero, negative or NaN input gives 0 because the comparison fails
    // for them. 3725.9 becomes 3725 and prints as "01:02:05"; 90000 seconds, 25 hours, prints as
    // "01:00:00".
    const long long s = seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    char out[16];
    // Each field is reduced to at most two digits, so the result is eight characters plus the
    // terminator and fits the buffer.
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return out;
}

void CoinCollectorUpgradeUI::SetAllUI() {
    SetLevelText();
    SetRequirementText();
    SetButtonState();
}

void CoinCollectorUpgradeUI::SetLevelText() {
    const Layout& l = m_layout;
    const int level = CoinCollectorLevel();
    const std::string levelText = Text(LangID::LABEL_GENERAL_LEVEL);
    SetText(l.levelbeforeText, levelText + " " + std::to_string(level));
    // Levels start at 1 and rows at 0, so the current level's row is level - 1 and the next
    // level's row is `level`. At level 3 these are Row(2) and Row(3).
    const std::optional<GachaCoinJar> now = Row(level - 1);
    SetText(l.levelBeforeTimerText, now ? FormatFillTime(now->time_needed) : "-");
    // The next row is missing at the last level, but also when the table is shorter than expected
    // or not reachable; all these cases show the max-level text.
    const std::optional<GachaCoinJar> next = level < GachaTables::kMaxJarLevel ? Row(level) : std::nullopt;
    if (next) {
        SetText(l.levelAfterText, levelText + " " + std::to_string(level + 1));
        if (l.levelAfterText) l.levelAfterText->SetFontSize(kNextLevelFontSize);
        SetText(l.levelAfterTimerText, FormatFillTime(next->time_needed));
    } else {
        SetText(l.levelAfterText, Text(LangID::LABEL_GENERAL_MAX_LEVEL));
        if (l.levelAfterText) l.levelAfterText->SetFontSize(kMaxLevelFontSize);
        SetText(l.levelAfterTimerText, "-");
    }
}

void CoinCollectorUpgradeUI::SetRequirementText() {
    const int level = CoinCollectorLevel();
    const std::optional<GachaCoinJar> next = level < GachaTables::kMaxJarLevel ? Row(level) : std::nullopt;
    // With no next level there is no price, so placeholders replace both numbers rather than
    // leaving those of the previous step on the card.
    if (!next) {
        SetText(m_layout.partsRequirementText, "-/-");
        SetText(m_layout.coinRequirementText, Text(LangID::LABEL_GENERAL_MAX_LEVEL));
        return;
    }
    // Parts are shown as owned over needed, while coins show only the price. The sprite tag draws
    // an icon behind that number.
    SetText(m_layout.partsRequirementText, std::to_string(OwnedJarParts()) + "/" + std::to_string(next->upgrade_part));
    SetText(m_layout.coinRequirementText, std::to_string(next->upgrade_coin) + " <sprite=1>");
}

void CoinCollectorUpgradeUI::SetButtonState() {
    const int level = CoinCollectorLevel();
    // A missing row counts as the last level too, so the button cannot be pressed when there is no
    // price to charge.
    const bool last = level >= GachaTables::kMaxJarLevel || !Row(level);
    if (m_layout.upgradeButtonDimmer) m_layout.upgradeButtonDimmer->SetActive(last);
    // The dimmer only shows it: the button itself takes no press at the last level.
    if (m_layout.upgradeButton) m_layout.upgradeButton->SetInteractable(!last);
}

void CoinCollectorUpgradeUI::SetLangText() {
    SetText(m_layout.titleText, Text(LangID::LABEL_COIN_COLLECTOR_UPGRADE));
    SetText(m_layout.Noparts_requirementText, Text(LangID::LABEL_COIN_COLLECTOR_UPGRADE_COST));
    SetText(m_layout.costText, Text(LangID::LABEL_COIN_COLLECTOR_UPGRADE_COST));
}

// --- the upgrade ---

void CoinCollectorUpgradeUI::UpgradeButton() {
    PlaySound("UI/general_pop_button");
    const int level = CoinCollectorLevel();
    // The row is read again at the tap instead of relying on what was drawn, since the session may
    // have changed in between.
    const std::optional<GachaCoinJar> next = level < GachaTables::kMaxJarLevel ? Row(level) : std::nullopt;
    if (!next) {
        platform::Log::Info("CoinCollectorUpgradeUI: the jar is at its last level");
        return;
    }
    // Owning exactly the needed number is enough: 8 of 8 passes, 7 of 8 opens the panel. Parts are
    // checked before coins, so a player short of both sees only the parts panel.
    if (OwnedJarParts() < next->upgrade_part) {
        ShowPopUpNeedMoreParts();
        return;
    }
    // The price comes off the confirmed coins, so those must cover it.
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    // A missing wallet is treated like one with too few coins, so no request goes out without a
    // balance to check.
    if (!wallet || wallet->coin() < next->upgrade_coin) {
        if (m_uiManager) m_uiManager->ShowPopUpNeedMoreCoin();
        return;
    }
    UpgradeCoinCollector();
}

void CoinCollectorUpgradeUI::UpgradeCoinCollector() {
    // The request is sent only from a synced account. In any other state a routine waits, so this
    // call returns before the upgrade has been sent.
    if (SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced) {
        UpgradeCoinCollectorToServer();
        return;
    }
    StartRoutine(WaitForSyncThenUpgrade());
}

platform::Routine CoinCollectorUpgradeUI::WaitForSyncThenUpgrade() {
    // Covers both phases, login and data sync, and reads the static status at each call, so the
    // wait below sees changes as they happen.
    auto attempting = [] {
        return SecuredAccountManager::logStatus() == AccountLogStatus::AttemptingLogin ||
               SecuredAccountManager::syncStatus() == AccountSyncStatus::AttemptingSync;
    };
    // When an attempt is already running, the routine only shows the connecting popup and waits
    // for it. Starting another sync here would duplicate that work; one is started only when none
    // is under way.
    if (attempting()) {
        if (m_uiManager) m_uiManager->ShowUI(SecuredConnectionManager::kConnectingPopupPath);
    } else if (SecuredAccountManager* account = SecuredAccountManager::TryInstance()) {
        StartRoutine(account->SyncAccountData(false, false, {}));
    }
    co_await platform::WaitWhile(attempting);
    // The wait ends on failure as well as success, so the status is checked again. If the sync
    // failed, the routine finishes without sending anything and the player can tap again.
    if (SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced) UpgradeCoinCollectorToServer();
}

void CoinCollectorUpgradeUI::UpgradeCoinCollectorToServer() {
    IFriendshipManager* friendship = m_mainGameManager ? m_mainGameManager->friendshipManager() : nullptr;
    // Level, price and parts are read afresh because the wait for a sync may have replaced the
    // session data seen at the tap.
    const int level = CoinCollectorLevel();
    const std::optional<GachaCoinJar> next = level < GachaTables::kMaxJarLevel ? Row(level) : std::nullopt;
    const PartsSession* parts = JarParts();
    // All three are needed to fill the request: the friendship catalogue gives the power-up id,
    // the row the price and the parts entry the item id.
    if (!friendship || !next || !parts) {
        platform::Log::Warning("CoinCollectorUpgradeUI: no jar level, price or parts to upgrade with");
        return;
    }
    // The request names the level to reach, not the current one. From level 3 it sends level 4
    // with the coins and parts of Row(3).
    auto request = SecuredConnectionRequest::Create(kUpgradePath);
    request->AddSignedPayload("powerup_id", Value(friendship->GetFriendshipIdByIndex(kJarFriendshipIndex)))
        .AddSignedPayload("level", Value(level + 1))
        .AddSignedPayload("value", Value(next->upgrade_coin))
        .AddSignedPayload("item_id", Value(parts->item_id))
        .AddSignedPayload("qty", Value(next->upgrade_part))
        .AddSignedPayload("category", Value("reward"))
        .AddSignedPayload("reference", Value("upgrade"))
        .SetResponsePayloadKeysToVerify({"powerup_id", "level", "item_id", "qty", "coin"});
    platform::Weak<CoinCollectorUpgradeUI> self(this);
    // The starting level travels with the handler by value, so the reply is matched to the step
    // that was requested. The weak handle drops the reply if the screen no longer exists.
    request->SetConnectionSuccessHandler([self, level](const Value& reply) {
        if (CoinCollectorUpgradeUI* me = self.get()) me->OnResultUpgradeCoinCollector(reply, level);
    });
    // The payload, the keys to verify and the success handler are all set before the request is
    // built and handed over.
    request->Build();
    SecuredConnectionManager::Request(request, false, true);
}

void CoinCollectorUpgradeUI::OnResultUpgradeCoinCollector(const Value& reply, int level) {
    // `level` is the level before the step, as captured when the request was sent. Without a
    // session or a JSON object as reply nothing is applied.
    if (!m_mainGameManager || !reply.is_object()) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // The step priced in the request is the one paid, whatever the session holds by now.
    const std::optional<GachaCoinJar> next = Row(level);
    // The reply must name a record that has both this id and the jar's catalogue index; an id
    // match alone could belong to another power-up.
    const int powerupId = Extensions::GetInt(reply, "powerup_id");
    FriendshipLevel* record = nullptr;
    for (FriendshipLevel& entry : session.FriendshipLevelList())
        if (entry.powerup_id == powerupId && entry.index == kJarFriendshipIndex) {
            record = &entry;
            break;
        }
    // This check comes before the first change, so a reply that does not match leaves coins, level
    // and parts as they were.
    if (!record || !next) {
        platform::Log::Warning("CoinCollectorUpgradeUI: the upgrade reply names power-up " + std::to_string(powerupId) +
                               ", which is not the jar's; nothing applied");
        return;
    }
    const int price = next->upgrade_coin;
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency("coin_collector", "coin", price);
    // The new coin total is the wallet's present balance less the price, so 500 coins and a price
    // of 200 leave 300. Coins gained while the request was under way are kept.
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->SetCoin(wallet->coin() - price);
    // The level is set from the requested step, not by adding to the stored one, so applying the
    // same step again still gives the same level. The session's own jar level is copied from the
    // record to keep the two equal.
    record->level = GachaTables::ClampJarLevel(level + 1);
    session.SetCoinCollectorLevel(record->level);
    // The parts count is replaced by the one in the reply, not reduced locally, so it must not be
    // lowered by the price as well.
    if (PartsSession* parts = JarParts()) parts->qty = Extensions::GetInt(reply, "qty");
    // Saved only after record, session level and parts have all been updated, so the stored
    // session holds the whole step.
    m_mainGameManager->SaveSession();
    if (m_layout.upgradeButtonAnim) m_layout.upgradeButtonAnim->SetTrigger("Normal");
    // The jar restarts after the new level is in the session and before the gacha screen is told
    // to refresh.
    if (m_lootBoxManager) m_lootBoxManager->ResetCoinCollector();
    // The gacha screen is reached through an interface, which keeps this code independent of its
    // class. If the screen is not found or does not implement it, the cast gives null and the
    // refresh is skipped.
    if (auto* jar = m_uiManager ? dynamic_cast<ICoinJarScreen*>(m_uiManager->FindUI(Paths::UI_GACHAPON)) : nullptr)
        jar->UpdateCoinCollectorAfterUpgrade();
    // Redraws from the updated session: after a step from 3 to 4 the left box shows 4 and the
    // right one 5. On reaching the last level this also switches the button off.
    SetAllUI();
    PlaySound("UI/screen_gachapool_coin_upgrade");
    // The message's "1" has to agree with the amount granted below. The popup's text is set before
    // it is shown.
    if (auto* success = m_uiManager ? m_uiManager->GetUI<PopupSuccess>(Paths::UI_POPUP_SUCCESS) : nullptr) {
        success->SetMessageText(Format(Text(LangID::LABEL_GACHAPOOL_GET_GACHA_COIN), "1"));
        m_uiManager->ShowUI(Paths::UI_POPUP_SUCCESS);
    }
    // The bonus gacha coin is a separate wallet operation made after the session was saved, so it
    // does not depend on the popup having been found.
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance())
        wallet->IncreaseGachaCoin(1, "reward", "Upgrade Coin Jar", SecuredConnectionManager::DefaultConnectionSuccessHandler,
                                  false);
}

// --- helpers ---

std::optional<GachaCoinJar> CoinCollectorUpgradeUI::Row(int index) const {
    // Returns a copy of the row, so callers may keep it while the table changes. A missing manager
    // and an index outside the table both give nullopt, which callers read as "no such level".
    if (!m_lootBoxManager) return std::nullopt;
    const std::vector<GachaCoinJar>& rows = m_lootBoxManager->GetGachaCoinJarList().rows;
    if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(index)];
}

// The jar's parts are found by position, the enum value being the index into the session's list,
// so that list must keep the enum's order. The pointer goes into the vector itself: writes through
// it change the session, and it must not be held across anything that could resize the list.
PartsSession* CoinCollectorUpgradeUI::JarParts() const {
    if (!m_mainGameManager) return nullptr;
    std::vector<PartsSession>& parts = m_mainGameManager->playerSession().PartsSessionsList();
    const auto index = static_cast<std::size_t>(PartsType::CoinCollectorParts);
    return index < parts.size() ? &parts[index] : nullptr;
}

// No session or no parts entry counts as owning none, which sends a tap to the not-enough-parts
// panel when the step needs parts.
int CoinCollectorUpgradeUI::OwnedJarParts() const {
    const PartsSession* parts = JarParts();
    return parts ? parts->qty : 0;
}

// Without a UI manager the key itself is returned, so a label shows its key instead of staying
// empty.
std::string CoinCollectorUpgradeUI::Text(std::string_view key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string(key);
}

void CoinCollectorUpgradeUI::PlaySound(std::string_view name) const {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

}  // namespace pimo
