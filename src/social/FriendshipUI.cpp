/*
 * Builds and runs the screen where a player views the friends and raises their levels.
 * BuildTemplate creates the named object tree, Awake finds the same names again and wires the
 * buttons, and Show opens the screen with its 3D view. m_currentCharacterIndex is the shared
 * state: ChangeCharacter sets it, and SetAllUI and the popups read levels, parts and costs for it.
 * A confirmed level-up passes the checks in ConfirmCraft, may wait for an account sync, goes out
 * through FriendshipManager and returns in OnLevelUpDone or OnResultFailedCraftFriendship.
 * SetUIManager has to come before Show for real data; without it the screen falls back to default
 * values.
 */
#include "social/FriendshipUI.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "account/SecuredAccountManager.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ItemIcons.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/UIParticleSystem.hpp"
#include "social/FriendshipManager.hpp"
#include "social/FriendshipUI3D.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

// The position in these three tables is the entry index that also selects the level record, the
// parts slot and the button in the list. They must keep one order: Brumo is 2 in all of them.
constexpr const char* kEntryNames[FriendshipUI::kEntries] = {"Pimo", "Nessa", "Brumo", "Zeph", "Tansy", "Lulo"};
// Each friend's own colour and the picture name of its parts.
const platform::Color kEntryColours[FriendshipUI::kEntries] = {ItemIcons::kPimo, ItemIcons::kNessa, ItemIcons::kBrumo,
                                                               ItemIcons::kZeph, ItemIcons::kTansy, ItemIcons::kLulo};
// Keys for ItemIcons::Of, which gives ChangeCharacter the part picture.
constexpr const char* kEntryParts[FriendshipUI::kEntries] = {"parts_pimo", "parts_nessa", "parts_brumo",
                                                             "parts_zeph", "parts_tansy", "parts_lulo"};

// Accepts null, so a label missing from the tree is skipped and callers need no test of their own.
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Skips null objects and leaves an object alone when it already has the wanted state, so repeated
// calls do not switch it again.
void SetActive(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// A full-screen shade with a centred window; returns the window.
GameObject& PopupWindow(GameObject& root, std::string name, const Vector2& size) {
    // Callers get the window but switch the shade, its parent. That is why the paths in Awake run
    // through "/Window/".
    GameObject& popup = root.AddChild(std::move(name));
    ScreenTemplates::Stretch(popup);
    popup.AddComponent<platform::Image>().SetColor(Theme::kDimmer);
    GameObject& window = popup.AddChild("Window");
    ScreenTemplates::Place(window, Vector2(0.0f), size);
    Theme::StylePanel(window.AddComponent<platform::Image>());
    // Popups start closed; the method that fills one with current figures also opens it.
    popup.SetActive(false);
    return window;
}

platform::Button& PopupButton(GameObject& parent, std::string name, const Vector2& position, std::string_view key,
                              Theme::ButtonKind kind) {
    // AddButton hands the caption back through this pointer, and the lines below rename it and
    // give it its text key.
    platform::Text* label = nullptr;
    platform::Button& button =
        ScreenTemplates::AddButton(parent, std::move(name), position, Vector2(340.0f, 130.0f), label, kind);
    // The caption takes the button's name plus "Text": "PopUpNotEnoughParts_ButtonYES" gets
    // "PopUpNotEnoughParts_ButtonYESText", the name OpenNotEnoughParts looks for.
    label->gameObject().SetName(std::string(button.gameObject().name()) + "Text");
    // With an empty key no LangText is attached, and the caption has to be written by code.
    if (!key.empty()) label->gameObject().AddComponent<LangText>(key);
    return button;
}

}  // namespace

