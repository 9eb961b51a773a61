/*
 * Builds and drives the prompt screen of the swipe tutorial. BuildTemplate lays out the arrow and
 * the label and keeps pointers to them, RemapReferences moves those pointers over to a copy, and
 * Show and ShowArrow then fill in the word and the direction.
 */
#include "run/TutorialUI.hpp"

#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Image;
using platform::Vector2;

void TutorialUI::Show() {
    gameObject().SetActive(true);
    // The text is fetched at each Show, so a changed language appears the next time the prompt
    // opens.
    if (swipeText && m_uiManager) swipeText->SetText(m_uiManager->GetLanguage().GetText(LangID::LABEL_GENERAL_SWIPE));
}

// The angle adds to the head's own 270 degrees: for an upward swipe 180 + 270 = 450, which is 90,
// and the right-pointing triangle points up.
void TutorialUI::ShowArrow(SwipeInput input) {
    if (!arrow) return;
    switch (input) {
        case SwipeInput::SWIPE_UP: arrow->SetLocalZRotation(180.0f); break;
        case SwipeInput::SWIPE_DOWN: arrow->SetLocalZRotation(0.0f); break;
        case SwipeInput::SWIPE_LEFT: arrow->SetLocalZRotation(270.0f); break;
        case SwipeInput::SWIPE_RIGHT: arrow->SetLocalZRotation(90.0f); break;
        case SwipeInput::NONE: break;
    }
}

// A copied screen needs pointers to its own children instead of the template's, so a child pointer
// added to this class needs a line here as well.
void TutorialUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(arrow);
    map.RemapInPlace(swipeText);
}

void TutorialUI::BuildTemplate(GameObject& root) {
    auto& screen = ScreenTemplates::BuildScreen<TutorialUI>(root);
    // The prompt takes no touches: the swipe is read from the whole screen.
    GameObject& arrowObject = root.AddChild("arrow");
    screen.arrow = &ScreenTemplates::Place(arrowObject, Vector2(0.0f, 120.0f), Vector2(300.0f, 300.0f));
    Image& disc = arrowObject.AddComponent<Image>();
    disc.SetShape(platform::ImageShape::Ellipse);
    disc.SetColor(Theme::kBadge);
    disc.SetOutline(Theme::kOutline * 1.6f, platform::Color::White);
    disc.SetRaycastTarget(false);
    // The head points down at 0 degrees: a right-pointing triangle turned a quarter.
    GameObject& head = arrowObject.AddChild("Head");
    ScreenTemplates::Place(head, Vector2(0.0f, -10.0f), Vector2(170.0f, 170.0f)).SetLocalZRotation(270.0f);
    Image& triangle = head.AddComponent<Image>();
    triangle.SetShape(platform::ImageShape::PlayTriangle);
    triangle.SetColor(Theme::kPrimaryTop);
    triangle.SetRaycastTarget(false);

    screen.swipeText = &ScreenTemplates::AddLabel(root, "swipeText", Vector2(0.0f, -110.0f), Vector2(700.0f, 130.0f),
                                                  Theme::FontSize(Theme::TextRole::Title));
    screen.swipeText->SetColor(Theme::kOnColour);
    screen.swipeText->SetShadow(Theme::kTextShade, Vector2(0.0f, -5.0f), 6.0f);
    screen.swipeText->SetRaycastTarget(false);
}

}  // namespace pimo
