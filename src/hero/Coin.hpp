#pragma once
// A coin on the track. So far the least a run needs: while the run is live,
// a coin within the pickup distance of the hero's body is collected (one coin
// for the run controller) and goes back to its pool at once. The spin, the
// magnet flight and the revive clean-up come with the pickups.
#include "hero/APickableTrackObject.hpp"

namespace pimo {

class Coin final : public APickableTrackObject {
public:
    PIMO_COMPONENT(Coin)

    static constexpr const char* kTemplate = "Prefab/Item/Coin";

    bool IsPickedUp = false;

    void Spawn() override;
    void Update() override;
    // Registers the coin's template.
    static void RegisterTemplate();

private:
    bool CheckPickUp() const;
    void OnPickUp();
};

}  // namespace pimo
