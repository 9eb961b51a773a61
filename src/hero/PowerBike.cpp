/*
 * Turns a bike pickup into a running power, or into a mere count when the bike was already the
 * active type. Spawn looks up the bike interface that OnPickUp later calls.
 */
#include "hero/PowerBike.hpp"

#include "core/GameConfigs.hpp"
#include "core/IBikePowerUp.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IGameplayUI.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/RunEffects.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void PowerBike::Spawn() {
    APickableTrackObject::Spawn();
    m_gameplayManager = dynamic_cast<IBikePowerUp*>(gameplay());
}

void PowerBike::OnPickUp() {
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    // Read before the overwrite below, or the test for a new bike could not tell a first pickup
    // from a repeat.
    const PowerUpType previous = FriendshipPowerUp::ActivatedPowerUpType;
    FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::Bike;
    ++SingleRunPowerUpUsage;
    // The achievement gets the running total, the daily task a step of 1: with the counter at 2,
    // this pickup reports 3 and 1.
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::FriendshipPowerUsed,
                                                 static_cast<float>(SingleRunPowerUpUsage),
                                                 AchievementProgressionType::SingleRun);
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::FriendshipPowerUsed, 1.0f, false, true);
    if (previous != PowerUpType::Bike) {
        if (m_gameplayManager) m_gameplayManager->OnPowerUpBike();
        IGameplayManager* gm = gameplay();
        if (IGameplayUI* hud = gm ? gm->gameplayUI() : nullptr) {
            hud->SetActivePower(true);
            hud->SetPowerIconSprite(iconSprite);
        }
    }
    SetPosition(GameConfigs::HIDDEN, 0);
    Despawn();
}

}  // namespace pimo
