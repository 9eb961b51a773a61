#pragma once
// The first-run tutorial's title banner ("TutorialUITitle"). Showing it
// reports the tutorial's beginning; its banner shows exactly while the run
// is in play.
#include "platform/scene/Component.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Text;
}

class TutorialUITitle final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TutorialUITitle)

    void Show() override;
    void Update() override;

    platform::GameObject* group = nullptr;  // the banner, switched off by the screen manager at creation
    platform::Text* titleText = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
    static void BuildTemplate(platform::GameObject& root);
};

}  // namespace pimo
