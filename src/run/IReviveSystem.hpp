#pragma once
// What the revive offer reports to the run controller.
namespace pimo {

class IReviveSystem {
public:
    virtual ~IReviveSystem() = default;
    virtual void OnReviveRefuse() = 0;
    virtual void OnReviveAccepted() = 0;
};

}  // namespace pimo
