/*
 * Builds the object trees of the mailbox and news screens in code: frame, scroll views, rows and
 * status panels. TopBand gives rows, pictures and bodies their place below a parent's top edge,
 * while HeaderCard and Body supply the tappable card and the hidden part beneath it. Heights come
 * from the constants in MailboxUI and NewsUI, so a row's closed height and the start of its body
 * move together. Objects are found later by name, which makes the name strings part of the
 * contract with the code that copies these templates.
 */
#include "inbox/MailboxTemplates.hpp"

#include "core/LangID.hpp"
#include "core/UISFXPlayer.hpp"
#include "inbox/MailboxUI.hpp"
#include "inbox/NewsUI.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Shortens the calls below, where position, size and text role vary but the colour is mostly the
// default ink.
platform::Text& Label(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                      Theme::TextRole role, const Color& color = Theme::kInk) {
    return ScreenTemplates::AddLabel(parent, std::move(name), position, size, role, color);
}

// A card the row's header is drawn on; a tap on it opens or closes the row.
platform::Button& HeaderCard(GameObject& row, std::string name, float height) {
    GameObject& header = row.AddChild(std::move(name));
    // Leaves a gap of 8 above and below the card: for a row 255 tall the card is 239 tall and ends
    // at 247.
    MailboxTemplates::TopBand(header, 8.0f, height - 16.0f, 10.0f);
    Theme::StylePanel(header.AddComponent<platform::Image>());
    // Returns the button rather than the object; callers reach the card through gameObject() to
    // hang their children on it.
    return header.AddComponent<platform::Button>();
}

// The part below the header that shows only while the row is open.
GameObject& Body(GameObject& row, std::string name, float top, float height) {
    // `top` is measured from the row's top edge, not from the header's, so callers pass the closed
    // height, less any gap they want to close.
    GameObject& body = row.AddChild(std::move(name));
    MailboxTemplates::TopBand(body, top, height, 30.0f);
    auto& image = body.AddComponent<platform::Image>();
    image.SetColor(Theme::kCardBottom);
    image.SetCornerRadius(Theme::kSmallCorner);
    // Starts closed, in step with the row's closed height; whoever opens the row has to show this
    // and make the row taller.
    body.SetActive(false);
    return body;
}

}  // namespace

// Pins both anchors to the parent's top edge, so the width follows the parent while the height
// stays fixed. Later changes to the parent's height leave the band where it is, which is why a
// header keeps its place when its row opens.
platform::RectTransform& MailboxTemplates::TopBand(GameObject& object, float top, float height, float inset) {
    platform::RectTransform& rect = ScreenTemplates::Stretch(object);
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    // With the pivot on the top edge a change of height moves the bottom edge alone, so a row or
    // container grows downwards.
    rect.SetPivot(Vector2(0.5f, 1.0f));
    // Across stretched anchors the x size is a difference from the parent's width: an inset of 10
    // gives -20, so a parent 960 wide holds a band 940 wide.
    rect.SetSizeDelta(Vector2(-2.0f * inset, height));
    // The y axis points up, so a distance below the top edge becomes negative.
    rect.SetAnchoredPosition(Vector2(0.0f, -top));
    return rect;
}

// Returns pointers into the tree it builds below `root`; the tree owns the objects, and the
// pointers hold only as long as it does.
MailboxTemplates::Frame MailboxTemplates::BuildFrame(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Theme::StyleDimmer(root.AddComponent<platform::Image>());
    Frame frame;
    GameObject& window = root.AddChild("Window");
    ScreenTemplates::Place(window, Vector2(0.0f, -30.0f), Vector2(1020.0f, 1760.0f));
    Theme::StylePanel(window.AddComponent<platform::Image>());
    frame.window = &window;

    // The title spans x -480 to 220 and the back button 235 to 485, so a wider title would run
    // under the button.
    frame.title = &ScreenTemplates::AddLabel(window, "titleText", Vector2(-130.0f, 790.0f), Vector2(700.0f, 110.0f),
                                             Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(*frame.title, Theme::TextRole::Title);
    platform::Text* closeLabel = nullptr;
    // AddButton hands the button's label back through `closeLabel`, which is why the pointer is
    // declared first and used just after.
    frame.close = &ScreenTemplates::AddButton(window, "CloseButton", Vector2(360.0f, 790.0f), Vector2(250.0f, 110.0f),
                                              closeLabel);
    Theme::StyleButton(*frame.close, Theme::ButtonKind::Danger);
    // The label gets its text from the language key through this component, so no text is set
    // here.
    closeLabel->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    frame.close->gameObject().AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Close, true, false, false);
    return frame;
}

