#pragma once
// The run controller as the bike pickup sees it: starting the bike power.
namespace pimo {

class IBikePowerUp {
public:
    virtual ~IBikePowerUp() = default;
    // Starts the bike: protection, looks, speed ramp and its timer.
    virtual void OnPowerUpBike() = 0;
    virtual bool IsBikeActive() const = 0;
};

}  // namespace pimo
