/*
 * Builds the settings screen and keeps its controls in step with the player's session.
 * BuildTemplate creates the objects and collects their pointers in a Layout, which RemapReferences
 * redirects to a clone's own children. SetUIManager has to come before Show, because the session,
 * the sound and the translated texts are reached through the managers it stores. Show copies
 * stored values into the controls silently; a change by the player runs a handler that applies it
 * and writes it to the session. Account actions go through ISettingsAccount::Current(), with a
 * fallback or no action where that is null.
 */
#include "shell/SettingsUI.hpp"

#include <algorithm>
#include <utility>

#include "core/AnalyticsEventsManager.hpp"
#include "core/CountryList.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/LegalSettings.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "core/UISFXPlayer.hpp"
#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/games/IGamesService.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/services/push/IPushNotifications.hpp"
#include "platform/services/ads/IAdMediation.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/text/TextFormat.hpp"
#include "shell/ISettingsAccount.hpp"
#include "shell/IUIManager.hpp"
#include "shell/IValueEditor.hpp"
#include "shell/LangText.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"
#include "core/IDebugOverlay.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;

namespace {

constexpr float kWidth = 960.0f;      // a row's card
constexpr float kRowHeight = 120.0f;  // one line of a card
constexpr float kGap = 28.0f;         // between cards
// A caption of the usual 440 width spans -470 to -30 here, 10 inside the card's left edge at -480.
constexpr float kLabelX = -250.0f;    // the caption's centre, left half
// A dropdown, 440 wide, spans 0 to 440 here and so stays clear of the caption.
constexpr float kControlX = 220.0f;   // the control's centre, right half
constexpr Color kSignedIn = Color::FromBytes(120, 180, 245);   // the games-service button's blue face
constexpr Color kSignedOut = Color::FromBytes(255, 202, 58);   // and its yellow one

// Maps a language code to the path of its text table. The match is exact, capitals included, and
// another code gives an empty view, which ChangeLanguage reads as no table to load. The results
// point at literals, so they outlive the argument.
std::string_view LanguageTable(std::string_view code) {
    if (code == "EN") return "Lang/en";
    if (code == "ID") return "Lang/id";
    if (code == "KR") return "Lang/kr";
    return {};
}

void Custom(std::string_view name) { platform::Analytics::CustomEvent(name); }

// Does nothing while there is no analytics manager, so callers need no check of their own.
void CurrentScreen(std::string_view name) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(name);
}

// Builds the rows of the scrolling list from the top down.
class RowBuilder {
public:
    // `height` must be the content's real height: the cards are placed from its centre, and Y
    // derives the top edge from this number.
    RowBuilder(GameObject& content, float height) : m_content(content), m_height(height) {}

    // A card of `lines` rows; returns it, with `top` the y of its first row's centre in the card.
    GameObject& Card(std::string name, int lines) {
        // One padding is shared between top and bottom, half each; Line takes the same half off
        // again, so the two formulas must change together.
        const float h = kRowHeight * static_cast<float>(lines) + Theme::kPadding;
        GameObject& card = ScreenTemplates::AddPanel(m_content, std::move(name), Vector2(0.0f, Y(h)), Vector2(kWidth, h))
                               .gameObject();
        // Moves on after Y(h) has used the old position, leaving the cursor at the top of the next
        // card.
        m_cursor += h + kGap;
        m_lines = lines;
        m_cardHeight = h;
        return card;
    }
    // The centre of row `line` (from 0) of the last card, from its centre.
    float Line(int line) const {
        // The padding cancels out: a card of two lines has its rows at 60 and -60, one of three at
        // 120, 0 and -120. The height is that of the latest card, so a card's rows must be laid
        // out before the next Card call.
        return 0.5f * m_cardHeight - 0.5f * Theme::kPadding - kRowHeight * (static_cast<float>(line) + 0.5f);
    }
    // The distance from the content's top to where a next card would start, the gap after the last
    // card included.
    float used() const { return m_cursor; }

private:
    // Turns the cursor, counted down from the top, into a centre offset. With a height of 2660 and
    // the cursor at 28, a card 400 high gets 1330 - 28 - 200 = 1102.
    float Y(float h) const { return 0.5f * m_height - m_cursor - 0.5f * h; }

    GameObject& m_content;
    float m_height;
    // Starts one gap down, so the first card does not touch the content's top edge.
    float m_cursor = kGap;
    int m_lines = 0;
    float m_cardHeight = 0.0f;
};

// A wider caption moves right by half of the extra width, which keeps its left edge in line with
// the others. At 880 the centre goes from -250 to -30 and the left edge stays at -470.
platform::Text& Caption(GameObject& card, std::string name, float y, float width = 440.0f) {
    platform::Text& text = ScreenTemplates::AddLabel(card, std::move(name), Vector2(kLabelX + (width - 440.0f) * 0.5f, y),
                                                     Vector2(width, kRowHeight - 16.0f),
                                                     Theme::FontSize(Theme::TextRole::Label));
    return text;
}

// Makes a slider the player can drag, out of a track, a fill and a round handle. The slider sits
// on the track's object; fill and handle ignore raycasts, so a touch on them reaches the track
// below.
platform::Slider& AddSlider(GameObject& card, std::string name, float y) {
    GameObject& object = card.AddChild(std::move(name));
    ScreenTemplates::Place(object, Vector2(kControlX, y), Vector2(400.0f, 60.0f));
    Image& track = object.AddComponent<Image>();
    track.SetColor(Theme::kCardBottom);
    track.SetCornerRadius(18.0f);
    track.SetOutline(3.0f, Theme::kCardEdge);
    platform::Slider& slider = object.AddComponent<platform::Slider>();
    slider.SetTargetGraphic(&track);

    GameObject& fill = object.AddChild("Fill");
    RectTransform& fillRect = RectTransform::Ensure(fill);
    // The fill takes the middle three fifths of the track's height, 36 of 60, and leaves a rim of
    // 12 above and below.
    fillRect.SetAnchors(Vector2(0.0f, 0.2f), Vector2(1.0f, 0.8f));
    fillRect.SetSizeDelta(Vector2(0.0f));
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor(Theme::kAccentTop);
    fillImage.SetGradientBottom(Theme::kAccentBottom);
    fillImage.SetCornerRadius(12.0f);
    fillImage.SetRaycastTarget(false);

    GameObject& handle = object.AddChild("Handle");
    RectTransform& handleRect = RectTransform::Ensure(handle);
    handleRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    // The handle is 72 high on a track of 60, so it stands out by 6 on either side.
    handleRect.SetSizeDelta(Vector2(72.0f, 72.0f));
    Image& knob = handle.AddComponent<Image>();
    knob.SetShape(platform::ImageShape::Ellipse);
    knob.SetColor(Color::White);
    knob.SetOutline(Theme::kOutline, Theme::kAccentEdge);
    knob.SetShadow(Theme::kShadow, Vector2(0.0f, -4.0f), 8.0f);
    knob.SetRaycastTarget(false);
    // The slider is given both rectangles once they are built; from then on its value decides how
    // far the fill reaches and where the handle sits.
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    return slider;
}

