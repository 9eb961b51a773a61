#pragma once
// The run controller as the other subsystems see it: the screens, the track,
// the hero, the meta services and analytics. GameplayManager implements it.
#include <string_view>

#include "core/GameplaySetting.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IBossSystem;
class ICharacterControl;
class IEffectPoolManager;
class IGameplayUI;
class IMainGameManager;
class IMainMenuScene;
class ITreadmillManager;

class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;

    // Raised each time a run is marked running, after the play was counted and
    // saved (class-wide; the sender is the run controller).
    static inline platform::Event<IGameplayManager*> GameStarted;
    // Raised when the run stops at a crash (class-wide; the sender is the run controller).
    static inline platform::Event<IGameplayManager*> CharacterStopped;
    // A revive was accepted, before its count-down.
    static inline platform::Event<IGameplayManager*> CharacterRevived;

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

    // --- what the hero reports and asks during a run (neutral until the run controller fills them in) ---
    // The hero moved `distance` world units in this physics step.
    virtual void TravelDistance(float /*distance*/) {}
    virtual bool IsBikeActive() const { return false; }
    // A gameplay sound, once, not overridable.
    virtual void PlayGameplaySound(std::string_view /*name*/) {}
    // The boss fights; nullptr when there are none.
    virtual IBossSystem* bossSystem() const { return nullptr; }

    // --- what the pickups and powers report and ask ---
    // `total` coins were picked up.
    virtual void PickUpCoin(int /*total*/) {}
    virtual bool IsMagnetized() const { return isMagnet; }
    virtual void SetIsMagnetized(bool active) { isMagnet = active; }
    // A boss fight is on.
    virtual bool isBossSpawned() const { return false; }
    // The HUD ("Gameplay/GameplayUI"), or nullptr before the screens exist.
    virtual IGameplayUI* gameplayUI() const { return nullptr; }
    // The effect pools (smoke, explosions), or nullptr.
    virtual IEffectPoolManager* particlePool() const { return nullptr; }

    bool isRunning = false;            // the run is in play
    bool isInitializingWorld = false;  // the track director is being set up
    // The timed powers' flags, read and written by the powers, the HUD and the offers.
    bool isMagnet = false, isHelmet = false, isBike = false, isLu = false, isZeph = false, isNessa = false,
         isBru = false;
};

}  // namespace pimo
