#pragma once
// The helmet pickup, a plain track object with a pickup test of its own: it
// is taken within the pickup distance whether or not the run is running,
// and it is not placed while a helmet is on.
#include "track/ATrackObject.hpp"

namespace pimo {

class IHelmPowerUp;
class IMainCharacter;
struct GameplaySetting;

class PowerHelmet final : public ATrackObject {
public:
    PIMO_COMPONENT(PowerHelmet)

    // True while a helmet reports its own pickup, so the run controller's
    // listener does not end the helmet that was just started.
    static inline bool ReportingPickup = false;

    void Spawn() override;
    void Update() override;
    virtual bool IsPickedUp() const;

private:
    void OnPickUp();

    IMainCharacter* m_mainCharacter = nullptr;
    const GameplaySetting* m_setting = nullptr;
    IHelmPowerUp* m_gameplayManager = nullptr;
};

}  // namespace pimo