// A box with a check mark; `mark` is the mark's picture.
Image& AddCheckBox(GameObject& parent, std::string name, const Vector2& position, Image*& box) {
    GameObject& object = parent.AddChild(std::move(name));
    ScreenTemplates::Place(object, position, Vector2(96.0f, 96.0f));
    // Handed back through `box` because the caller still has to put the control on this object: a
    // Button for the notifications, a Toggle in AddToggle.
    box = &object.AddComponent<Image>();
    box->SetColor(Color::White);
    box->SetCornerRadius(Theme::kSmallCorner);
    box->SetOutline(Theme::kOutline, Theme::kCardEdge);
    GameObject& check = object.AddChild("Checkmark");
    ScreenTemplates::Place(check, Vector2(0.0f), Vector2(60.0f, 60.0f));
    Image& mark = check.AddComponent<Image>();
    mark.SetColor(Theme::kAccentBottom);
    mark.SetCornerRadius(14.0f);
    // A tap on the mark has to count as a tap on the box, which carries the control.
    mark.SetRaycastTarget(false);
    return mark;
}

platform::Toggle& AddToggle(GameObject& parent, std::string name, const Vector2& position) {
    Image* box = nullptr;
    Image& mark = AddCheckBox(parent, std::move(name), position, box);
    // The toggle shows and hides the mark by itself through SetGraphic, unlike the notification
    // box, whose mark is switched by hand.
    platform::Toggle& toggle = box->gameObject().AddComponent<platform::Toggle>();
    toggle.SetTargetGraphic(box);
    toggle.SetGraphic(&mark);
    return toggle;
}

// Makes the closed control and, as a hidden child, the pattern for its open list: Template,
// Viewport, Content and one Item. The dropdown is told of the pattern through its list rectangle
// and the item's text.
platform::Dropdown& AddDropdown(GameObject& card, std::string name, float y) {
    GameObject& object = card.AddChild(std::move(name));
    ScreenTemplates::Place(object, Vector2(kControlX, y), Vector2(440.0f, 96.0f));
    Image& picture = object.AddComponent<Image>();
    platform::Dropdown& dropdown = object.AddComponent<platform::Dropdown>();
    dropdown.SetTargetGraphic(&picture);
    platform::Text& caption = ScreenTemplates::AddLabel(object, "Text", Vector2(-20.0f, 0.0f), Vector2(360.0f, 80.0f),
                                                        Theme::FontSize(Theme::TextRole::Label));
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(96.0f);
    Theme::AddIcon(object, "Arrow", platform::ImageShape::PlayTriangle, Vector2(180.0f, 0.0f), 36.0f)
        .SetColor(Theme::kInkSoft);
    // The option list: a card below the control with one row per option.
    constexpr float kItem = 96.0f;
    GameObject& list = object.AddChild("Template");
    RectTransform& listRect = RectTransform::Ensure(list);
    // Anchored to the control's bottom edge with the pivot at the list's own top, the list hangs
    // down from the control.
    listRect.SetAnchors(Vector2(0.0f), Vector2(1.0f, 0.0f));
    listRect.SetPivot(Vector2(0.5f, 1.0f));
    // Four rows of 96 make a list 384 high; longer lists scroll inside it.
    listRect.SetSizeDelta(Vector2(0.0f, 4.0f * kItem));
    Image& listCard = list.AddComponent<Image>();
    listCard.SetColor(Theme::kCardTop);
    listCard.SetCornerRadius(Theme::kSmallCorner);
    listCard.SetOutline(3.0f, Theme::kCardEdge);
    listCard.SetShadow(Theme::kShadow, Vector2(0.0f, -Theme::kShadowDrop), Theme::kShadowSoftness);
    platform::ScrollRect& scroll = list.AddComponent<platform::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& viewport = list.AddChild("Viewport");
    RectTransform& viewportRect = ScreenTemplates::Stretch(viewport);
    // Cuts off the rows that are scrolled out of the list's rectangle.
    viewport.AddComponent<platform::RectMask2D>();
    GameObject& rows = viewport.AddChild("Content");
    RectTransform& rowsRect = RectTransform::Ensure(rows);
    // The rows hang from the viewport's top edge with the pivot up there too, so added height
    // extends downwards and the first row stays in place.
    rowsRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f));
    rowsRect.SetPivot(Vector2(0.5f, 1.0f));
    rowsRect.SetSizeDelta(Vector2(0.0f, kItem));
    scroll.SetViewport(&viewportRect);
    scroll.SetContent(&rowsRect);
    GameObject& item = rows.AddChild("Item");
    RectTransform& itemRect = RectTransform::Ensure(item);
    itemRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f));
    itemRect.SetSizeDelta(Vector2(0.0f, kItem));
    // The item keeps its pivot in the middle, so its centre goes half a row, 48, below the top
    // edge.
    itemRect.SetAnchoredPosition(Vector2(0.0f, -0.5f * kItem));
    Image& row = item.AddComponent<Image>();
    // The row has no visible face of its own, but the picture stays because the toggle needs a
    // target graphic over the row's full size.
    row.SetColor(Color::Clear);
    platform::Toggle& choice = item.AddComponent<platform::Toggle>();
    choice.SetTargetGraphic(&row);
    GameObject& marker = item.AddChild("Item Checkmark");
    ScreenTemplates::Place(marker, Vector2(-180.0f, 0.0f), Vector2(24.0f, 24.0f));
    Image& dot = marker.AddComponent<Image>();
    dot.SetShape(platform::ImageShape::Ellipse);
    dot.SetColor(Theme::kAccentBottom);
    dot.SetRaycastTarget(false);
    choice.SetGraphic(&dot);
    platform::Text& itemLabel = ScreenTemplates::AddLabel(item, "Item Label", Vector2(10.0f, 0.0f),
                                                          Vector2(340.0f, kItem - 16.0f),
                                                          Theme::FontSize(Theme::TextRole::Label));
    // The pattern itself must not be seen; it is switched off when it is complete and then handed
    // to the dropdown.
    list.SetActive(false);
    dropdown.SetListTemplate(&listRect);
    dropdown.SetItemText(&itemLabel);
    // A light card like the menu's buttons.
    picture.SetColor(Theme::kCardTop);
    picture.SetGradientBottom(Theme::kCardBottom);
    picture.SetCornerRadius(Theme::kSmallCorner);
    picture.SetOutline(3.0f, Theme::kCardEdge);
    return dropdown;
}

