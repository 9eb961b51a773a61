/*
 * Builds the tutorial overlay and offers the setters that change it for each step. BuildTemplate
 * creates the widget tree and stores pointers into it, and RemapReferences points a clone at its
 * own widgets. SetUIManager then derives the rectangles, the animator and the expression sprites
 * from those pointers, so it has to run before the overlay is used. After that a tutorial calls
 * Show, adjusts the overlay step by step, and calls Hide.
 */
#include "shell/TutorialDialogueScreen.hpp"

#include <string>

#include "core/Paths.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

void TutorialDialogueScreen::Hide() { gameObject().SetActive(false); }

// The dimmer keeps the offsets of the last step while hidden, so they are zeroed here. Call this
// before laying out a step, since calling it afterwards would wipe that step's dimmer offsets. The
// panel, texts and hand are not reset and keep their last state until the next layout.
void TutorialDialogueScreen::Show() {
    gameObject().SetActive(true);
    if (m_dimmerRect) {
        m_dimmerRect->SetOffsetMin(Vector2(0.0f));
        m_dimmerRect->SetOffsetMax(Vector2(0.0f));
    }
}

// The two rectangles and the animator are not in RemapReferences, so they have to be looked up
// after cloning, from the remapped widgets. A missing widget leaves its pointer null, which the
// users of these pointers test for.
void TutorialDialogueScreen::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_dimmerRect = dimmerRectButton ? dimmerRectButton->gameObject().GetComponent<RectTransform>() : nullptr;
    m_messageRect = messageRectButton ? messageRectButton->gameObject().GetComponent<RectTransform>() : nullptr;
    // The animator sits on a child of the hand, and BuildTemplate leaves the hand inactive, hence
    // the search through children with `true`.
    m_guideHandAnimator =
        guideHandRect ? guideHandRect->gameObject().GetComponentInChildren<platform::Animator>(true) : nullptr;
    LoadExpressionPackSprites();
}

// The view is copied into a string, so the caller's text only has to live for the duration of the
// call.
void TutorialDialogueScreen::SetMessageText(std::string_view text) {
    if (messageText) messageText->SetText(std::string(text));
}

// The enum value is the index into the sprites, so the order of the tagged sprites in the pack has
// to match TutorialExpression. With three sprites loaded, index 3 fails the range test and the
// earlier picture stays. The drawn mouth is adjusted separately and needs no sprites.
void TutorialDialogueScreen::SetMessageImage(TutorialExpression expression) {
    const auto index = static_cast<std::size_t>(expression);
    if (messageImage && index < m_sprites.size()) messageImage->SetSprite(m_sprites[index]);
    if (!m_mouth) return;
    // Without the cover the whole ellipse shows as an open mouth. The other expressions need it
    // back on, as a laugh may have come before.
    if (m_mouthCover) m_mouthCover->SetActive(expression != TutorialExpression::Laugh);
    switch (expression) {  // smile, laugh (open), smug (to one side), grin (wide)
        case TutorialExpression::Smile: m_mouth->SetSizeDelta(Vector2(80.0f, 44.0f)); m_mouth->SetAnchoredPosition(Vector2(0.0f, -36.0f)); break;
        case TutorialExpression::Laugh: m_mouth->SetSizeDelta(Vector2(64.0f, 52.0f)); m_mouth->SetAnchoredPosition(Vector2(0.0f, -44.0f)); break;
        case TutorialExpression::Smug: m_mouth->SetSizeDelta(Vector2(60.0f, 34.0f)); m_mouth->SetAnchoredPosition(Vector2(20.0f, -34.0f)); break;
        case TutorialExpression::Grin: m_mouth->SetSizeDelta(Vector2(110.0f, 60.0f)); m_mouth->SetAnchoredPosition(Vector2(0.0f, -38.0f)); break;
    }
}

void TutorialDialogueScreen::SetGuideHand(bool active, const Vector2& direction) {
    if (guideHandRect) guideHandRect->gameObject().SetActive(active);
    if (m_guideHandAnimator) {
        // These names have to match the floats that BuildTemplate adds to the controller. The
        // direction is passed on as given, without normalising, even when the hand is being
        // hidden.
        m_guideHandAnimator->SetFloat("BlendX", direction.x);
        m_guideHandAnimator->SetFloat("BlendY", direction.y);
    }
}