// The object names given here are the paths that Awake searches, so renaming or moving an object
// means changing both methods. Later children are placed after earlier ones, which is why the
// popups come last.
void FriendshipUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<FriendshipUI>();
    SocialTemplates::Backdrop(root);
    // Title and back button sit below the currency bar, which this screen shows.
    constexpr float kTop = 720.0f;
    SocialTemplates::Title(root, "titleText", LangID::LABEL_POWERUP, kTop);
    ScreenTemplates::Place(SocialTemplates::CloseButton(root, "backButton").gameObject(), Vector2(-380.0f, kTop),
                           Vector2(240.0f, 120.0f));
    platform::Text* label = nullptr;
    ScreenTemplates::AddButton(root, "inventoryButton", Vector2(380.0f, 590.0f), Vector2(260.0f, 100.0f), label)
        .gameObject();
    label->gameObject().AddComponent<LangText>(LangID::LABEL_INVENTORY);
    SocialTemplates::Label(root, "playerLevelText", Vector2(-330.0f, 590.0f), Vector2(360.0f, 90.0f),
                           Theme::TextRole::Heading);

    // The model: the 3D view's picture of the chosen friend; the name sits at its feet.
    GameObject& picture = root.AddChild("friendshipRawImage");
    ScreenTemplates::Place(picture, Vector2(0.0f, 290.0f), Vector2(560.0f, 480.0f));
    picture.AddComponent<platform::RawImage>();
    GameObject& model = picture.AddChild("FriendshipModelPicture");
    ScreenTemplates::Place(model, Vector2(0.0f, 0.0f), Vector2(400.0f, 400.0f));
    // The friend's colour tints nothing drawn: the figure is the picture.
    model.AddComponent<platform::Image>().SetEnabled(false);
    SocialTemplates::Label(model, "FriendshipModelName", Vector2(0.0f, -220.0f), Vector2(380.0f, 70.0f),
                           Theme::TextRole::Heading, {}, Theme::kInk);
    GameObject& tap = picture.AddChild("FriendshipModelButton");
    ScreenTemplates::Stretch(tap);
    // Fully transparent and stretched over the picture, so the button covers the whole figure
    // without hiding it.
    tap.AddComponent<platform::Image>().SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    tap.AddComponent<platform::Button>();

    SocialTemplates::Label(root, "friendshipNameText", Vector2(0.0f, 0.0f), Vector2(900.0f, 100.0f),
                           Theme::TextRole::Heading);
    GameObject& pips = root.AddChild("levelImages");
    ScreenTemplates::Place(pips, Vector2(0.0f, -90.0f), Vector2(900.0f, 80.0f));
    // Star i sits at -405 + 90 * i: the first at -405, the fifth at -45 and the tenth at 405,
    // which centres ten stars. Names count from 1, as the lookup in Awake expects.
    for (int i = 0; i < kMaxLevel; ++i)
        Theme::AddIcon(pips, "Level" + std::to_string(i + 1), platform::ImageShape::Star,
                       Vector2(-405.0f + 90.0f * static_cast<float>(i), 0.0f), 66.0f);

    SocialTemplates::Label(root, "requirementText", Vector2(0.0f, -170.0f), Vector2(800.0f, 60.0f),
                           Theme::TextRole::Caption, LangID::LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT, Theme::kInkSoft);
    Theme::AddIcon(root, "partRequirementIcon", platform::ImageShape::Puzzle, Vector2(-380.0f, -250.0f), 90.0f);
    GameObject& bar = root.AddChild("progressRequirementBar");
    ScreenTemplates::Place(bar, Vector2(50.0f, -250.0f), Vector2(680.0f, 70.0f));
    platform::Image& track = bar.AddComponent<platform::Image>();
    track.SetColor(Theme::kCardEdge);
    track.SetCornerRadius(35.0f);
    GameObject& fill = bar.AddChild("progressRequirementSlider");
    ScreenTemplates::Stretch(fill);
    platform::Image& fillImage = fill.AddComponent<platform::Image>();
    fillImage.SetColor(Theme::kAccentTop);
    // The Filled type lets SetAllUI show progress through the fill amount without resizing the
    // bar.
    fillImage.SetType(platform::Image::Type::Filled);
    fillImage.SetCornerRadius(35.0f);
    SocialTemplates::Label(bar, "progressRequirementText", Vector2(0.0f), Vector2(640.0f, 64.0f),
                           Theme::TextRole::Label, {}, Theme::kOnColour);

    platform::Button& craft = ScreenTemplates::AddButton(root, "friendshipCraftButton", Vector2(0.0f, -400.0f),
                                                         Vector2(520.0f, 150.0f), label, Theme::ButtonKind::Accent);
    // `label` is reused for several buttons, so the caption is renamed right after the call that
    // returned it.
    label->gameObject().SetName("craftButtonText");
    // A child of the craft button, added after its caption, so it covers the button as a whole.
    // SetAllUI switches it on at the highest level.
    GameObject& dimmer = craft.gameObject().AddChild("craftButtonDimmer");
    ScreenTemplates::Stretch(dimmer);
    platform::Image& shade = dimmer.AddComponent<platform::Image>();
    shade.SetColor(Theme::kPanel.WithAlpha(0.7f));
    shade.SetCornerRadius(Theme::kCorner);
    dimmer.SetActive(false);

    // The friends, sideways; each entry is named after its friend.
    GameObject& list = root.AddChild("friendshipScrollRect");
    platform::RectTransform& viewport = ScreenTemplates::Place(list, Vector2(0.0f, -700.0f), Vector2(1040.0f, 340.0f));
    platform::ScrollRect& scroll = list.AddComponent<platform::ScrollRect>();
    GameObject& content = list.AddChild("friendshipCharacterButtonContainer");
    platform::RectTransform& contentRect = platform::RectTransform::Ensure(content);
    // Anchored and pivoted at the left edge, so the row grows to the right from the start of the
    // viewport.
    contentRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    contentRect.SetPivot(Vector2(0.0f, 0.5f));
    // Six entries of 320 plus a margin of 20 give 1940 units against a viewport of 1040, which
    // leaves 900 to scroll.
    contentRect.SetSizeDelta(Vector2(320.0f * kEntries + 20.0f, 340.0f));
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&viewport);
    scroll.SetVertical(false);
    for (int i = 0; i < kEntries; ++i) {
        GameObject& entry = content.AddChild(kEntryNames[i]);
        // Centres run from -800 to 800 in steps of 320. With a width of 300 the outer edges lie at
        // -950 and 950, inside the 1940 wide content.
        ScreenTemplates::Place(entry, Vector2(-800.0f + 320.0f * static_cast<float>(i), 0.0f), Vector2(300.0f, 320.0f));
        // Added before the button and larger than it, so the glow shows as a rim around the entry.
        // ChangeCharacter enables it for the chosen friend.
        GameObject& shine = entry.AddChild("VFXShine");
        ScreenTemplates::Stretch(shine);
        platform::Image& glow = shine.AddComponent<platform::Image>();
        glow.SetColor(Theme::kStar.WithAlpha(0.75f));
        glow.SetCornerRadius(Theme::kCorner + 8.0f);
        platform::Text* caption = nullptr;
        // Lulo's button has a name of its own; Awake repeats the same choice when it searches the
        // entries.
        platform::Button& pick = ScreenTemplates::AddIconButton(entry, i == kLuloIndex ? "friendshipLuloButton" : "Button",
                                                                Vector2(0.0f), Vector2(270.0f, 290.0f),
                                                                platform::ImageShape::Heart, caption);
        caption->SetText(kEntryNames[i]);
        if (platform::Transform* icon = pick.transform().Find("Icon"))
            if (auto* image = icon->gameObject().GetComponent<platform::Image>()) image->SetColor(kEntryColours[i]);
    }

    // The level-up confirmation.
    GameObject& confirm = PopupWindow(root, "craftConfirmationPopUp", Vector2(920.0f, 1180.0f));
    SocialTemplates::Label(confirm, "craftConfirmPopUpTitle", Vector2(0.0f, 500.0f), Vector2(800.0f, 110.0f),
                           Theme::TextRole::Title);
    Theme::AddIcon(confirm, "selectedFriendIconBrfore", platform::ImageShape::Heart, Vector2(-220.0f, 330.0f), 170.0f);
    Theme::AddIcon(confirm, "selectedFriendIconAfter", platform::ImageShape::Heart, Vector2(220.0f, 330.0f), 170.0f);
    SocialTemplates::Label(confirm, "Arrow", Vector2(0.0f, 330.0f), Vector2(120.0f, 100.0f), Theme::TextRole::Title)
        .SetText(">");
    SocialTemplates::Label(confirm, "selectedFriendPowerUpName", Vector2(0.0f, 190.0f), Vector2(800.0f, 80.0f),
                           Theme::TextRole::Heading);
    SocialTemplates::Label(confirm, "multiplierBeforeText", Vector2(-220.0f, 90.0f), Vector2(300.0f, 80.0f),
                           Theme::TextRole::Number);
    SocialTemplates::Label(confirm, "multiplierAfterText", Vector2(220.0f, 90.0f), Vector2(300.0f, 80.0f),
                           Theme::TextRole::Number, {}, Theme::kAccentBottom);
    SocialTemplates::Label(confirm, "powerUpInfoBeforeText", Vector2(-220.0f, -10.0f), Vector2(380.0f, 90.0f),
                           Theme::TextRole::Caption, {}, Theme::kInkSoft);
    SocialTemplates::Label(confirm, "powerUpInfoAfterText", Vector2(220.0f, -10.0f), Vector2(380.0f, 90.0f),
                           Theme::TextRole::Caption, {}, Theme::kAccentBottom);
    Theme::AddIcon(confirm, "selectedFriendPartRequired", platform::ImageShape::Puzzle, Vector2(-200.0f, -150.0f), 90.0f);
    SocialTemplates::Label(confirm, "selectedFriendPartRequiredText", Vector2(40.0f, -150.0f), Vector2(340.0f, 80.0f),
                           Theme::TextRole::Number);
    Theme::AddIcon(confirm, "CoinIcon", platform::ImageShape::Coin, Vector2(-200.0f, -260.0f), 80.0f);
    SocialTemplates::Label(confirm, "craftCoinCostText", Vector2(40.0f, -260.0f), Vector2(340.0f, 80.0f),
                           Theme::TextRole::Number);
    PopupButton(confirm, "friendshipConfirmCraftButton", Vector2(190.0f, -450.0f), LangID::LABEL_GENERAL_LEVEL_UP,
                Theme::ButtonKind::Accent);
    PopupButton(confirm, "closeCraftConfirmationPopUpButton", Vector2(-190.0f, -450.0f), LangID::LABEL_GENERAL_CANCEL,
                Theme::ButtonKind::Danger);

    // Too few parts: the gacha gives more.
    GameObject& noParts = PopupWindow(root, "PopUpNotEnoughParts", Vector2(900.0f, 900.0f));
    SocialTemplates::Label(noParts, "NoParts_PopupTitleText", Vector2(0.0f, 340.0f), Vector2(780.0f, 110.0f),
                           Theme::TextRole::Title);
    SocialTemplates::Label(noParts, "Noparts_requirementText", Vector2(0.0f, 240.0f), Vector2(780.0f, 60.0f),
                           Theme::TextRole::Caption, LangID::LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT, Theme::kInkSoft);
    Theme::AddIcon(noParts, "NoParts_selectedFriendPartRequired", platform::ImageShape::Puzzle, Vector2(-160.0f, 140.0f),
                   90.0f);
    SocialTemplates::Label(noParts, "NoParts_selectedFriendPartRequiredText", Vector2(60.0f, 140.0f),
                           Vector2(300.0f, 80.0f), Theme::TextRole::Number);
    SocialTemplates::Label(noParts, "PopUpNotEnoughParts_MassageText", Vector2(0.0f, -40.0f), Vector2(780.0f, 220.0f),
                           Theme::TextRole::Label);
    // Both captions get no key here: OpenNotEnoughParts writes them each time the popup opens.
    PopupButton(noParts, "PopUpNotEnoughParts_ButtonYES", Vector2(190.0f, -300.0f), {}, Theme::ButtonKind::Accent);
    PopupButton(noParts, "PopUpNotEnoughParts_ButtonNO", Vector2(-190.0f, -300.0f), {}, Theme::ButtonKind::Danger);
}