Button& AddRowButton(GameObject& card, std::string name, const Vector2& position, const Vector2& size,
                     platform::Text*& label, Theme::ButtonKind kind = Theme::ButtonKind::Secondary) {
    return ScreenTemplates::AddButton(card, std::move(name), position, size, label, kind);
}

}  // namespace

// --- template ---

void SettingsUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    // Collects the pointers while the objects are made and goes to the component as a whole in the
    // last step.
    Layout l;
    // Takes the captions of buttons that have no text field in the Layout. Later buttons overwrite
    // it, so a caption must be dealt with right after its button is made.
    platform::Text* label = nullptr;

    // The screen covers the menu: a warm panel with the title on top.
    GameObject& backdrop = root.AddChild("Panel");
    ScreenTemplates::Stretch(backdrop);
    Image& panel = backdrop.AddComponent<Image>();
    panel.SetColor(Theme::kPanel);
    panel.SetGradientBottom(Theme::kPanelBottom);

    l.titleText = &ScreenTemplates::AddLabel(root, "titleText", Vector2(90.0f, 850.0f), Vector2(640.0f, 140.0f),
                                             Theme::FontSize(Theme::TextRole::Title));
    // The size overload of AddLabel gives the Label role, so the title's role is put on
    // afterwards.
    Theme::StyleText(*l.titleText, Theme::TextRole::Title);
    l.closeButton = &ScreenTemplates::AddButton(root, "Hide", Vector2(-380.0f, 850.0f), Vector2(240.0f, 120.0f), label,
                                                Theme::ButtonKind::Danger);
    // This caption has no Layout field; the LangText carries its key, and SetLangText reaches it
    // through LangText::RefreshAll.
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);

    // The list scrolls inside a masked viewport.
    GameObject& view = root.AddChild("settingScrollRect");
    RectTransform& viewRect = ScreenTemplates::Place(view, Vector2(0.0f, -70.0f), Vector2(1020.0f, 1700.0f));
    view.AddComponent<platform::RectMask2D>();
    Image& viewImage = view.AddComponent<Image>();
    // Invisible, but it gives the viewport a surface of its own, so a drag that starts between two
    // cards can still scroll the list.
    viewImage.SetColor(Color::Clear);
    l.settingScrollRect = &view.AddComponent<platform::ScrollRect>();
    l.settingScrollRect->SetHorizontal(false);
    l.settingScrollRect->SetViewport(&viewRect);

    // Set by hand and not derived from the cards, so a new card or line needs it raised. The
    // viewport shows 1700 of it, which leaves 960 to scroll.
    constexpr float kContentHeight = 2660.0f;
    GameObject& content = view.AddChild("Content");
    RectTransform& contentRect = RectTransform::Ensure(content);
    // With anchors and pivot at the top centre, position zero shows the start of the list.
    contentRect.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    contentRect.SetPivot(Vector2(0.5f, 1.0f));
    contentRect.SetSizeDelta(Vector2(1020.0f, kContentHeight));
    contentRect.SetAnchoredPosition(Vector2(0.0f));
    l.settingScrollRect->SetContent(&contentRect);
    RowBuilder rows(content, kContentHeight);

    // Who the player is.
    GameObject& profile = rows.Card("Profile", 3);
    l.guestIDText = &Caption(profile, "guestIDText", rows.Line(0), 880.0f);
    l.nameText = &Caption(profile, "nameText", rows.Line(1));
    l.nameText->SetFontSize(Theme::FontSize(Theme::TextRole::Heading));
    l.changeNameButton = &AddRowButton(profile, "ShowNameChangeWindow", Vector2(kControlX + 60.0f, rows.Line(1)),
                                       Vector2(300.0f, 100.0f), l.changeNameButtonText);
    // The group's row has an object of its own, so that Show can hide caption, name and button in
    // one step. Positions inside count from the row's centre, hence y = 0.
    l.groupChangePanel = &profile.AddChild("groupChangePanel");
    ScreenTemplates::Place(*l.groupChangePanel, Vector2(0.0f, rows.Line(2)), Vector2(kWidth, kRowHeight));
    l.groupIDText = &ScreenTemplates::AddLabel(*l.groupChangePanel, "groupIDText", Vector2(-380.0f, 0.0f),
                                               Vector2(160.0f, 90.0f), Theme::FontSize(Theme::TextRole::Caption));
    l.groupIDText->SetColor(Theme::kInkSoft);
    l.groupText = &ScreenTemplates::AddLabel(*l.groupChangePanel, "groupText", Vector2(-150.0f, 0.0f),
                                             Vector2(300.0f, 90.0f), Theme::FontSize(Theme::TextRole::Label));
    l.changeGroupButton = &AddRowButton(*l.groupChangePanel, "ShowGroupChangeWindow", Vector2(kControlX + 60.0f, 0.0f),
                                        Vector2(300.0f, 100.0f), l.changeGroupButtonText);

    // Sound.
    GameObject& sound = rows.Card("Sound", 2);
    l.bgmText = &Caption(sound, "bgmText", rows.Line(0));
    l.bgmSlider = &AddSlider(sound, "bgmSlider", rows.Line(0));
    l.sfxText = &Caption(sound, "sfxText", rows.Line(1));
    l.sfxSlider = &AddSlider(sound, "sfxSlider", rows.Line(1));

    // Language and country.
    GameObject& region = rows.Card("Region", 2);
    l.languageText = &Caption(region, "languageText", rows.Line(0));
    l.languageDropdown = &AddDropdown(region, "languageDropdown", rows.Line(0));
    l.countryText = &Caption(region, "countryText", rows.Line(1));
    l.countryDropdown = &AddDropdown(region, "countryDropdown", rows.Line(1));

    // Notifications and ads.
    GameObject& privacy = rows.Card("Switches", 2);
    l.notificationText = &Caption(privacy, "notificationText", rows.Line(0));
    Image* box = nullptr;
    l.notificationCheckMarkImage =
        &AddCheckBox(privacy, "notificationButton", Vector2(kControlX + 160.0f, rows.Line(0)), box);
    l.notificationCheckMarkImage->gameObject().SetName("notificationCheckMarkImage");
    // A plain button and not a toggle: the mark stands for the push subscription, and switching
    // that off asks the player first.
    l.notificationButton = &box->gameObject().AddComponent<Button>();
    l.notificationButton->SetTargetGraphic(box);
    l.personalAdsText = &Caption(privacy, "personalAdsText", rows.Line(1), 700.0f);
    l.personalAdsToggle = &AddToggle(privacy, "personalAdsToggle", Vector2(kControlX + 160.0f, rows.Line(1)));

    // The games service and the partner account.
    GameObject& accounts = rows.Card("Accounts", 4);
    l.gamesServiceTitleText = &Caption(accounts, "gamesServiceTitleText", rows.Line(0), 880.0f);
    Theme::StyleText(*l.gamesServiceTitleText, Theme::TextRole::Heading);
    l.gamesServiceHintText = &Caption(accounts, "gamesServiceHintText", rows.Line(1), 880.0f);
    l.gamesServiceHintText->SetColor(Theme::kInkSoft);
    l.gamesServiceHintText->SetFontSize(Theme::FontSize(Theme::TextRole::Caption));
    l.signInButton = &AddRowButton(accounts, "GPGSignIn", Vector2(-220.0f, rows.Line(2)), Vector2(420.0f, 104.0f),
                                   l.signInButtonText, Theme::ButtonKind::Primary);
    // AddButton puts the picture on the button's own object; SetGamesServiceSignInUI recolours it
    // for the signed-in and signed-out faces.
    l.signInButtonImage = l.signInButton->gameObject().GetComponent<Image>();
    l.Btn_LoginVelta = &AddRowButton(accounts, "Btn_LoginVelta", Vector2(220.0f, rows.Line(2)), Vector2(420.0f, 104.0f),
                                     label, Theme::ButtonKind::Accent);
    label->SetText("Velta+");  // the partner's name, the same in every language
    l.partnerIdText = &Caption(accounts, "partnerIdText", rows.Line(3), 880.0f);
    // The text comes from the account code, so markup in it is shown as it stands and not
    // interpreted.
    l.partnerIdText->SetRichText(false);

    // The redeem code.
    GameObject& redeem = rows.Card("Redeem", 2);
    l.redeemButton = &AddRowButton(redeem, "ShowRedeemCodePopUp", Vector2(0.0f, rows.Line(0)), Vector2(520.0f, 104.0f),
                                   l.redeemText, Theme::ButtonKind::Accent);
    l.redeemAgreementText = &ScreenTemplates::AddLabel(redeem, "redeemAgreementText", Vector2(0.0f, rows.Line(1)),
                                                       Vector2(880.0f, kRowHeight - 10.0f),
                                                       Theme::FontSize(Theme::TextRole::Caption));
    l.redeemAgreementText->SetColor(Theme::kInkSoft);

    // Pages outside the game.
    GameObject& links = rows.Card("Links", 3);
    l.privacyButton = &AddRowButton(links, "ShowPrivacyPolicy", Vector2(0.0f, rows.Line(0)), Vector2(640.0f, 100.0f),
                                    l.privacyPolicyText);
    l.creditsButton =
        &AddRowButton(links, "ShowCredits", Vector2(0.0f, rows.Line(1)), Vector2(640.0f, 100.0f), label);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_SETTINGS_CREDITS);
    l.contactButton =
        &AddRowButton(links, "ShowContactUS", Vector2(0.0f, rows.Line(2)), Vector2(640.0f, 100.0f), l.contactUsText);

    // Development builds: the hero's body without physics.
    GameObject& dev = rows.Card("KinematicRow", 1);
    platform::Text& kinematic = Caption(dev, "KinematicText", rows.Line(0), 700.0f);
    kinematic.gameObject().AddComponent<LangText>(LangID::LABEL_SETTINGS_KINEMATIC);
    l.kinematicToggle = &AddToggle(dev, "kinematicToggle", Vector2(kControlX + 160.0f, rows.Line(0)));
    // Start switches the row on in a development build. Its height counts in rows.used() either
    // way, so the version text below stays in one place.
    dev.SetActive(false);

    // used() ends with a gap of 28, so the text's centre lies 68 below the last card and its upper
    // edge 33 below it.
    l.versionNumberText = &ScreenTemplates::AddLabel(content, "versionNumberText",
                                                     Vector2(0.0f, 0.5f * kContentHeight - rows.used() - 40.0f),
                                                     Vector2(800.0f, 70.0f), Theme::FontSize(Theme::TextRole::Caption));
    l.versionNumberText->SetColor(Theme::kInkSoft);

    // Where the redeem-code window goes; the inbox's window replaces this one.
    GameObject& redeemWindow = root.AddChild("RedeemCodeUI");
    PlaceholderWindow(redeemWindow);
    // Stays hidden until ShowRedeemCodePopUp finds it by this name.
    redeemWindow.SetActive(false);

    // Comes last, when the Layout has been filled; a pointer set on `l` after this call would not
    // belong to what was handed over.
    root.AddComponent<SettingsUI>().SetLayout(l);
}

