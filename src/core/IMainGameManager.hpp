#pragma once
// The main game manager as the rest of the game reaches it: the screen
// managers, the session, the language table and the interface sounds.
// Only the members the screen framework calls so far; the start-up's
// manager adds the rest of its services here.
#include <string_view>

namespace pimo {

class GameLanguage;
class GameplayManager;
class IUIManager;
class IUI3DManager;
class PlayerSession;

class IMainGameManager {
public:
    virtual ~IMainGameManager() = default;

    // The run controller; nullptr while there is none.
    virtual GameplayManager* gameplayManager() = 0;
    // The 2D and 3D screen managers; nullptr before they are created.
    virtual IUIManager* uiManager() = 0;
    virtual IUI3DManager* ui3DManager() = 0;
    virtual PlayerSession& playerSession() = 0;
    // The current language table.
    virtual const GameLanguage& language() const = 0;
    // Plays an interface sound effect by its key ("UI/general_pop_button").
    virtual void PlayUISound(std::string_view name) = 0;
};

}  // namespace pimo