// Finds the widgets by path and wires the buttons that work the same for the whole life of the
// screen. The list entries and the inventory button are wired later, on the first Show.
void FriendshipUI::Awake() {
    GameObject& root = gameObject();
    friendshipRawImage = SocialTemplates::Find<platform::RawImage>(root, "friendshipRawImage");
    modelPicture = SocialTemplates::Find<platform::Image>(root, "friendshipRawImage/FriendshipModelPicture");
    m_texts.modelName = SocialTemplates::Find<platform::Text>(root, "friendshipRawImage/FriendshipModelPicture/FriendshipModelName");
    FriendshipModelButton = SocialTemplates::Find<platform::Button>(root, "friendshipRawImage/FriendshipModelButton");
    bottomCharacterScrollRect = SocialTemplates::Find<platform::ScrollRect>(root, "friendshipScrollRect");
    craftButton = SocialTemplates::Find<platform::Button>(root, "friendshipCraftButton");
    craftButtonDimmer = SocialTemplates::FindObject(root, "friendshipCraftButton/craftButtonDimmer");
    backButton = SocialTemplates::Find<platform::Button>(root, "backButton");
    inventoryButton = SocialTemplates::Find<platform::Button>(root, "inventoryButton");
    // Each result is pushed in order, so levelImages[p] stands for level p + 1.
    for (int i = 1; i <= kMaxLevel; ++i)
        levelImages.push_back(SocialTemplates::Find<platform::Image>(root, "levelImages/Level" + std::to_string(i)));
    progressRequirementSlider = SocialTemplates::Find<platform::Image>(root, "progressRequirementBar/progressRequirementSlider");
    partRequirementIcon = SocialTemplates::Find<platform::Image>(root, "partRequirementIcon");
    m_texts.title = SocialTemplates::Find<platform::Text>(root, "titleText");
    m_texts.friendshipName = SocialTemplates::Find<platform::Text>(root, "friendshipNameText");
    m_texts.playerLevel = SocialTemplates::Find<platform::Text>(root, "playerLevelText");
    m_texts.progressRequirement = SocialTemplates::Find<platform::Text>(root, "progressRequirementBar/progressRequirementText");
    m_texts.requirement = SocialTemplates::Find<platform::Text>(root, "requirementText");
    m_texts.craftButton = SocialTemplates::Find<platform::Text>(root, "friendshipCraftButton/craftButtonText");

    craftConfirmationPopUp = SocialTemplates::FindObject(root, "craftConfirmationPopUp");
    // Prefix of all paths inside the confirmation window; `n` below does the same for the other
    // popup.
    const std::string c = "craftConfirmationPopUp/Window/";
    m_confirm.title = SocialTemplates::Find<platform::Text>(root, c + "craftConfirmPopUpTitle");
    m_confirm.iconBefore = SocialTemplates::Find<platform::Image>(root, c + "selectedFriendIconBrfore");
    m_confirm.iconAfter = SocialTemplates::Find<platform::Image>(root, c + "selectedFriendIconAfter");
    m_confirm.powerUpName = SocialTemplates::Find<platform::Text>(root, c + "selectedFriendPowerUpName");
    m_confirm.multiplierBefore = SocialTemplates::Find<platform::Text>(root, c + "multiplierBeforeText");
    m_confirm.multiplierAfter = SocialTemplates::Find<platform::Text>(root, c + "multiplierAfterText");
    m_confirm.infoBefore = SocialTemplates::Find<platform::Text>(root, c + "powerUpInfoBeforeText");
    m_confirm.infoAfter = SocialTemplates::Find<platform::Text>(root, c + "powerUpInfoAfterText");
    m_confirm.partRequired = SocialTemplates::Find<platform::Image>(root, c + "selectedFriendPartRequired");
    m_confirm.partRequiredText = SocialTemplates::Find<platform::Text>(root, c + "selectedFriendPartRequiredText");
    m_confirm.coinCost = SocialTemplates::Find<platform::Text>(root, c + "craftCoinCostText");
    m_confirm.confirm = SocialTemplates::Find<platform::Button>(root, c + "friendshipConfirmCraftButton");
    m_confirm.close = SocialTemplates::Find<platform::Button>(root, c + "closeCraftConfirmationPopUpButton");

    PopUpNotEnoughParts = SocialTemplates::FindObject(root, "PopUpNotEnoughParts");
    const std::string n = "PopUpNotEnoughParts/Window/";
    m_noParts.title = SocialTemplates::Find<platform::Text>(root, n + "NoParts_PopupTitleText");
    m_texts.noPartsRequirement = SocialTemplates::Find<platform::Text>(root, n + "Noparts_requirementText");
    m_noParts.part = SocialTemplates::Find<platform::Image>(root, n + "NoParts_selectedFriendPartRequired");
    m_noParts.partText = SocialTemplates::Find<platform::Text>(root, n + "NoParts_selectedFriendPartRequiredText");
    m_noParts.message = SocialTemplates::Find<platform::Text>(root, n + "PopUpNotEnoughParts_MassageText");
    m_noParts.yes = SocialTemplates::Find<platform::Button>(root, n + "PopUpNotEnoughParts_ButtonYES");
    m_noParts.no = SocialTemplates::Find<platform::Button>(root, n + "PopUpNotEnoughParts_ButtonNO");

    // The child position is the entry index. An entry without a button or glow still adds a null
    // to its list, which keeps both lists in step with the index.
    if (platform::Transform* content = root.transform().Find("friendshipScrollRect/friendshipCharacterButtonContainer"))
        for (int i = 0; i < kEntries && i < content->childCount(); ++i) {
            GameObject& entry = content->GetChild(i)->gameObject();
            platform::Transform* pick = entry.transform().Find(i == kLuloIndex ? "friendshipLuloButton" : "Button");
            platform::Transform* shine = entry.transform().Find("VFXShine");
            friendshipCharacterButtonList.push_back(pick ? pick->gameObject().GetComponent<platform::Button>() : nullptr);
            friendshipCharacterShiningImageList.push_back(shine ? shine->gameObject().GetComponent<platform::Image>()
                                                                : nullptr);
        }

    // The manager is read at the time of the press, not captured now, because SetUIManager may
    // supply it after Awake. The craft handler keeps its own copy of this lambda.
    auto sound = [this](std::string_view name) {
        if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
    };
    // Leaving goes through the UI manager when there is one; otherwise the screen hides itself.
    if (backButton) backButton->onClick().AddListener([this] {
        if (m_uiManager) m_uiManager->HideUI(Paths::UI_FRIENDSHIP);
        else Hide();
    });
    if (craftButton) craftButton->onClick().AddListener([this, sound] {
        // The dimmer covers the button at the highest level; the press is refused in code too.
        if (Level(m_currentCharacterIndex) >= kMaxLevel) return;
        sound(Paths::SFX_UI_GENERAL_POP);
        ShowCraftConfirmationPopUp();
    });
    // The handler reads the current index at each press, so it needs no rewiring when another
    // friend is chosen.
    if (FriendshipModelButton) FriendshipModelButton->onClick().AddListener([this] {
        if (m_mainGameManager)
            if (IAudioSourceSoundManager* voices = m_mainGameManager->soundManager())
                voices->PlayCharacterVoice(m_currentCharacterIndex);
        playCharacterAnimation.Raise(m_currentCharacterIndex, Level(m_currentCharacterIndex));
    });
    if (m_confirm.close) m_confirm.close->onClick().AddListener([this] { CloseCraftConfirmationPopUp(); });
    if (m_confirm.confirm) m_confirm.confirm->onClick().AddListener([this] { ConfirmCraft(); });
    if (m_noParts.no) m_noParts.no->onClick().AddListener([this] { SetActive(PopUpNotEnoughParts, false); });
    if (m_noParts.yes) m_noParts.yes->onClick().AddListener([this] {
        SetActive(PopUpNotEnoughParts, false);
        // Without a UI manager the popup just closes and the player stays on this screen.
        if (m_uiManager) {
            m_uiManager->HideUI(Paths::UI_FRIENDSHIP);
            m_uiManager->ShowUI(Paths::UI_GACHAPON);
        }
    });
}