// The names \"Window\" and \"CloseButton\" are half of a contract: Awake looks up
// RedeemCodeUI/Window/CloseButton to make the button work. Renaming either one leaves a window
// that does not close.
void SettingsUI::PlaceholderWindow(GameObject& window) {
    ScreenTemplates::Stretch(window);
    GameObject& dimmer = window.AddChild("Dimmer");
    ScreenTemplates::Stretch(dimmer);
    Theme::StyleDimmer(dimmer.AddComponent<Image>());
    Image& card = ScreenTemplates::AddPanel(window, "Window", Vector2(0.0f), Vector2(860.0f, 600.0f));
    platform::Text& title = ScreenTemplates::AddLabel(card.gameObject(), "Title", Vector2(0.0f, 180.0f),
                                                      Vector2(760.0f, 110.0f), Theme::FontSize(Theme::TextRole::Heading));
    title.gameObject().AddComponent<LangText>(LangID::LABEL_SETTING_REDEEM_TITLE);
    platform::Text& line = ScreenTemplates::AddLabel(card.gameObject(), "Message", Vector2(0.0f, 20.0f),
                                                     Vector2(760.0f, 120.0f), Theme::FontSize(Theme::TextRole::Label));
    line.SetColor(Theme::kInkSoft);
    line.gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_COMING_SOON);
    platform::Text* label = nullptr;
    Button& close = ScreenTemplates::AddButton(card.gameObject(), "CloseButton", Vector2(0.0f, -190.0f),
                                               Vector2(360.0f, 120.0f), label, Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    close.gameObject().AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Close, true, false, false);
}

