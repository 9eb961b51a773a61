#pragma once
// A coin on the track. All coins spin together in one travelling wave whose
// offset the main coin (the first one spawned) advances every frame; the
// main coin therefore stays in play for good. A coin left more than 10 units
// behind the hero leaves play; while the magnet runs, coins near the hero
// fly to him.
#include "hero/APickableTrackObject.hpp"

namespace pimo {

class Coin final : public APickableTrackObject {
public:
    PIMO_COMPONENT(Coin)

    static inline float _rotationOffset = 0.0f;  // degrees, shared
    static inline Coin* main = nullptr;

    Coin() = default;
    Coin(const Coin& other) : APickableTrackObject(other), magnetizedCoinPickupDistance(other.magnetizedCoinPickupDistance) {}

    void Spawn() override;
    // Out of play unless this is the main coin; the component stays on.
    void Despawn() override;
    void Awake() override;
    void OnDestroy() override;
    void OnUpdateWhileSpawned() override;
    void OnPickUp() override;
    bool CheckPickUp() override;
    void Rotate();
    // Coins of a trail in the air (above height 10) leave play at a revive.
    void CharacterRevivedListener();

    float magnetizedCoinPickupDistance = 1.5f;  // template setting
    bool magnetized = false;
    platform::Vector3 storedPosition{0.0f};
    float sqrDistance = 0.0f;
    float magnetLerp = 0.0f;

private:
    platform::Subscription m_revivedListener;
};

}  // namespace pimo
