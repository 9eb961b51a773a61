/*
 * Lets a coin spin in place until the hero is near, then flies it to him and counts it. Spawn
 * stores the starting point and resets the flight's progress, OnUpdateWhileSpawned advances the
 * flight, and its arrival calls OnPickUp, which despawns and parks the coin.
 */
#include "hero/GachaCoinItem.hpp"

#include "core/GameConfigs.hpp"
#include "core/GameplaySetting.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PowerUpScriptable.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "hero/MagnetFlight.hpp"
#include "hero/RunEffects.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void GachaCoinItem::Spawn() {
    APickableTrackObject::Spawn();
    storedPosition = transform().position();
    magnetLerp = 0.0f;
}

void GachaCoinItem::Despawn() {
    APickableTrackObject::Despawn();
    // A reused coin would otherwise start flying at once, however far away the hero is.
    magnetized = false;
}

void GachaCoinItem::OnUpdateWhileSpawned() {
    const platform::Transform* body = heroBody();
    if (!body) return;
    const PowerUpScriptable power = PowerUpSetting ? *PowerUpSetting : PowerUpScriptable{};
    sqrDistance = platform::SqrDistance(storedPosition, body->position());
    // Distance is taken from the spawn point, and the flag stays set until Despawn, so a hero who
    // moves off again is still followed.
    if (!magnetized && sqrDistance < power.magnetDistance * power.magnetDistance) magnetized = true;
    if (magnetized && AdvanceMagnetFlight(transform(), storedPosition, body->position(), power.coinMagnetSpeed, magnetLerp)) {
        OnPickUp();
        return;
    }
    const float speed = gameplaySetting ? gameplaySetting->coinRotationSpeed : GameplaySetting{}.coinRotationSpeed;
    transform().Rotate(platform::Vector3(0.0f, speed * platform::Time::deltaTime(), 0.0f));
}

void GachaCoinItem::OnPickUp() {
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    IGameplayManager* gm = gameplay();
    if (gm) gm->PlayGameplaySound("stage_general_gacha_coins");
    IMainGameManager* mgm = mainGameManager();
    const int cap = mgm ? mgm->featureSetting().maxGachaCoin : FeatureSetting{}.maxGachaCoin;
    // Synced and unsynced coins count together: with a cap of 100, 98 + 1 still takes one more, 98
    // + 2 does not.
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance())
        if (wallet->gachaCoin() + wallet->deltaGachaCoin() < cap) wallet->SetDeltaGachaCoin(wallet->deltaGachaCoin() + 1);
    GachaCoinPickedUp.Raise(this);
    Despawn();
    SetPosition(GameConfigs::HIDDEN, 0);
}

}  // namespace pimo
