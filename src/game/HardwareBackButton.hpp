#pragma once
// The device back key (Escape in the window): one press closes the topmost
// open screen or popup of a fixed priority list, or offers to quit on the main
// menu with nothing above it. While the game starts it only closes the name
// and group editors of the profile form; it does nothing while a blocking
// popup or a screen tutorial shows.
namespace pimo {

class IUIManager;

class HardwareBackButton {
public:
    // What the game manager tells of its state at the press.
    struct State {
        bool isInitializing = false;                // the start-up chain runs
        bool isInitializingGameComponents = false;  // screens and content are being loaded
        bool runGoingOn = false;                    // a run is in play
    };
    // Acts on one press, judged on the screens active now.
    static void Press(IUIManager& ui, const State& state);

private:
    static void CloseProfileEditors(IUIManager& ui);
    static bool Blocked(IUIManager& ui);
    static bool QuitOffered(IUIManager& ui, const State& state);
    static void WalkPriorityList(IUIManager& ui);
    // The settings screen's windows, innermost first, else the screen.
    static void CloseSettings(IUIManager& ui);
};

}  // namespace pimo
