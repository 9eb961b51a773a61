#pragma once
// The run controller. For now only what the track calls: it builds the
// track director from "Prefab/LaneManager" and sets it up, holds the run
// tuning, the running flag and the hero controller, and takes boss requests.
#include <string>

#include "platform/engine/Routine.hpp"
#include "platform/scene/Component.hpp"
#include "run/IBossSystem.hpp"
#include "core/GameplaySetting.hpp"

namespace pimo {

class ICharacterControl;
class IMainGameManager;
class ITreadmillManager;

class GameplayManager final : public platform::Component, public IBossSystem {
public:
    PIMO_COMPONENT(GameplayManager)

    static constexpr const char* LaneManagerPath = "Prefab/LaneManager";

    void SetMainGameManager(IMainGameManager* mgm) { m_mainGameManager = mgm; }
    IMainGameManager* mainGameManager() const { return m_mainGameManager; }
    void SetGameSetting(const GameplaySetting& setting) { m_gameplaySetting = setting; }
    const GameplaySetting& gameplaySetting() const { return m_gameplaySetting; }
    ICharacterControl* characterControl() const { return m_characterControl; }
    void SetCharacterControl(ICharacterControl* control) { m_characterControl = control; }
    ITreadmillManager* treadmillManager() const { return m_treadmillManager; }

    // Creates the lane manager, binds its director and runs its set-up on
    // "AmbrelTown" to the end; `isInitializingWorld` holds meanwhile.
    platform::Routine BuildTrack();

    // A boss fight starts unless one is on; the name of the current fight.
    void OnBossSpawn(std::string_view bossName) override;
    const std::string& activeBoss() const { return m_activeBoss; }
    // The fight is over.
    void EndBossFight() { m_activeBoss.clear(); }

    bool isRunning = false;            // the run is in play
    bool isInitializingWorld = false;  // the track director is being set up

private:
    IMainGameManager* m_mainGameManager = nullptr;    // borrowed
    ICharacterControl* m_characterControl = nullptr;  // borrowed
    ITreadmillManager* m_treadmillManager = nullptr;  // on the lane manager object
    GameplaySetting m_gameplaySetting;
    std::string m_activeBoss;
};

}  // namespace pimo
