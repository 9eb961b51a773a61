#include "social/DailyTasksManager.hpp"

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

void DailyTasksManager::ForceDailyTaskType(const void* /*caller*/, bool force, DailyTaskType type) {
    ForceType = force;
    ForcedType = type;
}

DailyTasksManager::DailyTasksManager() {
    m_onSessionReset = PlayerSessionStorage::SessionReset.Subscribe([] {});
    m_onForceChange = PimoEventCallbacks::ForceChangeDailyTask.Subscribe([](const void*) {});
    m_onProgress = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [this](DailyTaskType, float, bool, bool) { ++m_reportsReceived; });
}

void DailyTasksManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_session = &mainGameManager.playerSession();
}

platform::Routine DailyTasksManager::LoadDailyTaskData() {
    if (!platform::Resources::Exists(kCatalogue)) PimoDebugger::PrintError("DailyTask JSON Not Found!");
    if (!platform::Resources::Exists(kSchedule)) PimoDebugger::PrintError("DailyTaskReward JSON Not Found!");
    co_return;
}

void DailyTasksManager::ResetEventHandler() {
    m_onSessionReset.Release();
    m_onForceChange.Release();
    m_onProgress.Release();
}

}  // namespace pimo