// Drops the handlers that hold `this`, so these buttons cannot call into the destroyed screen.
void FriendshipUI::OnDestroy() {
    for (platform::Button* button : {backButton, craftButton, FriendshipModelButton})
        if (button) button->onClick().RemoveAllListeners();
}

void FriendshipUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    // The main manager gives out the interface, but SendLevelUp belongs to the concrete class.
    // Another implementation gives null here, and then levels read as 1 and costs as 0.
    m_friendshipManager = m_mainGameManager ? dynamic_cast<FriendshipManager*>(m_mainGameManager->friendshipManager())
                                            : nullptr;
}

// Starts at 1 and adds the levels gained above 1. Levels 3, 1, 1, 1, 2 and 1 give 1 + 2 + 1 = 4; a
// new player has 1. Records past kEntries do not count.
int FriendshipUI::Multiplier() const {
    if (!m_mainGameManager) return 1;
    const std::vector<FriendshipLevel>& levels = m_mainGameManager->playerSession().FriendshipLevelList();
    int multiplier = 1;
    for (std::size_t i = 0; i < levels.size() && i < static_cast<std::size_t>(kEntries); ++i)
        multiplier += levels[i].level - 1;
    return multiplier;
}

// Without a manager the answer is 1, but a manager without a record for the index answers 0, so
// callers can see both.
int FriendshipUI::Level(int index) const {
    return m_friendshipManager ? m_friendshipManager->GetFriendshipLevelByIndex(index) : 1;
}

