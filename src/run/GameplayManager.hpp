#pragma once
// The run controller. So far what the track and the start-up call: it builds
// the track director from "Prefab/LaneManager" and sets it up, holds the run
// tuning, the running flag and the hero controller, takes boss requests,
// prepares the home scene's idle track, and starts a run from the main menu
// (the ad request, then 0.5 s later the run is marked running, counted,
// saved and announced). The run itself comes with the run issue.
#include <memory>
#include <string>
#include <string_view>

#include "core/GameplaySetting.hpp"
#include "core/IBossSystem.hpp"
#include "core/IGameplayManager.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/scene/Component.hpp"
#include "track/IPickupManagerFactory.hpp"

namespace pimo {

class GameplayManager final : public platform::Component,
                              public IGameplayManager,
                              public IBossSystem,
                              public IPickupManagerFactory {
public:
    PIMO_COMPONENT(GameplayManager)

    static constexpr const char* LaneManagerPath = "Prefab/LaneManager";

    void SetMainGameManager(IMainGameManager* mgm) override { m_mainGameManager = mgm; }
    IMainGameManager* mainGameManager() const override { return m_mainGameManager; }
    void SetGameSetting(const GameplaySetting& setting) override { m_gameplaySetting = setting; }
    const GameplaySetting& gameplaySetting() const override { return m_gameplaySetting; }
    ICharacterControl* characterControl() const override { return m_characterControl; }
    void SetCharacterControl(ICharacterControl* control) { m_characterControl = control; }
    ITreadmillManager* treadmillManager() const override { return m_treadmillManager; }
    IMainMenuScene* mainMenuScene() const override { return m_mainMenuScene; }

    // Creates the lane manager, binds its director and runs its set-up on
    // "AmbrelTown" to the end; `isInitializingWorld` holds meanwhile.
    platform::Routine BuildTrack();
    // The start-up's loading: the track of the first world, then the home
    // scene's idle track restarted on this component.
    platform::Routine PrepareGameAssets() override;
    // Takes the home scene and gives it the opening-finished handler.
    void InitiateVariables() override;
    // The home scene's opening ended: the main menu becomes usable, the hero
    // stands at the world origin.
    void OnOpeningAnimationFinish();
    // Starts a run from the main menu; the stage is kept but not read.
    void StartGame(std::string_view stage) override;
    // 1 plus the sum of (level - 1) over the first six friendship levels.
    int Multiplier() const override;
    // Detaches the class-wide listeners before a restart.
    void ResetEventHandler() {}

    // The hero's pickup manager, for the track director it sets up.
    std::unique_ptr<ATrackManager> CreatePickupManager() const override;

    // A boss fight starts unless one is on; the name of the current fight.
    void OnBossSpawn(std::string_view bossName) override;
    const std::string& activeBoss() const { return m_activeBoss; }
    // The fight is over.
    void EndBossFight() { m_activeBoss.clear(); }

    // Runs asked for by StartGame, and the stage of the last one.
    int runsStarted() const { return m_runsStarted; }
    const std::string& lastStage() const { return m_lastStage; }

private:
    platform::Routine StartRun();

    IMainGameManager* m_mainGameManager = nullptr;    // borrowed
    ICharacterControl* m_characterControl = nullptr;  // borrowed
    ITreadmillManager* m_treadmillManager = nullptr;  // on the lane manager object
    IMainMenuScene* m_mainMenuScene = nullptr;        // on the house, borrowed
    GameplaySetting m_gameplaySetting;
    std::string m_activeBoss;
    int m_runsStarted = 0;
    std::string m_lastStage;
};

}  // namespace pimo
