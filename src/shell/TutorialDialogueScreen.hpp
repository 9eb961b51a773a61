#pragma once
// The screen tutorials' shared overlay ("TutorialDialogueScreen"): a dimmer
// rectangle and a message panel (both buttons), the hero's face and the
// message, and a guide hand with a line of text. Its object is active exactly
// while a tutorial dialogue shows. The tutorials lay it out per step.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/TutorialExpression.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

class TutorialDialogueScreen final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(TutorialDialogueScreen)

    static constexpr std::string_view kExpressionTag = "tutorial";  // in the names of the faces of the pack

    void Hide() override;
    // Shows the overlay with the dimmer over the whole screen.
    void Show() override;
    // Once, when the screen manager creates it: takes the rectangles of the
    // two buttons, the hand's animator and the faces.
    void SetUIManager(IUIManager* uiManager) override;

    // Puts the text as it is into the message (no language lookup).
    void SetMessageText(std::string_view text);
    void SetMessageImage(TutorialExpression expression);
    // Shows or hides the hand; its animation gets the pointing direction.
    void SetGuideHand(bool active, const platform::Vector2& direction);
    // The pack's faces whose names contain "tutorial", in pack order.
    void LoadExpressionPackSprites();

    IUIManager* uiManager() const { return m_uiManager; }
    platform::RectTransform* DimmerRect() const { return m_dimmerRect; }
    platform::RectTransform* MessageRect() const { return m_messageRect; }
    platform::RectTransform* GuideHandRect() const { return guideHandRect; }
    platform::Text* GuideHandInstructionText() const { return guideHandInstructionText; }
    platform::Button* DimmerRectButton() const { return dimmerRectButton; }
    platform::Button* MessageRectButton() const { return messageRectButton; }
    platform::Animator* guideHandAnimator() const { return m_guideHandAnimator; }
    const std::vector<std::shared_ptr<const platform::Sprite>>& sprites() const { return m_sprites; }

    // Widgets of the template, in this screen's tree.
    platform::Button* dimmerRectButton = nullptr;
    platform::Button* messageRectButton = nullptr;
    platform::Image* messageImage = nullptr;
    platform::Text* messageText = nullptr;
    platform::Text* guideHandInstructionText = nullptr;
    platform::RectTransform* guideHandRect = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;

    // The template: dimmer, message panel with face and text, guide hand.
    static void BuildTemplate(platform::GameObject& root);

private:
    IUIManager* m_uiManager = nullptr;
    platform::Animator* m_guideHandAnimator = nullptr;
    platform::RectTransform* m_dimmerRect = nullptr;
    platform::RectTransform* m_messageRect = nullptr;
    platform::RectTransform* m_mouth = nullptr;  // drawn face's mouth, shaped by the expression
    platform::GameObject* m_mouthCover = nullptr;  // makes the mouth a smile; off for a laugh
    std::vector<std::shared_ptr<const platform::Sprite>> m_sprites;  // by TutorialExpression
};

}  // namespace pimo
