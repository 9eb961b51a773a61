#include "shell/ScreenTemplates.hpp"

#include <utility>

#include "platform/animation/Animator.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

RectTransform& ScreenTemplates::Stretch(GameObject& object) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

RectTransform& ScreenTemplates::Place(GameObject& object, const Vector2& position, const Vector2& size) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& ScreenTemplates::AddLabel(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                float fontSize) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, size);
    Text& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Color::FromBytes(27, 76, 122));
    // Labels never take touches: a tap on a button's label is the button's.
    text.SetRaycastTarget(false);
    return text;
}

Button& ScreenTemplates::AddButton(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                   Text*& label) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, size);
    Image& picture = object.AddComponent<Image>();
    picture.SetColor(Color::FromBytes(255, 196, 0));
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&picture);
    label = &AddLabel(object, "Text", Vector2(0.0f), size, 44.0f);
    return button;
}

Popup::Layout ScreenTemplates::BuildPopupLayout(GameObject& root, bool collectAll) {
    Stretch(root);
    Popup::Layout layout;

    // The dimmed background covers the screen and answers taps beside the window.
    GameObject& dimmer = root.AddChild("Dimmer");
    Stretch(dimmer);
    Image& shade = dimmer.AddComponent<Image>();
    shade.SetColor(Color::Black.WithAlpha(0.6f));
    layout.dimmerButton = &dimmer.AddComponent<Button>();
    layout.dimmerButton->SetTargetGraphic(&shade);

    GameObject& window = root.AddChild("Window");
    Place(window, Vector2(0.0f), Vector2(840.0f, 720.0f));
    window.AddComponent<Image>().SetColor(Color::White);

    GameObject& face = window.AddChild("Expression");
    Place(face, Vector2(0.0f, 360.0f), Vector2(280.0f, 280.0f));
    layout.messageImage = &face.AddComponent<Image>();
    layout.messageImage->SetRaycastTarget(false);
    layout.animator = &face.AddComponent<platform::Animator>();

    layout.titleText = &AddLabel(window, "Title", Vector2(0.0f, 160.0f), Vector2(760.0f, 100.0f), 56.0f);
    layout.messageText = &AddLabel(window, "Message", Vector2(0.0f, 0.0f), Vector2(760.0f, 220.0f), 40.0f);
    if (collectAll)
        layout.collectAllNumberText =
            &AddLabel(window, "CollectAllNumber", Vector2(0.0f, -110.0f), Vector2(760.0f, 60.0f), 40.0f);

    Button& positive = AddButton(window, "PositiveButton", Vector2(200.0f, -250.0f), Vector2(320.0f, 120.0f),
                                 layout.positiveButtonText);
    layout.positiveButton = &positive;
    layout.positiveButtonObject = &positive.gameObject();
    Button& negative = AddButton(window, "NegativeButton", Vector2(-200.0f, -250.0f), Vector2(320.0f, 120.0f),
                                 layout.negativeButtonText);
    layout.negativeButton = &negative;
    layout.negativeButtonObject = &negative.gameObject();
    return layout;
}

}  // namespace pimo
