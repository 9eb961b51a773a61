#pragma once
// A loot box on the track: it flies to the hero once he comes within the
// magnet distance and adds one to the held boxes, unless four are held.
#include "hero/APickableTrackObject.hpp"

namespace pimo {

class LootBoxItem final : public APickableTrackObject {
public:
    PIMO_COMPONENT(LootBoxItem)

    static inline platform::Event<LootBoxItem*> PickedUp;
    static inline platform::Event<LootBoxItem*> PickedUpFull;

    void Spawn() override;
    void Despawn() override;
    void OnUpdateWhileSpawned() override;
    void OnPickUp() override;

    bool magnetized = false;
    platform::Vector3 storedPosition{0.0f};
    float sqrDistance = 0.0f;
    float magnetLerp = 0.0f;
};

}  // namespace pimo
