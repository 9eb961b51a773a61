#pragma once
// The hero controller as the run, the bosses, the track and the pickups see it.
// The members past the first two have neutral defaults, so stand-in heroes in
// tests implement only what the code under test asks of them.
#include <optional>

#include "core/CharacterState.hpp"
#include "core/GameplaySetting.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {
class GameObject;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class IChunkObject;
class IGameCamera;
class IGameplayManager;
class IMainCharacter;

class ICharacterControl {
public:
    virtual ~ICharacterControl() = default;
    // The hero controller's own node: its world position is the hero's place on the track.
    virtual platform::Transform& transform() const = 0;
    // Current forward speed, world units per second.
    virtual float totalSpeed() const = 0;

    // Set-up by the run controller: the run, then the lane trigger, then the body.
    virtual void SetGameplayManager(IGameplayManager* /*gameplayManager*/, const GameplaySetting& /*setting*/) {}
    virtual void SetPlayerEntryCollider(platform::GameObject& /*entryCollider*/) {}
    virtual void SetPlayerCharacter(platform::GameObject& /*body*/) {}

    // The player's swipes and keys count (false: locked).
    virtual void SetPlayerControlActive(bool /*active*/) {}
    // Readies the hero for a revive: reset, set back, input unlocked.
    virtual void PrepareRevive() {}
    // Readies a new run at the origin, or at `position` (the super car's path end).
    virtual void RestartGame(std::optional<platform::Vector3> /*position*/) {}
    // The hero back on the mid lane, standing, with every action stopped.
    virtual void ResetCharacterActivities() {}

    virtual IMainCharacter* mainCharacter() const { return nullptr; }
    virtual IGameCamera* gameCamera() const { return nullptr; }

    // Whether the hero runs; writing true starts the path following.
    virtual bool IsRunning() const { return false; }
    virtual void SetIsRunning(bool /*running*/) {}
    virtual TouchInputState TouchState() const { return TouchInputState::None; }
    virtual void SetTouchState(TouchInputState /*state*/) {}
    virtual float JumpBonus() const { return 0.0f; }
    virtual void SetJumpBonus(float /*bonus*/) {}
    virtual float BikeSpeedBonus() const { return 0.0f; }
    virtual void SetBikeSpeedBonus(float /*bonus*/) {}
    virtual bool IsFlying() const { return false; }
    // Distance along the path curve being followed, and the chunk entered last.
    virtual float DistanceTraveledInCurrentChunk() const { return 0.0f; }
    virtual IChunkObject* CurrentChunk() const { return nullptr; }
    // Moves the node back along world z by `distance`.
    virtual void ResetPosition(float /*distance*/) {}
};

}  // namespace pimo
