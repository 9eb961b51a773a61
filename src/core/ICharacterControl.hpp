#pragma once
// The hero controller as the run, the bosses, the track and the pickups see
// it. Its node is the hero's moving root on the track; the body hangs below
// it, displaced by the lane, the height and a small forward offset.
#include <optional>
#include <string_view>

#include "core/PlayerLanePosition.hpp"
#include "core/TouchInputState.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {
class GameObject;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class GameCamera;
class IChunkObject;
class IGameplayManager;
class IMainCharacter;
class PimoAnimation;
struct GameplaySetting;

class ICharacterControl {
public:
    virtual ~ICharacterControl() = default;

    // --- set-up, once per scene, in this order ---
    // Keeps the run controller and its tuning (borrowed; read live) and hands the tuning to the camera.
    virtual void SetGameplayManager(IGameplayManager* gm, const GameplaySetting& setting) = 0;
    // Parents the lane trigger's object under the controller's node.
    virtual void SetPlayerEntryCollider(platform::GameObject& selected) = 0;
    // Takes the body, binds it to the controller and the lane trigger, parents it and gives it to the camera.
    virtual void SetPlayerCharacter(platform::GameObject& selected) = 0;

    // --- control ---
    // Forward offset the body eases to (3 while the hero clings to a boss, else 0).
    virtual void SetTargetPositionZ(float pos) = 0;
    // False locks the player's swipes and keys (the tutorial's forced input still acts).
    virtual void SetPlayerControlActive(bool active) = 0;
    virtual void SetGravityActive(bool active) = 0;
    // Readies a revive: reset, set back, input unlocked; the path distances are kept.
    virtual void PrepareRevive() = 0;
    // Readies a new run at the world origin, or at `position` (a super car start).
    virtual void RestartGame(std::optional<platform::Vector3> position = std::nullopt) = 0;
    // The hero stands on the mid lane at the ground line with every action stopped.
    virtual void ResetCharacterActivities() = 0;
    virtual void StartAscendToFlight() = 0;
    virtual void StartDescendFromFlight() = 0;
    virtual void StopSliding() = 0;

    // --- parts ---
    virtual IMainCharacter* mainCharacter() const = 0;
    virtual PimoAnimation* pimoAnimation() const = 0;
    virtual GameCamera* gameCamera() const = 0;
    // The controller's own node: its world position is the hero's place on the track.
    virtual platform::Transform& transform() const = 0;

    // --- state ---
    // The lane he is heading for.
    virtual PlayerLanePosition lanePosition() const = 0;
    // Mid starts a lane change back to the middle; Left and Right do nothing.
    virtual void SetLanePosition(PlayerLanePosition lane) = 0;
    // Forward speed in world units per second: min(max, base + bought) + bonus.
    virtual float totalSpeed() const = 0;
    virtual float PowerUpSpeed() const = 0;
    virtual void SetPowerUpSpeed(float speed) = 0;
    // Extra jump height; above 0 every jump is a super jump.
    virtual float jumpBonus() const = 0;
    virtual void SetJumpBonus(float bonus) = 0;
    // Speed added above the cap (bike, jump power).
    virtual float BikeSpeedBonus() const = 0;
    virtual void SetBikeSpeedBonus(float bonus) = 0;
    virtual bool isRunning() const = 0;
    // True starts the path following (resuming from the stored distances); false stops it.
    virtual void SetIsRunning(bool running) = 0;
    virtual bool isSliding() const = 0;
    virtual bool isFlying() const = 0;
    // Distance along the curve being followed.
    virtual float distanceTraveledInCurrentChunk() const = 0;
    // The chunk whose entry point the hero passed last.
    virtual IChunkObject* currentChunk() const = 0;
    virtual TouchInputState touchState() const = 0;
    virtual void SetTouchState(TouchInputState state) = 0;

    // --- odd jobs ---
    // Moves the node back along world z by `distance`.
    virtual void ResetPosition(float distance) = 0;
    // Mid lane, ground line, camera and body at their lane rest.
    virtual void ResetLanePosition() = 0;
    // Not supported: logs and does nothing.
    virtual void SetOiled(bool isOiled) = 0;
    // A gameplay sound, once, not overridable.
    virtual void PlaySound(std::string_view path) = 0;
};

}  // namespace pimo