// Reads the slot at the list position, the same slot ApplyLevelUp writes the server's quantity to.
// Positions outside the list count as 0 parts.
int FriendshipUI::PartsHeld(int index) const {
    if (!m_mainGameManager) return 0;
    const std::vector<PartsSession>& parts = m_mainGameManager->playerSession().PartsSessionsList();
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(index)].qty : 0;
}

// Without a UI manager the key itself is shown in place of its translation.
std::string FriendshipUI::Text(std::string_view key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string(key);
}

FriendshipUI3D* FriendshipUI::View() const {
    return m_uiManager ? m_uiManager->GetUI<FriendshipUI3D>(Paths::UI_FRIENDSHIP_3D) : nullptr;
}

// True while the dialogue screen exists and its own object is active. This lets Lulo's first
// level-up be shown as free and changes the path in LevelUpOrTutorial.
bool FriendshipUI::InTutorialDialogue() const {
    GameObject* dialogue = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_TUTORIAL_DIALOGUE_SCREEN))
                                       : nullptr;
    return dialogue && dialogue->activeSelf();
}

void FriendshipUI::Show() {
    if (m_uiManager) {
        if (GameObject* menu = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_MAIN_MENU)); menu && menu->activeSelf())
            m_uiManager->HideUI(Paths::UI_MAIN_MENU);
    }
    // Asks for the interstitial on entry so that Hide can show it on the way out.
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial2();
    Show(0);
}

// Opens the screen at one friend. The 3D view is shown first, because its render texture is
// attached right after this object becomes active.
void FriendshipUI::Show(int index) {
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_FRIENDSHIP_3D);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
    }
    gameObject().SetActive(true);
    if (FriendshipUI3D* view = View(); view && friendshipRawImage) friendshipRawImage->SetTexture(view->GetRenderTexture());
    SetActive(craftConfirmationPopUp, false);
    if (m_mainGameManager) m_mainGameManager->PlayBGM("Sound/BGM/screen_friendship", true, 1.0f);
    // Runs once per object. Adding these listeners at each opening would pile them up, and one
    // press would then act several times.
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        for (int i = 0; i < kEntries; ++i) ReportLevel(i);
        if (inventoryButton) inventoryButton->onClick().AddListener([this] {
            if (m_uiManager) m_uiManager->ShowUI(Paths::UI_INVENTORY);
        });
        WireEntries();
    }
    // While all levels are 1 the screen opens at the first friend whatever was asked for.
    // Otherwise the index is held to the table: 9 opens entry 5.
    const int entry = Multiplier() == 1 ? 0 : std::clamp(index, 0, kEntries - 1);
    ChangeCharacter(entry);
    // The list position goes from 0 to 1 over five steps, so entry 3 scrolls to 0.6.
    if (bottomCharacterScrollRect)
        bottomCharacterScrollRect->SetHorizontalNormalizedPosition(static_cast<float>(entry) / (kEntries - 1));
    SetText(m_texts.title, Text(LangID::LABEL_POWERUP));
    SetText(m_texts.craftButton, Text(LangID::LABEL_GENERAL_LEVEL_UP));
    SetText(m_texts.requirement, Text(LangID::LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT));
    SetText(m_texts.noPartsRequirement, Text(LangID::LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT));
    SetText(m_confirm.title, Text(LangID::LABEL_GENERAL_LEVEL_UP));
    LangText::RefreshAll(gameObject());
    SetAllUI();
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_powerUp");
}

void FriendshipUI::WireEntries() {
    // Each handler captures its own copy of the index. Null buttons are skipped without shifting
    // the indices of the others.
    for (int i = 0; i < static_cast<int>(friendshipCharacterButtonList.size()); ++i)
        if (platform::Button* button = friendshipCharacterButtonList[static_cast<std::size_t>(i)])
            button->onClick().AddListener([this, i] { ChangeCharacter(i); });
}

// Makes another friend the current one and brings the glow, part icons, name, 3D figure and
// figures on screen in line with it. Both Show and the list buttons come through here.
void FriendshipUI::ChangeCharacter(int index) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    // Held to the table range, since the index goes straight into the name, colour and part tables
    // below.
    m_currentCharacterIndex = std::clamp(index, 0, kEntries - 1);
    for (std::size_t i = 0; i < friendshipCharacterShiningImageList.size(); ++i)
        if (platform::Image* shine = friendshipCharacterShiningImageList[i])
            shine->SetEnabled(static_cast<int>(i) == m_currentCharacterIndex);
    const ItemIcon part = ItemIcons::Of(kEntryParts[m_currentCharacterIndex]);
    // The main view and both popups share one part picture, so the popups need no new icon when
    // they open.
    for (platform::Image* icon : {partRequirementIcon, m_confirm.partRequired, m_noParts.part})
        if (icon) ItemIcons::Apply(*icon, part);
    if (modelPicture) modelPicture->SetColor(kEntryColours[m_currentCharacterIndex]);
    SetText(m_texts.modelName, kEntryNames[m_currentCharacterIndex]);
    if (FriendshipUI3D* view = View()) {
        view->ChangeCharacter(m_currentCharacterIndex);
        view->PlayCharacterDefaultAnimation(m_currentCharacterIndex);
    }
    SetAllUI();
}

