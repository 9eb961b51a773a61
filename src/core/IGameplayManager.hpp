#pragma once
// The run controller as the other subsystems see it: the screens, the track,
// the hero, the meta services and analytics. GameplayManager implements it.
// Every member has a neutral default, so stand-ins in tests implement only
// what the code under test asks of them.
#include <string>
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
struct SuperCarData;
struct SuperCarVehicle;

class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;

    // Raised each time a run is marked running, after the play was counted and
    // saved (class-wide; the sender is the run controller).
    static inline platform::Event<IGameplayManager*> GameStarted;
    // An unprotected crash or a give-up stopped the run.
    static inline platform::Event<IGameplayManager*> CharacterStopped;
    // A revive was accepted, before its count-down.
    static inline platform::Event<IGameplayManager*> CharacterRevived;
    // The result screen was filled and the high score checked.
    static inline platform::Event<IGameplayManager*> GameEnded;
    // The bike power was refilled; it is about to end.
    static inline platform::Event<IGameplayManager*> continuePowerUp;
    static inline platform::Event<IGameplayManager*> blinkBlinkFaster;

    // Start-up: pools, track director, the home scene's idle track.
    virtual platform::Routine PrepareGameAssets();
    // Starts a run from the home state; `stage` is not read.
    virtual void StartGame(std::string_view /*stage*/) {}
    // Starts a run with a super car ride into the area `data` names; the ride
    // is `vehicle`'s. Both are copied.
    virtual void StartGameWCar(const SuperCarData& /*data*/, const SuperCarVehicle& /*vehicle*/) {}
    virtual IMainGameManager* mainGameManager() const { return nullptr; }
    virtual void SetMainGameManager(IMainGameManager* /*mgm*/) {}
    virtual void SetGameSetting(const GameplaySetting& /*setting*/) {}
    // The score multiplier.
    virtual int Multiplier() const { return 1; }
    // Start-up: binds the home scene once every screen exists.
    virtual void InitiateVariables() {}
    virtual ICharacterControl* characterControl() const { return nullptr; }
    // A new asset's tuning unless the run controller holds its own.
    virtual const GameplaySetting& gameplaySetting() const;
    virtual ITreadmillManager* treadmillManager() const { return nullptr; }
    virtual IMainMenuScene* mainMenuScene() const { return nullptr; }

    // The run: stop after a crash, the revive offer after the death
    // animation, a new run from the result screen, a give-up from the pause.
    virtual void StopCharacter() {}
    virtual void OnCrash() {}
    virtual void ShowReviveDialog() {}
    virtual void RestartGame() {}
    virtual void GiveUpGame() {}
    virtual void QuitToMainMenu() {}
    virtual void PauseGame() {}
    virtual void UnpauseGame() {}
    // The hero moved `distance` along the path: score and distance.
    virtual void TravelDistance(float /*distance*/) {}
    virtual void PickUpCoin(int /*total*/) {}
    // A one-shot or looped gameplay sound; its channel, -1 when none was free.
    virtual int PlayGameplaySound(std::string_view /*name*/, bool /*overrideable*/) { return -1; }
    virtual int PlayGameplaySoundLooped(std::string_view /*name*/) { return -1; }
    // A gameplay sound, once, not overridable.
    virtual void PlayGameplaySound(std::string_view name) { PlayGameplaySound(name, false); }
    // Helmet protection is on; it ends 0.1 s after a protected hit.
    virtual bool IsProtected() const { return false; }
    virtual platform::Routine ProtectionLostDelay();
    virtual bool IsMagnetized() const { return isMagnet; }
    virtual void SetIsMagnetized(bool active) { isMagnet = active; }
    virtual bool IsBikeActive() const { return false; }
    // The boss fights; nullptr when there are none.
    virtual IBossSystem* bossSystem() const { return nullptr; }
    // The running boss fight.
    virtual bool isBossSpawned() const { return false; }
    virtual int GetBossLife() const { return 0; }
    virtual int GetMaxBossLife() const { return 0; }
    virtual bool GetBossEscapeState() const { return false; }
    // The name of the track director's current area ("AmbrelTown"); "" without one.
    virtual std::string CurrentAreaName() const { return {}; }
    // Switches the run camera on or off (a screen's own 3D scene films meanwhile).
    virtual void SetRunCameraActive(bool /*active*/) {}
    // Rebuilds the track director after new content.
    virtual platform::Routine ReinitiateGameLane();

    // --- what the pickups and powers ask ---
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