// The viewport object carries the mask, the drag surface and the ScrollRect, and its child
// "Container" holds the rows. Both returned pointers belong to objects below `parent`.
MailboxTemplates::ScrollView MailboxTemplates::AddScrollView(GameObject& parent, std::string name,
                                                             const Vector2& position, const Vector2& size) {
    GameObject& viewport = parent.AddChild(name);
    platform::RectTransform& viewRect = ScreenTemplates::Place(viewport, position, size);
    viewport.AddComponent<platform::RectMask2D>();
    // A clear image takes the drags meant for the list.
    viewport.AddComponent<platform::Image>().SetColor(Color::Clear);
    GameObject& content = viewport.AddChild("Container");
    // The container starts with no height; the code that adds rows has to size it, or there is
    // nothing to scroll through.
    platform::RectTransform& contentRect = TopBand(content, 0.0f, 0.0f);
    content.AddComponent<platform::VerticalLayoutGroup>();
    auto& scroll = viewport.AddComponent<platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&viewRect);
    // The rows already span the viewport's width, so dragging is limited to the vertical.
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return {&scroll, &contentRect};
}

// A closed row is 345 tall and an open one 345 + 330 = 675. The body is laid out for the open
// height from the start and merely hidden.
GameObject& MailboxTemplates::BuildNewsRow(GameObject& parent) {
    GameObject& row = parent.AddChild("newsContent");
    TopBand(row, 0.0f, MailboxUI::collapsedHeightNews);
    // The picture is the row's header: a tap opens or closes the row.
    GameObject& picture = row.AddChild("NewsImage");
    // A gap of 10 on each side of the picture: it is 325 tall and ends at 335 in the closed row of
    // 345.
    TopBand(picture, 10.0f, MailboxUI::collapsedHeightNews - 20.0f, 10.0f);
    auto& image = picture.AddComponent<platform::Image>();
    image.SetCornerRadius(Theme::kCorner);
    image.SetOutline(Theme::kOutline, Theme::kCardEdge);
    picture.AddComponent<platform::Button>();
    // The band darkens nothing by itself but gives the white title a plain ground near the
    // picture's lower edge: 90 tall around y -110, it ends at -155, and the picture at -162.5.
    GameObject& band = picture.AddChild("TitleBand");
    ScreenTemplates::Place(band, Vector2(0.0f, -110.0f), Vector2(900.0f, 90.0f));
    band.AddComponent<platform::Image>().SetColor(Theme::kBadge);
    // The title hangs on the picture and not on the band, so a lookup by path goes through
    // "NewsImage" directly.
    platform::Text& title =
        Label(picture, "NewsText", Vector2(0.0f, -110.0f), Vector2(860.0f, 80.0f), Theme::TextRole::Heading, Color::White);
    title.SetRichText(true);

    // The body starts where the closed row ends, at 345, and is 330 - 10 = 320 tall, so it stops
    // at 665, 10 short of the open row's edge.
    GameObject& body = Body(row, "NewsBackground", MailboxUI::collapsedHeightNews, MailboxUI::expandedHeightDeltaNews - 10.0f);
    platform::Text& text = Label(body, "NewsContentText", Vector2(0.0f, 30.0f), Vector2(860.0f, 230.0f),
                                 Theme::TextRole::Label);
    // Long news shrinks to fit the fixed box, down to the given share of the label size.
    text.SetBestFit(Theme::FontSize(Theme::TextRole::Label) * Theme::kSmallestShare);
    // As a child of the text the link moves and hides with it. Its y of -140 counts from the
    // text's centre, which is 30 above the body's, so the link sits at -110 in the body.
    GameObject& link = text.gameObject().AddChild("NewsContentLinkButton");
    ScreenTemplates::Place(link, Vector2(0.0f, -140.0f), Vector2(860.0f, 60.0f));
    link.AddComponent<platform::Image>().SetColor(Theme::kInk.WithAlpha(0.75f));
    link.AddComponent<platform::Button>();
    Label(link, "NewsContentLinkText", Vector2(0.0f), Vector2(840.0f, 56.0f), Theme::TextRole::Caption);
    // Copies start switched off as well and have to be activated once they are filled.
    row.SetActive(false);
    return row;
}

