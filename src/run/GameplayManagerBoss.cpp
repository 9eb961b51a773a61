// The run controller's boss hand-over: a boss chunk starts a fight, the
// fight hands back when it ends, and the hero's side reads the running boss.
#include "core/AchievementActionType.hpp"
#include "core/AchievementProgressionType.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayUI.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossCharacter.hpp"
#include "run/BossSystem.hpp"
#include "run/GameplayManager.hpp"

namespace pimo {

GameplayManager::GameplayManager() = default;

GameplayManager::~GameplayManager() = default;

// Starts the named boss's fight and takes away what the hero may not use during it: the bike
// power, the POW state and the POW buttons. The buttons stay off until OnBossDefeated switches
// them on again.
void GameplayManager::OnBossSpawn(std::string_view bossName) {
    // A held m_bossSystem marks a fight in progress, so a second boss chunk changes nothing and is
    // not counted as another encounter.
    if (m_bossSystem) return;
    ForceStopBikePowerUp();
    ResetPOW();
    if (m_gameplayUI) m_gameplayUI->UnsetPowBtn();
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::BossEncounter, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    ++m_bossFightsStarted;
    m_activeBoss = bossName;
    m_bossSystem = std::make_unique<BossSystem>(*this);
    // The handle is kept so that EndBossFight can stop a spawn that is still under way.
    m_bossSpawnRoutine = StartRoutine(m_bossSystem->SpawnBoss(std::string(bossName)));
}

// Moving the fight out leaves m_bossSystem null, which makes the getters below report no boss and
// lets OnBossSpawn accept the next one. The fight that ended before this one is destroyed by that
// move.
void GameplayManager::OnBossDefeated() {
    isMagnet = false;
    // The fight object may still be running the code that called this: keep it one fight longer.
    if (m_bossSystem) m_endedBossSystem = std::move(m_bossSystem);
    m_activeBoss.clear();
    // DelayPowerUpMenu waits on isBike, isLu and isMagnet, so clearing them also lets a pending
    // offer go on.
    isBru = isBike = isLu = isZeph = isNessa = false;
    if (m_gameplayUI) m_gameplayUI->SetPowBtn();
}

// Ends a running fight from outside. The spawn routine is stopped first so that it cannot go on
// with a fight that is over.
void GameplayManager::EndBossFight() {
    if (!m_bossSystem) return;
    StopRoutine(m_bossSpawnRoutine);
    // A hero riding the boss gets off first.
    BossCharacter* boss = m_bossSystem->bossCharacter();
    IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr;
    // The test of StickPoint() itself matters: without it, a hero with no parent would equal a
    // missing stick point and count as riding.
    if (boss && body && boss->StickPoint() && body->transform().parent() == boss->StickPoint())
        if (PimoAnimation* animation = m_characterControl->pimoAnimation()) animation->RemoveFromBoss();
    m_bossSystem->OnBossDefeated();
}

IBossCharacter* GameplayManager::GetBossCharacter() const {
    return m_bossSystem ? m_bossSystem->GetBossCharacter() : nullptr;
}

// Callers get the manager itself as the boss system; m_bossSystem only decides whether they get it
// or null.
IBossSystem* GameplayManager::bossSystem() const {
    return m_bossSystem ? const_cast<GameplayManager*>(this) : nullptr;
}

// Gives 0 without a fight and also while the fight has no character, so 0 alone does not mean a
// beaten boss.
int GameplayManager::GetBossLife() const {
    const IBossCharacter* boss = GetBossCharacter();
    return boss ? boss->BossLife() : 0;
}

int GameplayManager::GetMaxBossLife() const {
    const IBossCharacter* boss = GetBossCharacter();
    return boss ? boss->MaxBossLife() : 0;
}

bool GameplayManager::GetBossEscapeState() const {
    const IBossCharacter* boss = GetBossCharacter();
    return boss && boss->BossEscapeState();
}

// Stricter than a non-null bossSystem(): the fight must also report itself active.
bool GameplayManager::IsBossBattleOn() const { return m_bossSystem && m_bossSystem->bossActive(); }

void GameplayManager::BossOnReviveOffer() {
    if (!m_bossSystem) return;
    m_bossSystem->CleanTrackObject(0);
    m_bossSystem->OnPlayerHitObstacle();
}

void GameplayManager::BossOnRevived() {
    if (m_bossSystem) m_bossSystem->OnPlayerRevive();
}

}  // namespace pimo
