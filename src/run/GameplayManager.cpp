#include "run/GameplayManager.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

platform::Routine GameplayManager::BuildTrack() {
    platform::GameObject* laneManager = platform::Prefabs::Instantiate(LaneManagerPath);
    m_treadmillManager = laneManager ? laneManager->GetComponent<ITreadmillManager>() : nullptr;
    if (!m_treadmillManager) {
        PimoDebugger::PrintError(std::string(LaneManagerPath) + " has no track director");
        co_return;
    }
    m_treadmillManager->SetGameplayManager(this);
    isInitializingWorld = true;
    co_await m_treadmillManager->InitGame("AmbrelTown");
    isInitializingWorld = false;
}

void GameplayManager::OnBossSpawn(std::string_view bossName) {
    if (!m_activeBoss.empty()) return;
    m_activeBoss = bossName;
}

}  // namespace pimo
