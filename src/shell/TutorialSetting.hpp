#pragma once
// One step of a screen tutorial: the message and face, the guide hand and the
// placement of the message panel and of the dimmer's hole. Vectors are in the
// units of the screen layout; anchors are fractions of the parent rectangle.
#include <string>

#include "platform/math/MathTypes.hpp"
#include "shell/TutorialExpression.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

struct TutorialSetting {
    std::string dialogueText = "Tutorial";  // label key of the message
    TutorialExpression dialogueExpression = TutorialExpression::Smile;
    platform::GameObject* tutorialObject = nullptr;  // what the step is about; not read
    bool showGuideHand = false;
    std::string guideHandInstruction;  // label key of the text under the hand
    platform::Vector2 guideHandSize{0.0f};
    platform::Vector2 guideHandTopRightAnchor{0.5f};
    platform::Vector2 guideHandBottomLeftAnchor{0.5f};
    platform::Vector2 guideHandPosition{0.0f};
    platform::Vector2 guideHandDirection{0.0f};  // fed to the hand's animation
    platform::Vector2 dialoguePanelTopRightAnchor{0.5f};
    platform::Vector2 dialoguePanelBottomLeftAnchor{0.5f};
    platform::Vector2 dialoguePanelPivot{0.5f};
    platform::Vector2 dialoguePanelSize{600.0f, 200.0f};
    platform::Vector2 dialoguePanelPosition{0.0f};
    platform::Vector2 dimmerTopRightOffset{0.0f};    // from the screen's upper right corner
    platform::Vector2 dimmerBottomLeftOffset{0.0f};  // from the screen's lower left corner
};

}  // namespace pimo
