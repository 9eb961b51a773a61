#pragma once
// What the hero's body and lane trigger report to the hero controller.
#include <string_view>

#include "hero/TrapAnim.hpp"
#include "platform/math/MathTypes.hpp"
#include "track/ControlScheme.hpp"

namespace pimo {

class IChunkObject;
class ObstacleTag;

class ICharacterCollision {
public:
    virtual ~ICharacterCollision() = default;
    // A ramp point at world height `rampHeight` lies under or against the hero.
    virtual void OnRampAscend(float rampHeight) = 0;
    // The body struck an obstacle (tag may be absent) at world point `hitPos`.
    virtual void OnHitObstacle(ObstacleTag* ot, const platform::Vector3& hitPos, std::string_view obstacleName) = 0;
    virtual void OnHitTrap(TrapAnim ta) = 0;
    // A side ramp blocks the lane change; `rampPos` is the unit world direction of the move.
    virtual void OnHitSideRamp(const platform::Vector3& rampPos) = 0;
    // The lane trigger reached the entry point of `chunk`.
    virtual void EnterChunk(IChunkObject* chunk) = 0;
    // The lane lock in force; writing it is ignored while the hero is not running.
    virtual ControlScheme controlScheme() const = 0;
    virtual void SetControlScheme(ControlScheme scheme) = 0;
};

}  // namespace pimo
