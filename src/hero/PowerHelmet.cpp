/*
 * Places the helmet, tests each frame whether the hero has reached it, and starts the helmet power
 * when he has. Spawn fetches the hero, settings and controller that the later steps use.
 */
#include "hero/PowerHelmet.hpp"

#include "core/GameConfigs.hpp"
#include "core/GameplaySetting.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IHelmPowerUp.hpp"
#include "hero/IMainCharacter.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/RunEffects.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

void PowerHelmet::Spawn() {
    // The lookup is repeated on each spawn until a hero is found, then kept.
    if (!m_mainCharacter) {
        ITrackManager* tm = TrackManager();
        ITreadmillManager* director = tm ? tm->GetTreadMillManager() : nullptr;
        IGameplayManager* gm = director ? director->GetGameplayManager() : nullptr;
        if (gm) {
            if (ICharacterControl* control = gm->characterControl()) m_mainCharacter = control->mainCharacter();
            m_setting = &gm->gameplaySetting();
            m_gameplayManager = dynamic_cast<IHelmPowerUp*>(gm);
        }
    }
    if (m_gameplayManager && m_gameplayManager->IsHelmActive()) {
        SetPosition(GameConfigs::HIDDEN, 0);
        // Leaves before the base Spawn, so the item is parked out of sight and not put into play.
        return;
    }
    ATrackObject::Spawn();
}

void PowerHelmet::Update() {
    if (Spawned() && IsPickedUp()) OnPickUp();
}

bool PowerHelmet::IsPickedUp() const {
    if (!m_mainCharacter) return false;
    const float reach = (m_setting ? *m_setting : GameplaySetting{}).powerUpPickupDistance;
    const platform::Vector3 head = m_mainCharacter->transform().position() + platform::Vector3(0.0f, 1.0f, 0.0f);
    // Measured from 1 unit above the hero's origin. Squares are compared to spare a root, and the
    // limit counts: a reach of 2 takes an item exactly 2 away, as 4 <= 4.
    return platform::SqrDistance(head, transform().position()) <= reach * reach;
}

void PowerHelmet::OnPickUp() {
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    if (m_gameplayManager) m_gameplayManager->OnPowerUpHelm();
    Despawn();
    transform().SetPosition(platform::Vector3(0.0f, -20.0f, 0.0f));
    // The flag is up only during the Raise, so it covers just the listeners called inside it.
    ReportingPickup = true;
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::FriendshipPowerUsed, 1.0f, false, true);
    ReportingPickup = false;
}

}  // namespace pimo
