/*
 * Runs a coin from spawn to pickup: it drops out once the hero has passed it, flies to the hero
 * under the magnet, and spins in step with the other coins. One coin at a time holds the main role
 * and advances the rotation offset that the coins share, while the others just read it. The stored
 * position links the phases: spawning sets it, the start of a magnet flight renews it, and a
 * revive uses it to decide which coins to hide.
 */
#include "hero/Coin.hpp"

#include <cmath>

#include "core/GameConfigs.hpp"
#include "core/GameplaySetting.hpp"
#include "core/IGameplayManager.hpp"
#include "core/PowerUpScriptable.hpp"
#include "hero/MagnetFlight.hpp"
#include "hero/RunEffects.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"

namespace pimo {

using platform::Vector3;

namespace {
const GameplaySetting kDefaultSetting;
const PowerUpScriptable kDefaultPowerUp;
}  // namespace

void Coin::Awake() {
    APickableTrackObject::Awake();
    m_revivedListener = IGameplayManager::CharacterRevived.Subscribe([this](IGameplayManager*) { CharacterRevivedListener(); });
}

void Coin::OnDestroy() {
    APickableTrackObject::OnDestroy();
    // The listener captures this coin, so it must not outlive it.
    m_revivedListener.Release();
    if (main == this) main = nullptr;
}

void Coin::Spawn() {
    APickableTrackObject::Spawn();
    // Read after the base spawn, so the coin has to be in its place by then.
    storedPosition = transform().position();
    magnetized = false;
    magnetLerp = 0.0f;
    if (!main) main = this;
}

// The main coin skips the base despawn, because the shared rotation offset advances only in its
// update. It gives the role up in OnDestroy, and the next coin to spawn takes it.
void Coin::Despawn() {
    magnetized = false;
    if (main != this) {
        ATrackObject::Despawn();
        SetEnabled(true);
    }
    SetAnimatorState(false);
}

void Coin::OnUpdateWhileSpawned() {
    const platform::Transform* body = heroBody();
    const GameplaySetting& setting = gameplaySetting ? *gameplaySetting : kDefaultSetting;
    const Vector3 position = transform().position();
    if (body) {
        const Vector3 hero = body->position();
        // Behind is judged along the coin's own compass direction: heading north with the hero at
        // z 100, a coin at 89.9 is dropped and one at 90 stays.
        bool behind = false;
        switch (compass()) {
            case Compass::North: behind = position.z < hero.z - 10.0f; break;
            case Compass::South: behind = position.z > hero.z + 10.0f; break;
            case Compass::East: behind = position.x < hero.x - 10.0f; break;
            case Compass::West: behind = position.x > hero.x + 10.0f; break;
        }
        if (behind && TrackManager()) TrackManager()->DeactivateTrackObject(*this);

        sqrDistance = platform::SqrDistance(transform().position(), hero);
        const PowerUpScriptable& power = PowerUpSetting ? *PowerUpSetting : kDefaultPowerUp;
        IGameplayManager* gm = gameplay();
        // The magnet matters only for starting a flight; a coin already magnetized keeps flying
        // after the power-up ends. Distances are compared squared, so a reach of 6 is tested as
        // 36.
        if (!magnetized && gm && gm->IsMagnetized() && sqrDistance < power.magnetDistance * power.magnetDistance) {
            storedPosition = transform().position();
            magnetized = true;
        }
        if (magnetized) {
            if (AdvanceMagnetFlight(transform(), storedPosition, hero, power.coinMagnetSpeed, magnetLerp)) OnPickUp();
        }
    }
    Rotate();
    if (main == this)
        _rotationOffset += setting.coinRotationSpeed *
                           (setting.coinRotationIgnoreTimescale ? platform::Time::unscaledDeltaTime()
                                                                : platform::Time::deltaTime());
}

// The angle comes from the position along the track minus the shared offset, which makes
// neighbouring coins turn as a wave. South and west negate the coordinate so that the phase grows
// in the running direction there too. With a scroll of 10, z 50 and an offset of 100, north gives
// 400, which wraps to 40 degrees, or -40 when not clockwise.
void Coin::Rotate() {
    const GameplaySetting& setting = gameplaySetting ? *gameplaySetting : kDefaultSetting;
    const float s = setting.coinRotationScrollOffset;
    const float o = _rotationOffset;
    const Vector3 p = transform().position();
    float a = 0.0f;
    switch (compass()) {
        case Compass::North: a = p.z * s - o; break;
        case Compass::East: a = p.x * s - o; break;
        case Compass::South: a = -o - p.z * s; break;
        case Compass::West: a = -o - p.x * s; break;
    }
    // Keep the angle small so the rotation stays exact however far the run goes.
    const float spin = std::fmod(std::fabs(a), 360.0f) * (setting.coinRotationClockwise ? 1.0f : -1.0f);
    transform().SetEulerAngles(Vector3(-90.0f, spin, 0.0f));
}

bool Coin::CheckPickUp() {
    if (!magnetized) return APickableTrackObject::CheckPickUp();
    if (IsPickedUp) return false;
    return GetSqrDistanceToMainCharacter() <= magnetizedCoinPickupDistance * magnetizedCoinPickupDistance;
}

void Coin::OnPickUp() {
    if (IGameplayManager* gm = gameplay()) gm->PickUpCoin(1);
    // The burst needs the coin's position, so it is placed before the coin moves to the hidden
    // spot.
    RunEffects::At(RunEffects::Burst::CoinPickup, transform().position());
    SetPosition(GameConfigs::HIDDEN, 0);
    Despawn();
}

void Coin::CharacterRevivedListener() {
    // Tests the stored height, not the current one, so a coin caught in magnet flight is judged by
    // where it set off. One stored at 15 is hidden, one at exactly 10 stays.
    if (storedPosition.y <= 10.0f) return;
    SetPosition(GameConfigs::HIDDEN, 0);
    Despawn();
}

}  // namespace pimo