// Repaints the screen from the session for the current friend and keeps no figures itself. Call it
// after a change of friend or level, since the widgets do not follow the session on their own.
void FriendshipUI::SetAllUI() {
    const int i = m_currentCharacterIndex;
    const int level = Level(i);
    // Each repaint also starts the friend's voice, so a further call to this method is heard and
    // not just seen.
    if (m_mainGameManager)
        if (IAudioSourceSoundManager* voices = m_mainGameManager->soundManager()) voices->PlayCharacterVoice(i);
    const FriendshipData* entry = nullptr;
    if (m_friendshipManager)
        for (const FriendshipData& data : m_friendshipManager->friendshipDataList())
            if (data.index == i) entry = &data;
    // The translated power-up name comes from the catalogue; without an entry the friend's own
    // name stands in.
    const std::string power = entry ? Text(entry->power_up_name) : std::string(kEntryNames[i]);
    // Gives for example "name 4", and "name MAX" at the highest level.
    SetText(m_texts.friendshipName, power + " " + (level >= kMaxLevel ? std::string("MAX") : std::to_string(level)));
    SetText(m_texts.playerLevel, "Level " + std::to_string(Multiplier()));
    const int held = PartsHeld(i);
    const int needed = m_friendshipManager ? m_friendshipManager->GetReqPart(i, level) : 0;
    // In the tutorial Lulo's bar is full and the text reads "3/0" for three parts held, whatever
    // the catalogue asks. m_tutorialFinished ends this and brings back the real cost.
    if (InTutorialDialogue() && !m_tutorialFinished && i == kLuloIndex) {
        if (progressRequirementSlider) progressRequirementSlider->SetFillAmount(1.0f);
        SetText(m_texts.progressRequirement, std::to_string(held) + "/0");
    } else if (level >= kMaxLevel) {
        SetText(m_texts.progressRequirement, Text(LangID::LABEL_GENERAL_MAX_LEVEL));
    } else {
        // 3 of 12 parts fill a quarter and 15 of 12 stop at full. A need of 0 counts as met and
        // avoids dividing by zero.
        if (progressRequirementSlider)
            progressRequirementSlider->SetFillAmount(
                needed > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f);
        SetText(m_texts.progressRequirement, std::to_string(held) + "/" + std::to_string(needed));
    }
    const bool dimmed = level > 9;
    SetActive(craftButtonDimmer, dimmed);
    // The highest-level branch above writes only the text, so the bar is filled here.
    if (dimmed && progressRequirementSlider) progressRequirementSlider->SetFillAmount(1.0f);
    // The pips show the level reached.
    for (std::size_t p = 0; p < levelImages.size(); ++p)
        if (levelImages[p]) levelImages[p]->SetColor(static_cast<int>(p) < level ? Theme::kStar : Theme::kCardEdge);
}

// Fills and opens the confirmation for the current friend. It does not test whether the player can
// pay; ConfirmCraft does that on the press.
void FriendshipUI::ShowCraftConfirmationPopUp() {
    const int i = m_currentCharacterIndex;
    const int level = Level(i);
    SetActive(craftConfirmationPopUp, true);
    const FriendshipData* entry = nullptr;
    if (m_friendshipManager)
        for (const FriendshipData& data : m_friendshipManager->friendshipDataList())
            if (data.index == i) entry = &data;
    for (platform::Image* icon : {m_confirm.iconBefore, m_confirm.iconAfter})
        if (icon) icon->SetColor(kEntryColours[i]);
    SetText(m_confirm.powerUpName, entry ? Text(entry->power_up_name) : std::string(kEntryNames[i]));
    const int multiplier = Multiplier();
    SetText(m_confirm.multiplierBefore, std::to_string(multiplier));
    // One level on one friend adds one to the sum in Multiplier, so the preview is the present
    // value plus 1.
    SetText(m_confirm.multiplierAfter, std::to_string(multiplier + 1));
    // Stays null without a power-up table or a catalogue entry; the two duration texts are then
    // empty.
    PowerUpModel* model = nullptr;
    if (PowerUpData* table = m_mainGameManager ? m_mainGameManager->powerUpData() : nullptr; table && entry)
        model = table->Find(static_cast<PowerUpType>(entry->powerup_id));
    // Gives the duration text for a position in the power-up's level list, counted from 0.
    // Positions outside the list take its nearest end, so a short list repeats its last value.
    auto duration = [&](int position) {
        if (!model || model->levels.empty()) return std::string();
        const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(model->levels.size()) - 1));
        std::string text = Text(LangID::LABEL_FRIENDSHIP_CONFIRMATION_DETAILS);
        char seconds[32];
        // %g leaves out trailing zeros: 7.5 prints as 7.5 and 8.0 as 8. The size argument keeps
        // the text inside the buffer.
        std::snprintf(seconds, sizeof seconds, "%g", model->levels[at].duration);
        // Replaces the first placeholder; a translation without one is shown as it is.
        if (const std::size_t p = text.find("{0}"); p != std::string::npos) text.replace(p, 3, seconds);
        return text;
    };
    // The level comes from the record of the same power-up id; without an entry or manager the
    // level read by index is used.
    const int stored = m_mainGameManager && entry
                           ? m_mainGameManager->playerSession().FriendshipLevelByPowerupId(entry->powerup_id)
                           : level;
    // Level n sits at position n - 1. At level 3 the texts read positions 2 and 3; at level 10
    // both read 9.
    SetText(m_confirm.infoBefore, duration(stored - 1));
    SetText(m_confirm.infoAfter, duration(std::clamp(stored, 0, 9)));
    if (m_confirm.partRequired) m_confirm.partRequired->SetColor(kEntryColours[i]);
    const int needed = m_friendshipManager ? m_friendshipManager->GetReqPart(i, level) : 0;
    const int coins = m_friendshipManager ? m_friendshipManager->GetReqCoin(i, level) : 0;
    SetText(m_confirm.partRequiredText, std::to_string(PartsHeld(i)) + "/" + std::to_string(needed));
    SetText(m_confirm.coinCost, std::to_string(coins));
    // Writes over the figures set above, so it has to come after them. A price of 0 or the
    // tutorial shows the step from 1 to 2 as free, with Lulo's parts over 0. A missing manager or
    // cost row also gives 0 coins.
    if (coins == 0 || InTutorialDialogue()) {
        SetText(m_confirm.multiplierBefore, "1");
        SetText(m_confirm.multiplierAfter, "2");
        SetText(m_confirm.infoBefore, duration(0));
        SetText(m_confirm.infoAfter, duration(1));
        SetText(m_confirm.partRequiredText, std::to_string(PartsHeld(kLuloIndex)) + "/0");
        SetText(m_confirm.coinCost, Text(LangID::LABEL_GENERAL_FREE));
    }
    // Moved behind its siblings in order so that it is drawn over the rest of the screen.
    if (craftConfirmationPopUp) craftConfirmationPopUp->transform().SetAsLastSibling();
}