// A copied Layout still points into the object it was copied from, so the pointers are exchanged
// for the clone's counterparts. A new Layout pointer has to be added here too, or the clone's
// handlers would act on the template's control.
void SettingsUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    for (platform::Text** t :
         {&l.versionNumberText, &l.guestIDText, &l.nameText, &l.groupIDText, &l.groupText, &l.partnerIdText,
          &l.redeemText, &l.privacyPolicyText, &l.redeemAgreementText, &l.gamesServiceTitleText,
          &l.gamesServiceHintText, &l.titleText, &l.contactUsText, &l.countryText, &l.languageText, &l.bgmText,
          &l.sfxText, &l.changeNameButtonText, &l.changeGroupButtonText, &l.notificationText, &l.personalAdsText,
          &l.signInButtonText})
        map.RemapInPlace(*t);
    map.RemapInPlace(l.bgmSlider);
    map.RemapInPlace(l.sfxSlider);
    map.RemapInPlace(l.countryDropdown);
    map.RemapInPlace(l.languageDropdown);
    map.RemapInPlace(l.notificationCheckMarkImage);
    map.RemapInPlace(l.signInButtonImage);
    map.RemapInPlace(l.personalAdsToggle);
    map.RemapInPlace(l.kinematicToggle);
    map.RemapInPlace(l.settingScrollRect);
    map.RemapInPlace(l.groupChangePanel);
    for (Button** b : {&l.notificationButton, &l.Btn_LoginVelta, &l.signInButton, &l.changeNameButton,
                       &l.changeGroupButton, &l.redeemButton, &l.privacyButton, &l.creditsButton, &l.contactButton,
                       &l.closeButton})
        map.RemapInPlace(*b);
}

// --- life ---

void SettingsUI::Awake() {
    Layout& l = m_layout;
    // The listener is compiled into development builds alone; in others the row stays hidden and
    // the toggle has no handler.
    if constexpr (platform::Application::isDevelopmentBuild)
        if (l.kinematicToggle) l.kinematicToggle->onValueChanged().AddListener([this](bool on) { ToggleKinematic(on); });
    // The handlers the scene data binds on the phone.
    if (l.bgmSlider) l.bgmSlider->onValueChanged().AddListener([this](float) { ChangeVolumeBGM(); });
    if (l.sfxSlider) l.sfxSlider->onValueChanged().AddListener([this](float) { ChangeVolumeSFX(); });
    if (l.languageDropdown) l.languageDropdown->onValueChanged().AddListener([this](int) { ChangeLanguage(); });
    if (l.countryDropdown) l.countryDropdown->onValueChanged().AddListener([this](int) { ChangeCountry(); });
    // Binds a member function to a button and skips one that the Layout lacks, so a partly filled
    // Layout still works.
    auto click = [this](Button* button, void (SettingsUI::*handler)()) {
        if (button) button->onClick().AddListener([this, handler] { (this->*handler)(); });
    };
    click(l.changeNameButton, &SettingsUI::ShowNameChangeWindow);
    click(l.changeGroupButton, &SettingsUI::ShowGroupChangeWindow);
    click(l.redeemButton, &SettingsUI::ShowRedeemCodePopUp);
    click(l.privacyButton, &SettingsUI::ShowPrivacyPolicy);
    click(l.creditsButton, &SettingsUI::ShowCredits);
    click(l.contactButton, &SettingsUI::ShowContactUS);
    click(l.signInButton, &SettingsUI::GPGSignIn);
    click(l.closeButton, &SettingsUI::Hide);
    // Looked up by path, since the Layout has no field for it. A window without a button at this
    // path is left alone.
    if (platform::Transform* close = transform().Find("RedeemCodeUI/Window/CloseButton"))
        if (Button* button = close->gameObject().GetComponent<Button>())
            button->onClick().AddListener([this] {
                // Searched again at the click instead of being captured, because the window may
                // have been replaced since Awake.
                if (platform::Transform* window = transform().Find("RedeemCodeUI")) window->gameObject().SetActive(false);
            });
    if (l.Btn_LoginVelta)
        l.Btn_LoginVelta->onClick().AddListener([] {
            if (ISettingsAccount* account = ISettingsAccount::Current()) account->PartnerSignIn();
        });
}

void SettingsUI::Start() {
    Layout& l = m_layout;
    // AddToggle puts the toggle on the check box, so the toggle's parent is the whole card that
    // BuildTemplate switched off.
    if constexpr (platform::Application::isDevelopmentBuild)
        if (l.kinematicToggle)
            if (platform::Transform* row = l.kinematicToggle->transform().parent()) row->gameObject().SetActive(true);
    if (l.notificationButton) l.notificationButton->onClick().AddListener([this] { NotificationToggleListener(); });
    if (l.personalAdsToggle)
        l.personalAdsToggle->onValueChanged().AddListener([this](bool on) { PersonalAdsToggleListener(on); });
}

void SettingsUI::OnDestroy() {
    if (m_layout.kinematicToggle) m_layout.kinematicToggle->onValueChanged().RemoveAllListeners();
    // The callback holds a bare `this`, while the event belongs to ISettingsAccount and not to
    // this screen. Left subscribed, it would call into a destroyed screen.
    m_subscriptions.clear();
}

// The partner's sign-in state can change while the screen is open, so the button's visibility is
// compared in each update and written when it differs.
void SettingsUI::Update() {
    if (m_layout.Btn_LoginVelta) {
        const bool show = ShowsPartnerSignIn();
        if (m_layout.Btn_LoginVelta->gameObject().activeSelf() != show)
            m_layout.Btn_LoginVelta->gameObject().SetActive(show);
    }
}

// --- binding, show, hide ---

void SettingsUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    // Both managers hang on the one passed in: a null manager clears them too, and later calls
    // that test them do nothing.
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    // The lists need the managers stored above: country names go through Text, and the selected
    // entries come from the session. Filled earlier, the list would show bare keys and a default
    // choice.
    InitializeCountryDropdownData();
    InitializeLanguageDropdownData();
    if (m_layout.versionNumberText) m_layout.versionNumberText->SetText("version " + platform::Application::version());
    // Drops the subscription of an earlier call, so that calling this twice does not refresh the
    // button twice per event.
    m_subscriptions.clear();
    m_subscriptions.push_back(ISettingsAccount::ButtonFaceChanged.Subscribe([this] { SetGamesServiceSignInUI(); }));
}

