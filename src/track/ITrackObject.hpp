#pragma once
// One pooled object on the track: placed for a chunk index, turned with its
// chunk, parked at the hidden point when the hero has left it behind.
#include <optional>

#include "platform/math/MathTypes.hpp"
#include "track/Compass.hpp"

namespace pimo {

class ITrackManager;

class ITrackObject {
public:
    virtual ~ITrackObject() = default;
    virtual Compass compass() const = 0;
    virtual void SetCompass(Compass compass) = 0;
    // True when the object lies behind the hero who entered `currentIndex`.
    virtual bool IsInvalid(int currentIndex) const = 0;
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
    virtual void DespawnWithPowerUp() = 0;
    virtual void SetPosition(const platform::Vector3& position, int currentIndex) = 0;
    virtual void SetRotation(const std::optional<platform::Vector3>& eulerDegrees) = 0;
    // Turns position and orientation about the vertical axis through `origin`.
    virtual void RotateAround(const platform::Vector3& origin, float angle) = 0;
    virtual void SetScale(const std::optional<platform::Vector3>& scale) = 0;
    virtual void ResetPosition(const platform::Vector3& origin) = 0;
    virtual void SetTrackManager(ITrackManager* manager) = 0;
    virtual bool Spawned() const = 0;
    virtual platform::Vector3 GetWorldPosition() const = 0;
    virtual int SpawnIndex() const = 0;
};

}  // namespace pimo
