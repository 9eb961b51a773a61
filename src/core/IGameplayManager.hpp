#pragma once
// The run controller as the other subsystems see it: the screens, the track,
// the hero, the meta services and analytics. GameplayManager implements it.
#include <string_view>

#include "core/GameplaySetting.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class ICharacterControl;
class IMainGameManager;
class IMainMenuScene;
class ITreadmillManager;

class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;

    // Raised each time a run is marked running, after the play was counted and
    // saved (class-wide; the sender is the run controller).
    static inline platform::Event<IGameplayManager*> GameStarted;

    // Start-up: pools, track director, the home scene's idle track.
    virtual platform::Routine PrepareGameAssets() = 0;
    // Starts a run from the home state; `stage` is not read.
    virtual void StartGame(std::string_view stage) = 0;
    virtual IMainGameManager* mainGameManager() const = 0;
    virtual void SetMainGameManager(IMainGameManager* mgm) = 0;
    virtual void SetGameSetting(const GameplaySetting& setting) = 0;
    // The score multiplier.
    virtual int Multiplier() const = 0;
    // Start-up: binds the home scene once every screen exists.
    virtual void InitiateVariables() = 0;
    virtual ICharacterControl* characterControl() const = 0;
    virtual const GameplaySetting& gameplaySetting() const = 0;
    virtual ITreadmillManager* treadmillManager() const = 0;
    virtual IMainMenuScene* mainMenuScene() const = 0;

    bool isRunning = false;            // the run is in play
    bool isInitializingWorld = false;  // the track director is being set up
};

}  // namespace pimo
