#pragma once
// The big numbers counted down before the hero runs again ("Gameplay/CountDownUI"):
// in game time after a revive, in real time after a pause (the time scale is
// still 0 then). The caller awaits the routine and hides the screen after it.
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/math/Color.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Text;
}

class GameplayManager;

class CountDownUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CountDownUI)

    // One colour per number; the count starts at the number of colours.
    std::vector<platform::Color> countDownColors;
    platform::Text* countDownText = nullptr;

    void SetUIManager(IUIManager* uiManager) override;
    // Counts in game time.
    platform::Routine CountDown() { return Count(false); }
    // Counts in real time.
    platform::Routine CountDownPause() { return Count(true); }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine Count(bool realTime);
    void PlaySound(const char* name);

    GameplayManager* m_gameplayManager = nullptr;
};

}  // namespace pimo