void SettingsUI::Show() {
    platform::Input::SetMultiTouchEnabled(false);
    gameObject().SetActive(true);
    Layout& l = m_layout;
    PlayerSession* s = session();
    if (s) {
        const PlayerAccount& account = s->PlayerAccount();
        // Caption, name and change button of the group appear together, and just for accounts
        // whose block value is 0.
        if (l.groupChangePanel) l.groupChangePanel->SetActive(account.block == 0);
        InitializePlayerID();
        // The name is shown with its markup escaped, so a nickname such as one in tag brackets
        // appears as typed.
        if (l.nameText) l.nameText->SetText(platform::Text::Escape(account.nickname));
        if (l.groupText) l.groupText->SetText(platform::Text::Escape(account.group_name));
        if (l.groupIDText) l.groupIDText->SetText(Text(LangID::LABEL_SETTING_GROUP));
    }
    // The controls show the stored values without running their change handlers.
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr) {
        if (l.bgmSlider) l.bgmSlider->SetValueWithoutNotify(sound->bgmVolume());
        if (l.sfxSlider) l.sfxSlider->SetValueWithoutNotify(sound->sfxVolume());
    }
    // Filled again at each show, so that the selection follows the country the account holds now.
    InitializeCountryDropdownData();
    // An option list that an open dropdown left behind goes at once.
    for (platform::Dropdown* dropdown : {l.languageDropdown, l.countryDropdown}) {
        if (!dropdown) continue;
        for (int i = 0; i < dropdown->transform().childCount(); ++i) {
            platform::GameObject& child = dropdown->transform().GetChild(i)->gameObject();
            // The open list is told from the other children by its CanvasGroup. The hidden
            // \"Template\" child gets none in AddDropdown and so survives this loop.
            if (child.GetComponent<platform::CanvasGroup>()) {
                gameObject().scene()->DestroyImmediate(child);
                // Destroying the child shifts the remaining indices, so the loop ends here; one
                // list per dropdown is removed.
                break;
            }
        }
    }
    // The mark's active state is what shows on or off here, taken from the push service and not
    // from the session.
    if (l.notificationCheckMarkImage)
        l.notificationCheckMarkImage->gameObject().SetActive(platform::Services::push().IsSubscribed());
    if (l.personalAdsToggle && s) l.personalAdsToggle->SetIsOnWithoutNotify(s->PersonalConsentAccept());
    // 1 is the top of the list, so the screen opens at the profile however far it was scrolled
    // before.
    if (l.settingScrollRect) l.settingScrollRect->SetVerticalNormalizedPosition(1.0f);
    const bool partnerSignIn = ShowsPartnerSignIn();
    if (l.Btn_LoginVelta) l.Btn_LoginVelta->gameObject().SetActive(partnerSignIn);
    // Emptied first, because the login below delivers its text through a callback and an earlier
    // account's text should not stand meanwhile.
    if (l.partnerIdText) l.partnerIdText->SetText({});
    // No sign-in button to show means a partner account is known, so it is logged in for its
    // label. The callback holds a weak reference, since the answer may come after the screen is
    // gone.
    if (!partnerSignIn)
        if (ISettingsAccount* account = ISettingsAccount::Current())
            account->PartnerLoginToServer([self = platform::Weak<SettingsUI>(this)](const std::string& label) {
                if (SettingsUI* me = self.get())
                    if (me->m_layout.partnerIdText) me->m_layout.partnerIdText->SetText(label);
            });
    // Also brings the games-service button up to date, through SetGamesServiceSignInUI.
    SetLangText();
    CurrentScreen(kScreenName);
}

void SettingsUI::Hide() {
    Sound(Paths::SFX_UI_GENERAL_CLOSE);
    // The screen is already off when the two events are raised, so their listeners find it closed.
    gameObject().SetActive(false);
    Custom("se_Close");
    backButtonPressed.Raise();
    onSettingClosed.Raise();
    CurrentScreen("screen_mainMenu");
}

// --- texts ---

std::string SettingsUI::Text(std::string_view key) const {
    // Asks the game manager's language first, then the UI manager's. With neither set, the key
    // itself comes back, so a label shows its key and not an empty line.
    if (m_mainGameManager) return m_mainGameManager->language().GetText(key);
    if (m_uiManager) return m_uiManager->GetLanguage().GetText(key);
    return std::string(key);
}

// Rewrites the fixed captions in the current language. The guest ID and the group caption are not
// in this table; Show and ChangeLanguage set them separately.
void SettingsUI::SetLangText() {
    const Layout& l = m_layout;
    const std::pair<platform::Text*, std::string_view> labels[] = {
        {l.redeemText, LangID::LABEL_SETTING_REDEEM_BUTTON},
        {l.privacyPolicyText, LangID::LABEL_SETTINGS_PRIVACY},
        {l.redeemAgreementText, LangID::LABEL_SETTINGS_REDEEM_AGREEMENT},
        {l.gamesServiceTitleText, LangID::LABEL_SETTING_GOOGLE_ACCOUNT_TITLE},
        {l.gamesServiceHintText, LangID::LABEL_SETTING_GOOGLE_ACCOUNT_DESC_AOS},
        {l.titleText, LangID::LABEL_SETTINGS},
        {l.contactUsText, LangID::LABEL_SETTINGS_CONTACT_US},
        {l.countryText, LangID::LABEL_ANALYTICS_COUNTRY},
        {l.languageText, LangID::LABEL_SETTINGS_LANGUAGE},
        {l.bgmText, LangID::LABEL_SETTINGS_BGM},
        {l.sfxText, LangID::LABEL_SETTINGS_SFX},
        {l.changeNameButtonText, LangID::LABEL_GENERAL_CHANGE},
        {l.changeGroupButtonText, LangID::LABEL_GENERAL_CHANGE},
        {l.notificationText, LangID::LABEL_SETTING_NOTIF},
        {l.personalAdsText, LangID::LABEL_SETTING_PERSONALIZED_ADS},
    };
    for (const auto& [text, key] : labels)
        if (text) text->SetText(Text(key));
    // Covers the captions without a Layout field, such as those of the back and credits buttons.
    LangText::RefreshAll(gameObject());
    // The button's face contains translated text as well, so it has to be made anew after a
    // language change.
    SetGamesServiceSignInUI();
}

// An ID of 0 or below counts as a guest: 0 gives the ID caption followed by Guest, 57 gives the
// caption followed by 57.
void SettingsUI::InitializePlayerID() {
    PlayerSession* s = session();
    if (!s || !m_layout.guestIDText) return;
    const int id = s->PlayerAccount().guest_id;
    m_layout.guestIDText->SetText(id <= 0 ? Text(LangID::LABEL_SETTING_ID) + " Guest"
                                          : Text(LangID::LABEL_SETTING_ID) + " " + std::to_string(id));
}

// The group's name needs a session, the caption beside it does not, so the caption is still
// translated without one.
void SettingsUI::UpdateGroupDisplay() {
    PlayerSession* s = session();
    if (m_layout.groupText && s) m_layout.groupText->SetText(platform::Text::Escape(s->PlayerAccount().group_name));
    if (m_layout.groupIDText) m_layout.groupIDText->SetText(Text(LangID::LABEL_SETTING_GROUP));
}