void TutorialDialogueScreen::LoadExpressionPackSprites() {
    // Cleared first, so that loading again does not append duplicates and shift the indices.
    m_sprites.clear();
    // The pack is local, but the stored shared pointers keep the chosen sprites alive after it is
    // gone.
    const platform::SpritePack pack = platform::SpritePack::Load(Paths::ExpressionPack);
    for (const auto& sprite : pack.sprites())
        if (sprite->name.find(kExpressionTag) != std::string::npos) m_sprites.push_back(sprite);
}

// Each widget pointer that BuildTemplate stores is listed here. A new one has to be added too, or
// a clone would keep pointing at the template's widget.
void TutorialDialogueScreen::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(dimmerRectButton);
    map.RemapInPlace(messageRectButton);
    map.RemapInPlace(messageImage);
    map.RemapInPlace(messageText);
    map.RemapInPlace(guideHandInstructionText);
    map.RemapInPlace(guideHandRect);
    map.RemapInPlace(m_mouth);
    map.RemapInPlace(m_mouthCover);
}

void TutorialDialogueScreen::BuildTemplate(GameObject& root) {
    auto& screen = ScreenTemplates::BuildScreen<TutorialDialogueScreen>(root);

    // The dimmer: a tap on it is a tap on the tutorial.
    GameObject& dimmer = root.AddChild("dimmerRectButton");
    ScreenTemplates::Stretch(dimmer);
    Image& shade = dimmer.AddComponent<Image>();
    Theme::StyleDimmer(shade);
    screen.dimmerRectButton = &dimmer.AddComponent<Button>();
    screen.dimmerRectButton->SetTargetGraphic(&shade);

    // The message panel: the hero's face at its left, the message beside it.
    GameObject& panel = root.AddChild("messageRectButton");
    // Starting values only: a step's layout replaces the panel's anchors, size, pivot and
    // position.
    ScreenTemplates::Place(panel, Vector2(0.0f, -560.0f), Vector2(940.0f, 300.0f));
    Image& card = panel.AddComponent<Image>();
    Theme::StylePanel(card);
    screen.messageRectButton = &panel.AddComponent<Button>();
    screen.messageRectButton->SetTargetGraphic(&card);

    GameObject& face = panel.AddChild("messageImage");
    RectTransform& faceRect = RectTransform::Ensure(face);
    // Fixed to the middle of the panel's left edge, so the face stays there when a step resizes
    // the panel. With a centred pivot it spans 30 to 230 units from that edge, clear of the
    // message, which starts at 260.
    faceRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    faceRect.SetSizeDelta(Vector2(200.0f, 200.0f));
    faceRect.SetAnchoredPosition(Vector2(130.0f, 20.0f));
    // The image holds the expression's picture; the pack has no drawn pictures,
    // so the face below is drawn from shapes, its mouth by the expression.
    screen.messageImage = &face.AddComponent<Image>();
    screen.messageImage->SetColor(Color::Clear);
    // Lets a tap on the face reach the panel's button behind it.
    screen.messageImage->SetRaycastTarget(false);
    GameObject& head = face.AddChild("Face");
    ScreenTemplates::Stretch(head);
    Image& disc = head.AddComponent<Image>();
    disc.SetShape(platform::ImageShape::Ellipse);
    disc.SetColor(Theme::kPrimaryTop);
    disc.SetOutline(Theme::kOutline * 1.6f, Color::White);
    disc.SetShadow(Theme::kShadow, Vector2(0.0f, -Theme::kShadowDrop), Theme::kShadowSoftness);
    disc.SetRaycastTarget(false);
    for (const float side : {-1.0f, 1.0f})
        Theme::AddIcon(head, "Eye", platform::ImageShape::Ellipse, Vector2(32.0f * side, 22.0f), 28.0f)
            .SetColor(Theme::kInk);
    GameObject& mouth = head.AddChild("Mouth");
    // This size and position last until the first SetMessageImage, which sets both for the
    // expression.
    screen.m_mouth = &ScreenTemplates::Place(mouth, Vector2(0.0f, -40.0f), Vector2(70.0f, 24.0f));
    Image& lips = mouth.AddComponent<Image>();
    lips.SetShape(platform::ImageShape::Ellipse);
    lips.SetColor(Theme::kInk);
    lips.SetRaycastTarget(false);
    // The face's colour over the mouth's upper part leaves a smiling crescent.
    GameObject& upper = mouth.AddChild("Upper");
    platform::RectTransform& upperRect = RectTransform::Ensure(upper);
    // Anchored in shares of the mouth, so the cover follows each expression's size. For the 110 x
    // 60 grin it is 132 wide and 48 high and starts 24 above the mouth's bottom, which leaves the
    // lower part visible.
    upperRect.SetAnchors(Vector2(-0.1f, 0.4f), Vector2(1.1f, 1.2f));
    upperRect.SetSizeDelta(Vector2(0.0f));
    Image& cover = upper.AddComponent<Image>();
    cover.SetShape(platform::ImageShape::Ellipse);
    cover.SetColor(Theme::kPrimaryTop);
    cover.SetRaycastTarget(false);
    screen.m_mouthCover = &upper;

    Text& message = ScreenTemplates::AddLabel(panel, "messageText", Vector2(0.0f), Vector2(0.0f), 44.0f);
    RectTransform& messageRect = RectTransform::Ensure(message.gameObject());
    // Stretched over the panel, so the message follows the size a step gives it. At 940 x 300 the
    // text gets 940 - 260 - 24 = 656 by 300 - 48 = 252 units.
    messageRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    messageRect.SetOffsetMin(Vector2(260.0f, Theme::kPadding));
    messageRect.SetOffsetMax(Vector2(-Theme::kPadding, -Theme::kPadding));
    screen.messageText = &message;

    // The guide hand: a gloved hand pointing at its target, its line of text above it.
    GameObject& hand = root.AddChild("guideHandRect");
    // At this size the hand reaches 80 above its centre, while the instruction's lower edge is at
    // 143 - 28 = 115, a gap of 35. The label's offset is fixed, so a step with a taller hand
    // narrows that gap.
    screen.guideHandRect = &ScreenTemplates::Place(hand, Vector2(0.0f), Vector2(160.0f, 160.0f));
    // The animator goes on this child, apart from the outer rectangle that the tutorial positions
    // and the instruction label beside it.
    GameObject& pointer = hand.AddChild("GuideHand");
    ScreenTemplates::Stretch(pointer);
    Image& finger = pointer.AddComponent<Image>();
    finger.SetShape(platform::ImageShape::Hand);
    finger.SetColor(Theme::IconColor(platform::ImageShape::Hand));
    finger.SetShadow(Theme::kShadow, Vector2(0.0f, -Theme::kShadowDrop), Theme::kShadowSoftness);
    finger.SetRaycastTarget(false);
    // The hand's animation points it along BlendX, BlendY.
    auto controller = std::make_shared<platform::RuntimeAnimatorController>("GuideHand");
    controller->AddFloat("BlendX");
    controller->AddFloat("BlendY");
    controller->AddLayer("Base").AddState("Point", 1.0f, true).Animate("Animation/UI/HandTap");  // taps, tilting
    pointer.AddComponent<platform::Animator>().SetRuntimeAnimatorController(std::move(controller));
    // The line stands above the hand, so neither covers what the hand points at.
    Text& instruction = ScreenTemplates::AddLabel(hand, "guideHandInstructionText", Vector2(0.0f, 143.0f),
                                                  Vector2(420.0f, 56.0f), 44.0f);
    // Dark on the light screens it points over, with a light edge that keeps it apart from them.
    instruction.SetColor(Theme::kPrimaryEdge);
    instruction.SetShadow(Color::White.WithAlpha(0.8f), Vector2(0.0f, -3.0f));
    screen.guideHandInstructionText = &instruction;
    // Stays hidden, together with its instruction, until SetGuideHand turns it on for a step.
    hand.SetActive(false);
}

}  // namespace pimo
