#pragma once
// The home scene behind the main menu as the start-up and the run controller see it.
#include <functional>

namespace pimo {

class IMainMenuScene {
public:
    virtual ~IMainMenuScene() = default;
    virtual void PrepareMainMenuScene() = 0;
    // Plays the opening sequence of the home scene.
    virtual void PlayOpeningAnimation() = 0;
    // The sequence's end: runs the finish action and cleans up after the opening.
    virtual void OpeningAnimationFinished() = 0;
    virtual void SetOpeningFinish(std::function<void()> onOpeningFinished) = 0;
};

}  // namespace pimo
