#pragma once
// The bike pickup: hands the bike power to the run controller, which runs
// its timer, protection and looks. Taken while the bike runs, it only counts.
#include <memory>

#include "hero/APickableTrackObject.hpp"

namespace pimo::platform {
class Sprite;
}

namespace pimo {

class IBikePowerUp;

class PowerBike final : public APickableTrackObject {
public:
    PIMO_COMPONENT(PowerBike)

    PowerBike() = default;
    PowerBike(const PowerBike& other) : APickableTrackObject(other), iconSprite(other.iconSprite) {}

    void Spawn() override;
    void OnPickUp() override;

    std::shared_ptr<const platform::Sprite> iconSprite;  // the HUD's power bar icon

private:
    IBikePowerUp* m_gameplayManager = nullptr;
};

}  // namespace pimo