// Gives the sign-in button its text and colours. The account object decides on the face when there
// is one; otherwise a signed-out face is made here.
void SettingsUI::SetGamesServiceSignInUI() {
    ISettingsAccount* account = ISettingsAccount::Current();
    ISettingsAccount::ButtonFace face;
    if (account) {
        face = account->GamesServiceButtonFace();
    } else {
        face.text = "<#6F350E>" + Text(LangID::LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_IN);
        // Refreshing the button without an account also signs the games service out, so the
        // service agrees with the signed-out face. This runs on a mere language change too.
        platform::Services::games().SignOut();
    }
    if (m_layout.signInButtonText) m_layout.signInButtonText->SetText(face.text);
    if (m_layout.signInButtonImage) {
        m_layout.signInButtonImage->SetColor(face.signedIn ? kSignedIn : kSignedOut);
        m_layout.signInButtonImage->SetGradientBottom(face.signedIn ? Theme::kCardEdge : Theme::kPrimaryBottom);
    }
    // Remembered for GPGSignIn, which passes on the face the player saw when pressing.
    m_signedInFace = face.signedIn;
}

// --- lists ---

void SettingsUI::InitializeCountryDropdownData() {
    platform::Dropdown* dropdown = m_layout.countryDropdown;
    if (!dropdown) return;
    // The list is filled on several occasions, so the old options go first. Options and
    // m_countries keep the same order, which lets ChangeCountry use the dropdown's value as an
    // index.
    dropdown->ClearOptions();
    const std::optional<CountryList> list = CountryList::Load("Countries");
    // A list that cannot be loaded gives an empty vector and so a dropdown without options.
    m_countries = list ? list->CountryDataList() : std::vector<CountryData>{};
    // The flags are read on the first call and kept, because the list is rebuilt at each show and
    // language change. The mark is set even when the pack yields no sprites, so loading is not
    // tried again.
    if (!m_flagsLoaded) {
        m_flags = platform::SpritePack::Load(kFlagPack).sprites();
        m_flagsLoaded = true;
    }
    for (const CountryData& country : m_countries) {
        platform::Dropdown::OptionData option{Text(country.Label()), nullptr};
        // A file name of kr asks for icon_flag_kr, and a sprite called Icon_Flag_KR matches
        // because case is ignored. A country without a sprite keeps the null picture.
        const std::string wanted = "icon_flag_" + country.FileName();
        for (const auto& sprite : m_flags)
            if (sprite && platform::SpritePack::EqualsIgnoreCase(sprite->name, wanted)) {
                option.image = sprite;
                break;
            }
        dropdown->AddOption(std::move(option));
    }
    PlayerSession* s = session();
    const std::string code = s ? s->PlayerAccount().country : std::string();
    int index = 0;
    for (std::size_t i = 0; i < m_countries.size(); ++i) {
        // An account without a country looks for Indonesia by name, one with a country compares
        // codes. If nothing matches, index stays 0 and the first entry is shown.
        const bool match = code.empty() ? m_countries[i].CountryName() == "Indonesia" : m_countries[i].CountryCode() == code;
        if (match) {
            index = static_cast<int>(i);
            break;
        }
    }
    // Silent, because a notification would run ChangeCountry, which saves the session and sends
    // the country to the server.
    dropdown->SetValueWithoutNotify(index);
    dropdown->RefreshShownValue();
}

void SettingsUI::InitializeLanguageDropdownData() {
    platform::Dropdown* dropdown = m_layout.languageDropdown;
    if (!dropdown) return;
    dropdown->ClearOptions();
    const std::optional<CountryList> list = CountryList::Load("Languages");
    m_languages = list ? list->CountryDataList() : std::vector<CountryData>{};
    // The names are shown as the list gives them and not through Text, so they read the same in
    // whichever language is set.
    for (const CountryData& language : m_languages) dropdown->AddOption({language.LanguageName(), nullptr});
    PlayerSession* s = session();
    int index = 0;
    // Without a session, or with a code that is not in the list, the first language is shown.
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (s && m_languages[i].LanguageCode() == s->LanguageCode()) {
            index = static_cast<int>(i);
            break;
        }
    // Silent, so that filling the list does not run ChangeLanguage as if the player had chosen.
    dropdown->SetValueWithoutNotify(index);
    dropdown->RefreshShownValue();
}

// --- handlers ---

PlayerSession* SettingsUI::session() const { return m_mainGameManager ? &m_mainGameManager->playerSession() : nullptr; }

void SettingsUI::Sound(std::string_view name) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void SettingsUI::PlayPop() { Sound(Paths::SFX_UI_GENERAL_POP_MENU); }

void SettingsUI::Save() {
    if (m_mainGameManager) m_mainGameManager->SaveSession();
}

// Runs for each value the slider reports. The sound manager gets the volume at once; the session
// gets it before Save, which would otherwise store the previous value.
void SettingsUI::ChangeVolumeBGM() {
    Sound(Paths::SFX_UI_SETTINGS_SLIDER);
    const float value = m_layout.bgmSlider ? m_layout.bgmSlider->value() : 0.0f;
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->SetBgmVolume(value);
    if (PlayerSession* s = session()) s->SetBGMVolume(value);
    Save();
    Custom("se_BGM");
}

// Works like ChangeVolumeBGM for the effects; the slider's sound is requested before the new
// volume is set.
void SettingsUI::ChangeVolumeSFX() {
    Sound(Paths::SFX_UI_SETTINGS_SLIDER);
    const float value = m_layout.sfxSlider ? m_layout.sfxSlider->value() : 0.0f;
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->SetSfxVolume(value);
    if (PlayerSession* s = session()) s->SetSFXVolume(value);
    Save();
    Custom("se_SFX");
}

void SettingsUI::ChangeLanguage() {
    PlayPop();
    const int index = m_layout.languageDropdown ? m_layout.languageDropdown->value() : -1;
    // -1 stands for a missing dropdown; an index beyond the loaded languages is turned away as
    // well, before anything is stored.
    if (index < 0 || index >= static_cast<int>(m_languages.size())) return;
    const std::string code = m_languages[static_cast<std::size_t>(index)].LanguageCode();
    PlayerSession* s = session();
    if (s) s->SetLanguageCode(code);
    const std::string_view table = LanguageTable(code);
    // The language has to change before SetLangText and the refreshes below, since they read their
    // texts from it. A code without a table leaves the current texts in place.
    if (!table.empty() && m_mainGameManager) m_mainGameManager->SetLanguage(code, table);
    Save();
    SetLangText();
    if (m_uiManager) {
        // The menu has captions of its own to rewrite, and there may be no menu yet.
        if (MainMenuUI* menu = m_uiManager->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU)) menu->SetLangText();
        // Every label of the interface, shown or not, takes the new table at once.
        LangText::RefreshAll(m_uiManager->GetTransform().gameObject());
    }
    // SetLangText leaves out the ID line and the group caption, so they are translated here.
    InitializePlayerID();
    UpdateGroupDisplay();
    // Country names are translated when the options are made, so the list must be built again for
    // the new language; the selection is found anew from the account.
    InitializeCountryDropdownData();
    if (m_layout.languageDropdown) m_layout.languageDropdown->Hide();
}

