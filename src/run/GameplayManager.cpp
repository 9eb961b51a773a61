#include "run/GameplayManager.hpp"

#include <algorithm>

#include "core/AdsManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "hero/PowerUpManager.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "shell/IMainMenuScene.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuScene.hpp"
#include "shell/MainMenuUI.hpp"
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

platform::Routine GameplayManager::PrepareGameAssets() {
    co_await BuildTrack();
    if (m_treadmillManager) StartRoutine(m_treadmillManager->RestartGame());
}

void GameplayManager::InitiateVariables() {
    MainMenuScene* scene = gameObject().scene()->FindObjectOfType<MainMenuScene>(true);
    m_mainMenuScene = scene;
    if (!scene) {
        PimoDebugger::PrintError("No home scene in the main scene");
        return;
    }
    scene->SetOpeningFinish([this] { OnOpeningAnimationFinish(); });
}

void GameplayManager::OnOpeningAnimationFinish() {
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    if (MainMenuUI* menu = ui ? ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU) : nullptr) menu->ActivateMenuUI();
    if (m_characterControl) m_characterControl->transform().SetPosition(platform::Vector3(0.0f));
}

void GameplayManager::StartGame(std::string_view stage) {
    ++m_runsStarted;
    m_lastStage = std::string(stage);
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    StartRoutine(StartRun());
}

platform::Routine GameplayManager::StartRun() {
    co_await platform::WaitForSeconds(0.5);
    isRunning = true;
    if (m_mainGameManager) {
        PlayerSession& session = m_mainGameManager->playerSession();
        session.SetPlayTimes(session.PlayTimes() + 1);
        m_mainGameManager->SaveSession();
    }
    GameStarted.Raise(this);
}

std::unique_ptr<ATrackManager> GameplayManager::CreatePickupManager() const {
    return std::make_unique<PowerUpManager>();
}

int GameplayManager::Multiplier() const {
    if (!m_mainGameManager) return 1;
    const auto& levels = m_mainGameManager->playerSession().FriendshipLevelList();
    int multiplier = 1;
    for (std::size_t i = 0; i < std::min<std::size_t>(6, levels.size()); ++i) multiplier += levels[i].level - 1;
    return multiplier;
}

void GameplayManager::OnBossSpawn(std::string_view bossName) {
    if (!m_activeBoss.empty()) return;
    m_activeBoss = bossName;
}

}  // namespace pimo
