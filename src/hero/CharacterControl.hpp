#pragma once
// The hero controller: the component on the hero's moving root. Its node
// travels along the chunks' path curves once per physics step; the body
// (MainCharacter) below it is displaced between the three lanes (-2.8, 0,
// 2.8), up and down for jumps, slides and ramps, and a little forward or
// back. Input, gravity and the hover at the top of a jump run once a frame;
// lane changes, jump rises, slides and the path following once per physics
// step.
//
// Sections: interfaces (ICharacterControl, ICharacterCollision,
// ITutorialForceInput) / per frame and input / lanes / jump, slide, gravity
// and ramps / path following and speed / hits, resets and flight.
#include <memory>
#include <optional>
#include <vector>

#include "core/ICharacterControl.hpp"
#include "hero/CharacterState.hpp"
#include "hero/ICharacterCollision.hpp"
#include "hero/ITutorialForceInput.hpp"
#include "hero/SkidMarks.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/scene/Component.hpp"
#include "track/DeathAnim.hpp"
#include "track/DeathSound.hpp"

namespace pimo::platform {
class Animator;
class GameObject;
class Routine;
}  // namespace pimo::platform

namespace pimo {

class BezierCurve;
class EntryPointCollider;
struct GridCourseScriptable;

class CharacterControl final : public platform::Component,
                               public ICharacterControl,
                               public ICharacterCollision,
                               public ITutorialForceInput {
public:
    PIMO_COMPONENT(CharacterControl)

    static constexpr float kLaneOffset = 2.8f;          // Left -2.8, Mid 0, Right 2.8
    static constexpr float kStraightStretch = 80.0f;    // run straight along +z at the start of a run
    static constexpr float kMaxAcceleration = 2.0f;     // base speed units per second per second
    static constexpr float kSwipeThreshold = 32.0f;     // pixels
    static constexpr unsigned kLandingMask = 6144;      // lane ground and ramps
    static constexpr unsigned kSideRampMask = 5120;     // side rays: layer 10 and ramps
    static constexpr float kFlightHeight = 15.0f;       // body height while flying
    static constexpr float kFlightSpeed = 10.0f;        // rise and sink, units per second
    static constexpr float kFlightPitch = 50.0f;        // body pitch while flying, degrees

    CharacterControl();
    // A copy keeps the template's settings and starts with fresh state.
    CharacterControl(const CharacterControl& other);

    // --- lifecycle ---
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // --- ICharacterControl ---
    void SetGameplayManager(IGameplayManager* gm, const GameplaySetting& setting) override;
    void SetPlayerEntryCollider(platform::GameObject& selected) override;
    void SetPlayerCharacter(platform::GameObject& selected) override;
    void SetTargetPositionZ(float pos) override { _targetPosZ = pos; }
    void SetPlayerControlActive(bool active) override { inputLocked = !active; }
    void SetGravityActive(bool active) override { _gravityActive = active; }
    void PrepareRevive() override;
    void RestartGame(std::optional<platform::Vector3> position = std::nullopt) override;
    void ResetCharacterActivities() override;
    void StartAscendToFlight() override;
    void StartDescendFromFlight() override;
    void StopSliding() override;
    IMainCharacter* mainCharacter() const override { return m_mainCharacter; }
    PimoAnimation* pimoAnimation() const override;
    GameCamera* gameCamera() const override { return _gameCamera; }
    platform::Transform& transform() const override { return Component::transform(); }
    PlayerLanePosition lanePosition() const override;
    void SetLanePosition(PlayerLanePosition lane) override;
    float totalSpeed() const override;
    float PowerUpSpeed() const override { return m_powerUpSpeed; }
    void SetPowerUpSpeed(float speed) override { m_powerUpSpeed = speed; }
    float jumpBonus() const override { return m_jumpBonus; }
    void SetJumpBonus(float bonus) override { m_jumpBonus = bonus; }
    float BikeSpeedBonus() const override { return m_bikeSpeedBonus; }
    void SetBikeSpeedBonus(float bonus) override { m_bikeSpeedBonus = bonus; }
    bool isRunning() const override { return m_isRunning; }
    void SetIsRunning(bool running) override;
    bool isSliding() const override { return m_isSliding; }
    bool isFlying() const override { return m_isFlying; }
    float distanceTraveledInCurrentChunk() const override { return m_distanceTraveledInCurrentChunk; }
    IChunkObject* currentChunk() const override { return m_currentChunk; }
    TouchInputState touchState() const override { return m_touchState; }
    void SetTouchState(TouchInputState state) override { m_touchState = state; }
    void ResetPosition(float distance) override;
    void ResetLanePosition() override;
    void SetOiled(bool isOiled) override;
    void PlaySound(std::string_view path) override;

    // --- ICharacterCollision ---
    void OnRampAscend(float rampHeight) override;
    void OnHitObstacle(ObstacleTag* ot, const platform::Vector3& hitPos, std::string_view obstacleName) override;
    void OnHitTrap(TrapAnim /*ta*/) override {}
    void OnHitSideRamp(const platform::Vector3& rampPos) override;
    void EnterChunk(IChunkObject* chunkObject) override;
    ControlScheme controlScheme() const override { return m_controlScheme; }
    void SetControlScheme(ControlScheme scheme) override;

    // --- ITutorialForceInput ---
    void CommitInput(SwipeInput swipeDirection) override;

    // --- requests (swipes, keys and the tutorial end here) ---
    void TryMoveLeft();
    void TryMoveRight();
    void TryJump();
    void TrySlide();
    void StopJumping();
    // Gravity, the ground test and landing for one step of `stepTime` seconds.
    void Gravity(float stepTime);
    void SetCharacterToGround();
    void CheckSideRampHit();

    // --- settings of the template ---
    platform::GameObject* _particleSnow = nullptr;       // the seasonal snow around the hero
    platform::LayerMask _laneAndRampLayerMask;           // ground and ramps for the queue rays
    GameCamera* _gameCamera = nullptr;
    float _defaultRamp = 0.2f;                           // the ground line: lowest value of _ramp
    float _coyoteDuration = 0.15f;                       // seconds a jump is still allowed after leaving the ground
    float _targetPosMatchSpeedZ = 10.0f;                 // easing rate of the forward offset
    float _prepareReviveOffsetZ = 5.0f;                  // set back for a revive
    float rotationSpeed = 3.0f;                          // turning rate along the path

    // --- state (the body and tests read it) ---
    bool changespeed = true;        // the snow's bike speed is not applied
    float baseSpeed = 0.0f;         // world units per second, before the cap and bonuses
    bool isCrashed = false;         // an unprotected crash; cleared by a reset
    bool isJumping = false;         // a jump is under way or the hero has not landed since
    bool inputLocked = false;       // the player's swipes and keys are ignored
    bool _isChangingLane = false;
    bool _isHittingSideramp = false;  // this lane change has bounced already
    bool _isAscending = false;        // rising (jump or flight)
    bool _isSuperJumping = false;
    bool _isSlidingAfterJump = false;
    bool _isSlidingAfterSuperJump = false;
    float _ramp = 0.0f;               // ground height under the hero as tracked
    float _targetPosX = 0.0f;         // target lane offset: exactly -2.8, 0 or 2.8
    float _targetPosZ = 0.0f;         // forward offset the body eases to
    float _timeElapsed = 0.0f;        // running seconds counted by the speed ramp
    float _slideTimer = 0.0f;         // seconds left of the slide
    float _targetJumpHeight = 0.0f;   // body height at which the jump stops rising
    float _jumpGlideTimer = 0.0f;     // hover seconds left
    float _coyoteTimer = 0.0f;        // a jump is allowed while it is 0 or more
    float _verticalSpeed = 0.0f;      // units per second under gravity
    bool _gravityActive = true;       // gravity is processed at all
    bool _gravityActiveAndEnabled = true;  // gravity pulls
    bool _lastGrounded = true;
    std::vector<BezierCurve*> pathCurves;  // first in, first out; the front is being followed
    SwipeInput _queuedInput = SwipeInput::NONE;
    platform::Vector2 _initialMousePosition{0.0f};
    bool _isMouseInputPending = false;
    int _initialFingerID = 0;
    platform::Vector2 _initialTouchPosition{0.0f};
    float _totalDistanceTraveled = 0.0f;  // along the straight stretch
    const GridCourseScriptable* currentChunkData = nullptr;  // nothing reads it

    const GameplaySetting& gameplaySetting() const;
    IGameplayManager* gameplayManager() const { return _gameplayManager; }
    EntryPointCollider* entryPointCollider() const { return _epc; }

private:
    // Per frame.
    void UpdateSnow();
    void UpdateSnowBikeSpeed();
    void CheckInput();
    void CheckTouchInput();
    void CheckMouseInput();
    void CheckKeyboardInput();
    // Acts on a drag from `anchor` to `position`; true when it was a swipe.
    bool Swipe(const platform::Vector2& anchor, const platform::Vector2& position);

    // Lanes.
    void InitiateLaneChange(float target, CharacterState state);
    platform::Routine PerformChangeLane();

    // Jump and slide.
    platform::Routine JumpMovement();
    // Flight: up to the flight height, then down until the ground test lands the hero.
    platform::Routine AscendToFlight();
    platform::Routine DescendFromFlight();
    platform::Routine PerformSlideMovement();
    void TryQueueJump();
    void TryQueueSlide();
    // A ray from 2 above the body, 5 down: the body at most jumpQueueLandingHeight above what it hits.
    bool NearGroundForQueue() const;

    // Path.
    platform::Routine PathCurvesMove();
    void Accelerate(float dt);
    void UpdateMovingCamera();
    void ForceGetPathCurves();
    void MoveAlongHeading(float distance);

    void ResetPowerups();
    void ResetInputTracking();

    // Hits (CharacterControlHits.cpp).
    // Puts the body 0.2 short of a contact that is not at least 0.2 ahead.
    void FixCollisionWithObstaclePosition(const platform::Vector3& hitPos);
    void PlayDeathAnimation(DeathAnim da);
    void PlayDeathSound(DeathSound ds);
    platform::Routine DefaultGameOver(DeathAnim da);
    platform::Routine TripGameOver();
    // The camera's local height has reached its follow target (offset included).
    bool CameraSettled() const;

    platform::Vector3 mainCharacterLocalPosition() const;
    void SetMainCharacterLocalPosition(const platform::Vector3& position);
    platform::Animator* BodyAnimator() const;
    void PlayGameplaySound(std::string_view name) const;
    void ShakeCamera() const;

    const GameplaySetting* _gameplaySetting = nullptr;  // borrowed, read live
    IGameplayManager* _gameplayManager = nullptr;       // borrowed
    IMainCharacter* m_mainCharacter = nullptr;          // the body, below the node
    EntryPointCollider* _epc = nullptr;                 // the lane trigger, below the node
    std::unique_ptr<SkidMarks> _skidMarks;

    float m_powerUpSpeed = 0.0f;
    float m_jumpBonus = 0.0f;
    float m_bikeSpeedBonus = 0.0f;
    bool m_isRunning = false;
    bool m_isSliding = false;
    bool m_isFlying = false;
    bool m_descentStarted = false;  // a descent from flight was ever started
    bool m_headingWarned = false;   // "no curve ahead" was logged for this stretch
    ControlScheme m_controlScheme = ControlScheme::Normal;
    IChunkObject* m_currentChunk = nullptr;
    TouchInputState m_touchState = TouchInputState::None;
    float m_distanceTraveledInCurrentChunk = 0.0f;

    platform::RoutineHandle _slideRoutine;
    platform::RoutineHandle _jumpRoutine;
    platform::RoutineHandle _ascendToFlightRoutine;
    platform::RoutineHandle _descendFromFlightRoutine;
    platform::RoutineHandle pathCurvesMoveRoutine;
    platform::Subscription m_onCharacterStopped;
};

}  // namespace pimo
