#pragma once
// Makes the track manager of the pickups, which the hero's code owns. The
// track director asks the run controller it is bound to for one at set-up.
#include <memory>

namespace pimo {

class ATrackManager;

class IPickupManagerFactory {
public:
    virtual ~IPickupManagerFactory() = default;
    virtual std::unique_ptr<ATrackManager> CreatePickupManager() const = 0;
};

}  // namespace pimo
