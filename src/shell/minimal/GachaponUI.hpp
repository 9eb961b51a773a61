#pragma once
// The gacha screen ("LootBox/GachaponUI"); for now it only shows, and hides
// back to the main menu. Its machines' close-up is still to come, so the zoom
// back button stays absent and the controls are never hidden.
#include "platform/scene/GameObject.hpp"
#include "shell/IDeepLinkScreens.hpp"
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class GachaponUI final : public MenuScreenUI, public IGachaMachines {
public:
    PIMO_COMPONENT(GachaponUI)

    // The zoom back button of a machine close-up; nullptr while there is none.
    platform::GameObject* BackButtonZoom = nullptr;
    // The controls are hidden for a machine close-up.
    bool disableGachaUI = false;
    // Leaves the machine close-up.
    void BackButtonZoomFunction() {
        if (BackButtonZoom) BackButtonZoom->SetActive(false);
        disableGachaUI = false;
    }
    // The machine in front: 0 the coin machine (left), 1 the premium one (right);
    // the buttons move it only while the machines may be swiped.
    int currentMachine = 0;
    bool canSwipe = true;
    void OnLeftButtonClicked() override {
        if (canSwipe) currentMachine = 0;
    }
    void OnRightButtonClicked() override {
        if (canSwipe) currentMachine = 1;
    }
    // Removes the listeners the screen added to class-wide events (none yet).
    void ResetEventHandler() {}
};

}  // namespace pimo