// Differs from BuildNewsRow in two ways that matter to callers: the text lies straight on the
// content with no body panel behind it, and the item is returned active, with the text alone
// hidden.
GameObject& MailboxTemplates::BuildNewsItem(GameObject& parent) {
    GameObject& item = parent.AddChild("newsContent");
    TopBand(item, 0.0f, NewsUI::collapsedHeight);
    GameObject& content = item.AddChild("ContentContainer");
    ScreenTemplates::Stretch(content);
    // The picture is the item's header: a tap opens or closes the item.
    GameObject& picture = content.AddChild("NewsImage");
    TopBand(picture, 10.0f, NewsUI::collapsedHeight - 20.0f, 10.0f);
    auto& image = picture.AddComponent<platform::Image>();
    image.SetCornerRadius(Theme::kCorner);
    image.SetOutline(Theme::kOutline, Theme::kCardEdge);
    picture.AddComponent<platform::Button>();
    GameObject& band = picture.AddChild("TitleBand");
    ScreenTemplates::Place(band, Vector2(0.0f, -100.0f), Vector2(900.0f, 90.0f));
    band.AddComponent<platform::Image>().SetColor(Theme::kBadge);
    Label(picture, "NewsText", Vector2(0.0f, -100.0f), Vector2(860.0f, 80.0f), Theme::TextRole::Heading, Color::White)
        .SetRichText(true);

    // Shown only while the item is open, in the room opening adds below the picture.
    platform::Text& text = Label(content, "NewsContentText", Vector2(0.0f), Vector2(0.0f), Theme::TextRole::Label);
    // The text begins at the closed height and leaves the last 90 units of the opened room for the
    // link.
    TopBand(text.gameObject(), NewsUI::collapsedHeight, NewsUI::expandedHeightDelta - 90.0f, 50.0f);
    text.SetBestFit(Theme::FontSize(Theme::TextRole::Label) * Theme::kSmallestShare);
    GameObject& link = text.gameObject().AddChild("NewsContentLinkButton");
    // Half the text's height down is its bottom edge; 35 more is the link's centre. With a height
    // of 60 the link covers 5 to 65 below the text, inside the 90 kept free.
    ScreenTemplates::Place(link, Vector2(0.0f, -(NewsUI::expandedHeightDelta - 90.0f) / 2.0f - 35.0f),
                           Vector2(860.0f, 60.0f));
    link.AddComponent<platform::Image>().SetColor(Theme::kInk.WithAlpha(0.75f));
    link.AddComponent<platform::Button>();
    Label(link, "NewsContentLinkText", Vector2(0.0f), Vector2(840.0f, 56.0f), Theme::TextRole::Caption).SetRichText(true);
    GameObject& textObject = text.gameObject();
    // Hiding the text hides the link too, as the link is its child.
    textObject.SetActive(false);
    return item;
}

// `text` is an output: it is pointed at the new label before the function returns, whatever it
// held before. The panel starts hidden, so the screen decides which status shows.
GameObject& MailboxTemplates::AddStatusPanel(GameObject& parent, std::string name, platform::Text*& text,
                                             std::string textName) {
    GameObject& panel = parent.AddChild(std::move(name));
    ScreenTemplates::Place(panel, Vector2(0.0f, -40.0f), Vector2(820.0f, 320.0f));
    Theme::StylePanel(panel.AddComponent<platform::Image>());
    text = &ScreenTemplates::AddLabel(panel, std::move(textName), Vector2(0.0f), Vector2(760.0f, 260.0f),
                                      Theme::FontSize(Theme::TextRole::Heading));
    Theme::StyleText(*text, Theme::TextRole::Heading, Theme::kInkSoft);
    panel.SetActive(false);
    return panel;
}

// The card holds three columns: the picture on the left, title and subtitle in the middle, the
// collect button with the expiry line beneath it on the right.
GameObject& MailboxTemplates::BuildMessageRow(GameObject& parent) {
    GameObject& row = parent.AddChild("messagesContent");
    TopBand(row, 0.0f, MailboxUI::collapsedHeightMessages);
    platform::Button& header = HeaderCard(row, "MessagesContentPanel", MailboxUI::collapsedHeightMessages);
    GameObject& card = header.gameObject();
    GameObject& picture = card.AddChild("MessagesImage");
    ScreenTemplates::Place(picture, Vector2(-340.0f, 0.0f), Vector2(160.0f, 160.0f));
    auto& image = picture.AddComponent<platform::Image>();
    image.SetShape(platform::ImageShape::Envelope);
    image.SetColor(Theme::kEnvelope);
    image.SetOutline(Theme::kOutline, Theme::kCardEdge);
    // The separator stands off the picture's right edge by its x.
    GameObject& separator = picture.AddChild("Separator");
    platform::RectTransform& line = ScreenTemplates::Place(separator, Vector2(25.0f, 0.0f), Vector2(6.0f, 170.0f));
    // Place has set the position against its own anchors. Moving the anchors to the picture's
    // right edge changes what x is measured from, so the position is set once more afterwards.
    line.SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
    line.SetAnchoredPosition(Vector2(25.0f, 0.0f));
    separator.AddComponent<platform::Image>().SetColor(Theme::kCardEdge);
    platform::Text& title = Label(card, "MessagesTitle", Vector2(-40.0f, 45.0f), Vector2(420.0f, 70.0f),
                                  Theme::TextRole::Heading);
    // The subtitle is a child of the title, so its y counts from there: 45 - 75 = -30 in the card.
    // Hiding or moving the title takes it along.
    Label(title.gameObject(), "MessagesSubTitle", Vector2(0.0f, -75.0f), Vector2(420.0f, 70.0f),
          Theme::TextRole::Caption, Theme::kInkSoft);
    platform::Text* collectText = nullptr;
    // The button covers y -22 to 78 and the expiry line below it -89 to -35, so both fit the card
    // at once.
    platform::Button& collect = ScreenTemplates::AddButton(card, "MessagesCollectButton", Vector2(330.0f, 28.0f),
                                                           Vector2(230.0f, 100.0f), collectText, Theme::ButtonKind::Accent);
    // Row code finds the label by this name, so it replaces the one AddButton gave it.
    collectText->gameObject().SetName("MessagesCollectText");
    (void)collect;
    GameObject& expired = card.AddChild("MessagesExpiredPanel");
    ScreenTemplates::Place(expired, Vector2(330.0f, -62.0f), Vector2(250.0f, 54.0f));
    Label(expired, "MessagesExpiredText", Vector2(0.0f), Vector2(250.0f, 54.0f), Theme::TextRole::Caption,
          Theme::kDangerEdge);

    // Taking 8 off the closed height lets the body begin at 247, exactly where the header card
    // ends. It is 190 tall and stops at 437, within the open height of 455.
    GameObject& body = Body(row, "MessagesBackgroundPanel", MailboxUI::collapsedHeightMessages - 8.0f,
                            MailboxUI::expandedHeightDeltaMessages - 10.0f);
    Label(body, "MessagesContentText", Vector2(0.0f), Vector2(860.0f, 170.0f), Theme::TextRole::Label);
    row.SetActive(false);
    return row;
}

