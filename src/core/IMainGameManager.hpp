#pragma once
// The main game manager as the rest of the game reaches it: the screen
// managers, the session, the language table, the interface sounds and, for
// the track, the content bundle manager, the music and the pre-run offer.
// Only the members called so far; the start-up's manager adds the rest of
// its services here. The track's members answer "none" until overridden.
#include <string_view>

namespace pimo {

class GameLanguage;
class GameplayManager;
class IAssetManager;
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
    // The content bundle manager; nullptr while there is none.
    virtual IAssetManager* assetManager() { return nullptr; }
    // Switches the music to `name`, fading over `fadeDuration` seconds.
    virtual void PlayBGM(std::string_view /*name*/, bool /*startFromBeginning*/, float /*fadeDuration*/) {}
    // Plays an interface sound effect by its key ("UI/general_pop_button").
    virtual void PlayUISound(std::string_view name) = 0;
    // Whether the pre-run power-up offer is open.
    virtual bool IsPrerunPowerUpActive() const { return false; }
    // The seasonal music flag.
    virtual bool xmas_bgm() const { return false; }
};

}  // namespace pimo