// Plays the closing sound even when the popup is already shut; code that wants silence calls
// SetActive directly.
void FriendshipUI::CloseCraftConfirmationPopUp() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    SetActive(craftConfirmationPopUp, false);
}

// Lets the tutorial ask before closing, so that it does not play the sound for nothing.
bool FriendshipUI::IsCraftConfirmPopUpActive() const {
    return craftConfirmationPopUp && craftConfirmationPopUp->activeSelf();
}

void FriendshipUI::ClosePopupNeedMoreParts() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    SetActive(PopUpNotEnoughParts, false);
}

// Checks in a fixed order: highest level, parts, coins, account sync. The first that fails decides
// what the player sees, so someone short of both parts and coins is told about the parts.
void FriendshipUI::ConfirmCraft() {
    const int i = m_currentCharacterIndex;
    const int level = Level(i);
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (level >= kMaxLevel) {  // nothing lies past the highest level
        CloseCraftConfirmationPopUp();
        return;
    }
    // Holding exactly the required number passes: 5 of 5 goes on, 4 of 5 opens the other popup.
    if (m_friendshipManager && PartsHeld(i) < m_friendshipManager->GetReqPart(i, level)) {
        OpenNotEnoughParts();
        return;
    }
    // A missing wallet counts as 0 coins, so a level with a price is refused while a free one goes
    // on.
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (m_friendshipManager && (wallet ? wallet->Coin() : 0) < m_friendshipManager->GetReqCoin(i, level)) {
        SetActive(craftConfirmationPopUp, false);
        if (m_uiManager) m_uiManager->ShowPopUpNeedMoreCoin();
        return;
    }
    // Not synced yet: one wait is started, and more presses while it runs add nothing. WaitForSync
    // takes up the level-up itself once the sync is done.
    if (SecuredAccountManager::syncStatus() != AccountSyncStatus::Synced) {
        if (!m_syncWait.IsRunning()) m_syncWait = StartRoutine(WaitForSync());
        return;
    }
    LevelUpOrTutorial();
    // Usually still paints the old level, because the reply comes later; OnLevelUpDone repaints
    // when the new one is stored.
    SetAllUI();
}

// The last step before the server, reached from the button directly or after a sync wait. It reads
// the friend chosen at that moment.
void FriendshipUI::LevelUpOrTutorial() {
    const int i = m_currentCharacterIndex;
    // A multiplier above 1 in the tutorial means that some friend has already been raised. The
    // popup closes with the star effect and no request is sent.
    if (InTutorialDialogue() && Multiplier() > 1) {
        SetActive(craftConfirmationPopUp, false);
        m_tutorialFinished = true;
        SetAllUI();
        ShowPip(Level(i), false);
        return;
    }
    if (!m_friendshipManager) return;
    // The reply may come after the screen is destroyed. The weak handle then gives null and the
    // handlers do nothing.
    platform::Weak<FriendshipUI> self(this);
    m_friendshipManager->SendLevelUp(
        i,
        [self](const FriendshipManager::LevelUp& done) {
            if (FriendshipUI* me = self.get()) me->OnLevelUpDone(done.index, done.level);
        },
        [self] {
            if (FriendshipUI* me = self.get()) me->OnResultFailedCraftFriendship();
        });
}

// Starts a sync and waits in the background until neither a login nor a sync is being attempted.
// Without an account manager it goes straight to the wait.
platform::Routine FriendshipUI::WaitForSync() {
    if (SecuredAccountManager* accounts = SecuredAccountManager::instance()) {
        platform::Weak<FriendshipUI> self(this);
        StartRoutine(accounts->SyncAccountData(false, false, [self](const std::string&) {
            if (FriendshipUI* me = self.get()) me->OnResultFailedCraftFriendship();
        }));
    }
    co_await platform::WaitWhile([] {
        return SecuredAccountManager::logStatus() == AccountLogStatus::AttemptingLogin ||
               SecuredAccountManager::syncStatus() == AccountSyncStatus::AttemptingSync;
    });
    // The wait also ends when the attempt failed, so the status is read again and the level-up
    // goes on only after a real sync.
    if (SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced) LevelUpOrTutorial();
}

// Runs after ApplyLevelUp has stored the new level, so the repaint already reads it. The flag is
// set first; otherwise SetAllUI would still draw Lulo's tutorial figures.
void FriendshipUI::OnLevelUpDone(int index, int level) {
    m_tutorialFinished = true;
    SetAllUI();
    if (FriendshipUI3D* view = View()) view->PlayUpgradeParticle();
    if (m_mainGameManager) {
        m_mainGameManager->PlayUISound("UI/screen_friendship_universal_levelup");
        m_mainGameManager->PlayUISound("shock_sfx");
    }
    if (UIParticleSystem* particles = m_uiManager ? m_uiManager->GetUI<UIParticleSystem>(Paths::UI_PARTICLE) : nullptr;
        particles && craftButton) {
        // The effect is placed at the centre of the button on screen: x 100 with width 520 gives
        // 360.
        const platform::UiRect r = platform::RectTransform::Ensure(craftButton->gameObject()).screenRect();
        particles->ShowLargeParticle(UIPID::LargeStar, Vector2(r.x + r.width / 2.0f, r.y + r.height / 2.0f));
    }
    ShowPip(level, false);
    CloseCraftConfirmationPopUp();
    // Reports the level after it has been stored, since ReportLevel reads it again from the
    // manager.
    ReportLevel(index);
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventLevelUp(index < kEntries ? kEntryNames[index] : "", level);
}