GameObject& MailboxTemplates::BuildLoadMoreRow(GameObject& parent) {
    GameObject& row = parent.AddChild("messagesLoadMoreContent");
    // Takes the height of a closed message row, so it fills one ordinary slot in the list.
    TopBand(row, 0.0f, MailboxUI::collapsedHeightMessages);
    platform::Text* label = nullptr;
    platform::Button& button = ScreenTemplates::AddButton(row, "MessagesLoadMoreButton", Vector2(0.0f),
                                                          Vector2(560.0f, 130.0f), label);
    label->gameObject().SetName("MessagesLoadMoreText");
    (void)button;
    row.SetActive(false);
    return row;
}

// Uses the same names as the message row for card, title, subtitle, body and text, so a lookup has
// to start from the right row. The read button takes the collect button's column, centred because
// there is no expiry line.
GameObject& MailboxTemplates::BuildBlockedPanel(GameObject& parent) {
    GameObject& row = parent.AddChild("messagesBlockContent");
    TopBand(row, 0.0f, MailboxUI::collapsedHeightMessages);
    platform::Button& header = HeaderCard(row, "MessagesContentPanel", MailboxUI::collapsedHeightMessages);
    GameObject& card = header.gameObject();
    platform::Image& mark = Theme::AddIcon(card, "MessagesImage", platform::ImageShape::Envelope,
                                           Vector2(-340.0f, 0.0f), 150.0f);
    mark.SetColor(Theme::kDangerTop);
    platform::Text& title = Label(card, "MessagesTitle", Vector2(-40.0f, 45.0f), Vector2(420.0f, 70.0f),
                                  Theme::TextRole::Heading, Theme::kDangerEdge);
    Label(title.gameObject(), "MessagesSubTitle", Vector2(0.0f, -75.0f), Vector2(420.0f, 70.0f),
          Theme::TextRole::Caption, Theme::kInkSoft);
    platform::Text* readText = nullptr;
    ScreenTemplates::AddButton(card, "MessagesReadButton", Vector2(330.0f, 0.0f), Vector2(230.0f, 100.0f), readText);
    readText->gameObject().SetName("MessagesReadText");

    GameObject& body = Body(row, "MessagesBackgroundPanel", MailboxUI::collapsedHeightMessages - 8.0f,
                            MailboxUI::expandedHeightDeltaMessages - 10.0f);
    // Narrower than a message's text and shifted left: it ends at x 180, and the info button
    // begins at 185.
    Label(body, "MessagesContentText", Vector2(-120.0f, 0.0f), Vector2(600.0f, 170.0f), Theme::TextRole::Caption);
    platform::Text* infoText = nullptr;
    platform::Button& info = ScreenTemplates::AddButton(body, "MessagesInfoButton", Vector2(300.0f, 0.0f),
                                                        Vector2(230.0f, 100.0f), infoText, Theme::ButtonKind::Accent);
    infoText->gameObject().SetName("MessagesInfoText");
    // Hidden apart from the body, so opening the panel does not bring the button up; it has to be
    // activated itself.
    info.gameObject().SetActive(false);
    row.SetActive(false);
    return row;
}

}  // namespace pimo