void SettingsUI::ChangeCountry() {
    PlayPop();
    const int index = m_layout.countryDropdown ? m_layout.countryDropdown->value() : -1;
    PlayerSession* s = session();
    if (!s || index < 0 || index >= static_cast<int>(m_countries.size())) return;
    // PlayerAccount() gives access to the session's own account, so this assignment changes what
    // Save writes.
    s->PlayerAccount().country = m_countries[static_cast<std::size_t>(index)].CountryCode();
    // Cleared before Save, so the stored session says the country is still to be sent, even if no
    // account object is there to send it.
    s->SetCountrySent(false);
    Save();
    if (ISettingsAccount* account = ISettingsAccount::Current()) account->SendCountryToServer();
}

// Finds the child by name at the moment of the call, so an editor attached later is found too. A
// missing child and a child without an IValueEditor both give nullptr, which the callers answer
// with a warning.
IValueEditor* SettingsUI::Editor(std::string_view name) const {
    platform::Transform* child = transform().Find(name);
    return child ? child->gameObject().GetComponent<IValueEditor>() : nullptr;
}

void SettingsUI::ShowNameChangeWindow() {
    PlayPop();
    IValueEditor* editor = Editor("NameChangeUI");
    PlayerSession* s = session();
    if (!editor || !s) {
        platform::Log::Warning("SettingsUI: no name editor");
        return;
    }
    editor->SetNameText(m_layout.nameText);
    // The editor receives the nickname as stored, not the escaped form that the label shows,
    // because this is the value to be edited.
    editor->SetName(s->PlayerAccount().nickname);
    // Editor has just found this child, so the repeated search needs no null check.
    transform().Find("NameChangeUI")->gameObject().SetActive(true);
}

void SettingsUI::ShowGroupChangeWindow() {
    PlayPop();
    IValueEditor* editor = Editor("GroupChangeUI");
    PlayerSession* s = session();
    if (!editor || !s) {
        platform::Log::Warning("SettingsUI: no group editor");
        return;
    }
    // Same steps as for the name, with the group's label and the stored group name; the window
    // opens after it has been filled.
    editor->SetNameText(m_layout.groupText);
    editor->SetName(s->PlayerAccount().group_name);
    transform().Find("GroupChangeUI")->gameObject().SetActive(true);
}

void SettingsUI::ShowRedeemCodePopUp() {
    PlayPop();
    // Opens whatever window carries this name at the moment, the placeholder or its replacement.
    if (platform::Transform* window = transform().Find("RedeemCodeUI")) window->gameObject().SetActive(true);
}

void SettingsUI::ShowPrivacyPolicy() {
    PlayPop();
    platform::Application::OpenURL(LegalSettings::Read().privacyUrl);
    Custom("se_EULA");
}

void SettingsUI::ShowCredits() {
    PlayPop();
    platform::Application::OpenURL(LegalSettings::Read().creditsUrl);
    Custom("se_Credits");
}

void SettingsUI::ShowContactUS() {
    PlayPop();
    Custom("se_Contact Us");
    platform::Application::OpenURL(LegalSettings::Read().contactUrl);
}

void SettingsUI::OpenLink(std::string_view link) {
    Sound(Paths::SFX_UI_GENERAL_POP);
    platform::Application::OpenURL(link);
}

// Switching on takes effect at once, while switching off opens a popup first. The mark is set by
// hand in both cases, since a plain button does not move it.
void SettingsUI::NotificationToggleListener() {
    PlayPop();
    platform::IPushNotifications& push = platform::Services::push();
    if (!push.IsSubscribed()) {
        push.Subscribe();
        if (m_layout.notificationCheckMarkImage) m_layout.notificationCheckMarkImage->gameObject().SetActive(true);
        return;
    }
    Popup* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    // Without a popup there is no way to ask, so the subscription and the mark stay as they are.
    if (!popup) return;
    // The popup keeps the callbacks and may answer after this screen was destroyed. Through the
    // weak reference the subscription still changes, and just the mark is skipped.
    platform::Weak<SettingsUI> self(this);
    auto mark = [self](bool shown) {
        if (SettingsUI* me = self.get())
            if (me->m_layout.notificationCheckMarkImage) me->m_layout.notificationCheckMarkImage->gameObject().SetActive(shown);
    };
    // Initialize can refuse, and the popup is then not shown. Yes unsubscribes and clears the
    // mark; No subscribes again and sets it, so the mark matches either answer.
    if (!popup->Initialize(Text(LangID::LABEL_SHOP_CONFIRMATION), Text(LangID::LABEL_SETTING_NOTIF_POPUP),
                           PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
                           LangID::LABEL_GENERAL_NO,
                           [mark] {
                               platform::Services::push().Unsubscribe();
                               mark(false);
                           },
                           [mark] {
                               platform::Services::push().Subscribe();
                               mark(true);
                           }))
        return;
    popup->Show();
}

void SettingsUI::PersonalAdsToggleListener(bool value) {
    PlayPop();
    // The session keeps the choice for the next Show, and the ad mediation is told of it directly.
    if (PlayerSession* s = session()) s->SetPersonalConsentAccept(value);
    platform::Services::adMediation().SetConsent(value);
}

// Outside development builds the body is empty; inside them the call needs a debug overlay to have
// an effect.
void SettingsUI::ToggleKinematic(bool value) {
    if constexpr (platform::Application::isDevelopmentBuild)
        if (IDebugOverlay* overlay = IDebugOverlay::Instance()) overlay->ToggleKinematic(value);
}

// Passes the face last drawn, so the account code acts on what the button said when it was
// pressed. Without an account the press does nothing.
void SettingsUI::GPGSignIn() {
    if (ISettingsAccount* account = ISettingsAccount::Current()) account->PressGamesServiceButton(m_signedInFace);
}

// The account object handles the failure itself; without one, signing the games service out is the
// fallback.
void SettingsUI::OnGamesServiceSignInOrLoadGameFailed() {
    if (ISettingsAccount* account = ISettingsAccount::Current())
        account->OnGamesServiceSignInOrLoadGameFailed();
    else
        platform::Services::games().SignOut();
}

// The account object answers when there is one. Otherwise the stored partner ID decides: an empty
// one or kNoPartnerUser means nobody is signed in, so the button shows. Update calls this
// constantly and Show uses it too, so it must stay cheap and change nothing.
bool SettingsUI::ShowsPartnerSignIn() {
    if (ISettingsAccount* account = ISettingsAccount::Current()) return account->ShowsPartnerSignIn();
    const std::string id = platform::Preferences::Instance().GetString("orvel_id");
    return id.empty() || id == kNoPartnerUser;
}

}  // namespace pimo
