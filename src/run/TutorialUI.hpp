#pragma once
// The first-run tutorial's prompt ("TutorialUI"): an arrow turned to the
// swipe it asks for and the word "Swipe!".
#include "hero/SwipeInput.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

class TutorialUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TutorialUI)

    // Shows the prompt with its text from the language table.
    void Show() override;
    // Turns the arrow: up 180, down 0, left 270, right 90 degrees; any other value leaves it.
    void ShowArrow(SwipeInput input);

    platform::RectTransform* arrow = nullptr;  // the arrow, pointing down at 0 degrees
    platform::Text* swipeText = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
    static void BuildTemplate(platform::GameObject& root);
};

}  // namespace pimo