// Shared end for a refused request, a refused reply and a failed sync. It closes the popup and
// drops a pending sync wait.
void FriendshipUI::OnResultFailedCraftFriendship() {
    // While Lulo is still at level 1 a failure leaves the whole screen; afterwards just the popup
    // closes.
    if (Level(kLuloIndex) == 1 && m_uiManager) m_uiManager->HideUI(Paths::UI_FRIENDSHIP);
    SetActive(craftConfirmationPopUp, false);
    if (m_syncWait.IsRunning() && !m_syncWait.empty()) StopRoutine(m_syncWait);
    // An empty handle lets the next press in ConfirmCraft start a new wait.
    m_syncWait = {};
}

void FriendshipUI::ShowPip(int level, bool large) {
    // Level 1 is star 0 and level 10 is star 9. A level of 0, the answer for a missing record,
    // takes the first star.
    const int at = std::clamp(level, 1, kMaxLevel) - 1;
    platform::Image* pip = at < static_cast<int>(levelImages.size()) ? levelImages[static_cast<std::size_t>(at)] : nullptr;
    UIParticleSystem* particles = m_uiManager ? m_uiManager->GetUI<UIParticleSystem>(Paths::UI_PARTICLE) : nullptr;
    if (!pip || !particles) return;
    const platform::UiRect r = platform::RectTransform::Ensure(pip->gameObject()).screenRect();
    const Vector2 centre(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
    if (large)
        particles->ShowLargeParticle(UIPID::LargeStar, centre);
    else
        particles->ShowParticle(UIPID::Star, centre);
}

// Fills this popup and swaps it for the confirmation, so the two are not open together.
void FriendshipUI::OpenNotEnoughParts() {
    const int i = m_currentCharacterIndex;
    SetActive(PopUpNotEnoughParts, true);
    SetActive(craftConfirmationPopUp, false);
    if (m_noParts.part) m_noParts.part->SetColor(kEntryColours[i]);
    const int needed = m_friendshipManager ? m_friendshipManager->GetReqPart(i, Level(i)) : 0;
    SetText(m_noParts.partText, std::to_string(PartsHeld(i)) + "/" + std::to_string(needed));
    SetText(m_noParts.title, Text(LangID::LABEL_GENERAL_INFO));
    std::string message = Text(LangID::LABEL_POWERUP_INFO_NOT_ENOUGH_PARTS);
    std::string partName;
    if (m_mainGameManager) {
        const std::vector<PartsSession>& parts = m_mainGameManager->playerSession().PartsSessionsList();
        // The slot's name is a text key. With no slot for the friend the name stays empty, and the
        // placeholder below is replaced by nothing.
        if (i < static_cast<int>(parts.size())) partName = Text(parts[static_cast<std::size_t>(i)].name);
    }
    if (const std::size_t p = message.find("{0}"); p != std::string::npos) message.replace(p, 3, partName);
    SetText(m_noParts.message, message);
    // The caption is found by the name PopupButton gave it and is written here because the button
    // has no text key.
    if (m_noParts.yes)
        if (platform::Transform* t = m_noParts.yes->transform().Find("PopUpNotEnoughParts_ButtonYESText"))
            if (auto* text = t->gameObject().GetComponent<platform::Text>()) text->SetText(Text(LangID::LABEL_GENERAL_YES));
    if (m_noParts.no)
        if (platform::Transform* t = m_noParts.no->transform().Find("PopUpNotEnoughParts_ButtonNOText"))
            if (auto* text = t->gameObject().GetComponent<platform::Text>()) text->SetText(Text(LangID::LABEL_GENERAL_NO));
    if (PopUpNotEnoughParts) PopUpNotEnoughParts->transform().SetAsLastSibling();
}

// Undoes what Show set up and returns to the main menu. The texture is detached before the 3D view
// that supplies it is hidden.
void FriendshipUI::Hide() {
    if (friendshipRawImage) friendshipRawImage->SetTexture(nullptr);
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
    if (m_uiManager) {
        m_uiManager->HideUI(Paths::UI_FRIENDSHIP_3D);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
    }
    // Both popups are closed as well, so the next opening does not start with one left over.
    SetActive(craftConfirmationPopUp, false);
    SetActive(PopUpNotEnoughParts, false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    if (AdsManager* ads = AdsManager::instance()) ads->ShowInterstitial2();
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_mainMenu");
}

// Sends one analytics event with the stored level. Show calls it for each entry on the first
// opening, and OnLevelUpDone calls it after a raise.
void FriendshipUI::ReportLevel(int index) const {
    const int level = Level(index);
    std::string name = index >= 0 && index < kEntries ? kEntryNames[index] : "";
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Level 5 falls in the first group, 6 to 9 in the second, and the highest level stands alone.
    const char* category = level >= kMaxLevel ? "Lv. 10" : level < 6 ? "Lv. 1 - 5" : "Lv. 6 - 9";
    platform::Analytics::CustomEvent("friendship_level_up", {{"name", name}, {"level", level}, {"level_category", category}});
}

// This and the readers below return what the widgets show at the moment, not the session's data. A
// missing widget gives an empty string, 0 or false.
std::string FriendshipUI::friendshipName() const { return m_texts.friendshipName ? m_texts.friendshipName->text() : ""; }
std::string FriendshipUI::progressText() const {
    return m_texts.progressRequirement ? m_texts.progressRequirement->text() : "";
}
std::string FriendshipUI::playerLevel() const { return m_texts.playerLevel ? m_texts.playerLevel->text() : ""; }
float FriendshipUI::progressValue() const { return progressRequirementSlider ? progressRequirementSlider->fillAmount() : 0.0f; }
bool FriendshipUI::craftDimmed() const { return craftButtonDimmer && craftButtonDimmer->activeSelf(); }
std::string FriendshipUI::notEnoughPartsMessage() const { return m_noParts.message ? m_noParts.message->text() : ""; }

// Picks a label of the confirmation window by a short name, such as "coins" for the price. An
// unknown name gives an empty string, as a missing label does.
std::string FriendshipUI::confirmText(std::string_view field) const {
    const platform::Text* text = field == "multiplierBefore"   ? m_confirm.multiplierBefore
                                 : field == "multiplierAfter"  ? m_confirm.multiplierAfter
                                 : field == "infoBefore"       ? m_confirm.infoBefore
                                 : field == "infoAfter"        ? m_confirm.infoAfter
                                 : field == "parts"            ? m_confirm.partRequiredText
                                 : field == "coins"            ? m_confirm.coinCost
                                                               : nullptr;
    return text ? text->text() : "";
}

}  // namespace pimo
