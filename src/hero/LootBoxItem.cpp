/*
 * Spawning records where the box lies, each update measures the hero's distance from that spot,
 * and once he is in range the box flies to him and picks itself up on arrival.
 */
#include "hero/LootBoxItem.hpp"

#include "core/GameConfigs.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpScriptable.hpp"
#include "hero/MagnetFlight.hpp"
#include "hero/RunEffects.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void LootBoxItem::Spawn() {
    APickableTrackObject::Spawn();
    storedPosition = transform().position();
    magnetLerp = 0.0f;
}

void LootBoxItem::Despawn() {
    APickableTrackObject::Despawn();
    magnetized = false;
}

void LootBoxItem::OnUpdateWhileSpawned() {
    const platform::Transform* body = heroBody();
    if (!body) return;
    const PowerUpScriptable power = PowerUpSetting ? *PowerUpSetting : PowerUpScriptable{};
    sqrDistance = platform::SqrDistance(storedPosition, body->position());
    // Compares squares, so a magnetDistance of 3 triggers below 9. The flag then holds until
    // Despawn, and a hero who runs out of range is still followed.
    if (!magnetized && sqrDistance < power.magnetDistance * power.magnetDistance) magnetized = true;
    if (magnetized && AdvanceMagnetFlight(transform(), storedPosition, body->position(), power.coinMagnetSpeed, magnetLerp))
        OnPickUp();
}

void LootBoxItem::OnPickUp() {
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    Despawn();
    IMainGameManager* mgm = mainGameManager();
    if (mgm) {
        mgm->PlayUISound("stage_general_gacha_coins");
        int& held = mgm->playerSession().LootBoxSession().lootBoxHeld;
        // With 3 held the box still counts and makes 4; with 4 the counter stays and PickedUpFull
        // is raised instead.
        if (held > 3) {
            PickedUpFull.Raise(this);
        } else {
            ++held;
            PickedUp.Raise(this);
        }
    }
    SetPosition(GameConfigs::HIDDEN, 0);
}

}  // namespace pimo
