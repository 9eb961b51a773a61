#pragma once
// A gacha coin on the track: it flies to the hero once he comes within the
// magnet distance (no magnet power needed), spins about its own up axis and
// adds one unsynced gacha coin to the wallet, up to the cap.
#include "hero/APickableTrackObject.hpp"

namespace pimo {

class GachaCoinItem final : public APickableTrackObject {
public:
    PIMO_COMPONENT(GachaCoinItem)

    // Raised at every pickup, also at the cap (sender: the item).
    static inline platform::Event<GachaCoinItem*> GachaCoinPickedUp;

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
