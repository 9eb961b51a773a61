/*
 * Drives the hero through a run on two levels: PathCurvesMove carries this component's node along
 * the track in fixed steps, while the hero body, a child of it, moves locally between lanes, up in
 * jumps and flight, and down by gravity. Update reads the input and applies gravity each frame;
 * the moves it starts are routines. They share _targetPosX (the lane aimed at), _ramp (the ground
 * height the camera follows), and the ascending and gravity flags, which decide who may change the
 * body's height. SetGameplayManager and SetPlayerEntryCollider come before SetPlayerCharacter,
 * which hands their results to the body.
 */
#include "hero/CharacterControl.hpp"

#include <algorithm>
#include <cmath>

#include "core/IDebugOverlay.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IGameplayUI.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "hero/EntryPointCollider.hpp"
#include "hero/GameCamera.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "platform/app/Application.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/QuaternionMath.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "track/AreaData.hpp"
#include "track/BezierCurve.hpp"
#include "track/IChunkObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

using platform::Input;
using platform::KeyCode;
using platform::Mathf;
using platform::Routine;
using platform::Time;
using platform::Vector2;
using platform::Vector3;

namespace {
const Vector3 kUp{0.0f, 1.0f, 0.0f};
const Vector3 kDown{0.0f, -1.0f, 0.0f};
}  // namespace

CharacterControl::CharacterControl() { pathCurves.reserve(16); }

// Takes over only the settings and the two scene references. The hero body, the manager and the
// state of the run are not copied, so a clone needs the set-up calls of its own.
CharacterControl::CharacterControl(const CharacterControl& other)
    : Component(other),
      ICharacterControl(other),
      ICharacterCollision(other),
      ITutorialForceInput(other),
      _particleSnow(other._particleSnow),
      _laneAndRampLayerMask(other._laneAndRampLayerMask),
      _gameCamera(other._gameCamera),
      _defaultRamp(other._defaultRamp),
      _coyoteDuration(other._coyoteDuration),
      _targetPosMatchSpeedZ(other._targetPosMatchSpeedZ),
      _prepareReviveOffsetZ(other._prepareReviveOffsetZ),
      rotationSpeed(other.rotationSpeed) {
    pathCurves.reserve(16);
}

// ================================================================ lifecycle

void CharacterControl::Awake() {
    m_onCharacterStopped = IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        if (m_mainCharacter) m_mainCharacter->SetLocalRotation(platform::kIdentity);
    });
}

// The subscribed lambda captures this object, so the subscription has to end before the object
// does.
void CharacterControl::OnDestroy() { m_onCharacterStopped.Release(); }

void CharacterControl::RemapReferences(const platform::CloneMap& map) {
    // After a copy both pointers still name the template's objects; this turns them to the clone's
    // own.
    map.RemapInPlace(_particleSnow);
    map.RemapInPlace(_gameCamera);
}

const GameplaySetting& CharacterControl::gameplaySetting() const {
    // Stands in until SetGameplayManager has run, so callers can read settings without a null
    // test.
    static const GameplaySetting defaults;
    return _gameplaySetting ? *_gameplaySetting : defaults;
}

// ================================================================ set-up

void CharacterControl::SetGameplayManager(IGameplayManager* gm, const GameplaySetting& setting) {
    _gameplayManager = gm;
    // Only the address is kept: the setting must outlive this component, and a later change to its
    // values takes effect at the next read.
    _gameplaySetting = &setting;
    if (_gameCamera) _gameCamera->SetGameplaySetting(setting);
}

void CharacterControl::SetPlayerEntryCollider(platform::GameObject& selected) {
    selected.transform().SetParent(&transform(), true);
    _epc = selected.GetComponent<EntryPointCollider>();
}

void CharacterControl::SetPlayerCharacter(platform::GameObject& selected) {
    m_mainCharacter = selected.GetComponent<IMainCharacter>();
    // On failure the body pointer is left null, even if an earlier hero was set. The helpers below
    // then read a zero position and skip their writes.
    if (!m_mainCharacter) {
        PimoDebugger::PrintError(selected.name() + " has no hero body");
        return;
    }
    m_mainCharacter->SetCharacterCollision(this, _epc);
    if (PimoAnimation* animation = m_mainCharacter->GetPimoAnimation()) animation->SetGameplayManager(_gameplayManager);
    selected.transform().SetParent(&transform(), true);
    if (_gameCamera) _gameCamera->SetMainCharacter(m_mainCharacter);
    _skidMarks = std::make_unique<SkidMarks>();
}

PimoAnimation* CharacterControl::pimoAnimation() const {
    return m_mainCharacter ? m_mainCharacter->GetPimoAnimation() : nullptr;
}

// ================================================================ small helpers

Vector3 CharacterControl::mainCharacterLocalPosition() const {
    return m_mainCharacter ? m_mainCharacter->transform().localPosition() : Vector3(0.0f);
}

void CharacterControl::SetMainCharacterLocalPosition(const Vector3& position) {
    if (m_mainCharacter) m_mainCharacter->transform().SetLocalPosition(position);
}

platform::Animator* CharacterControl::BodyAnimator() const {
    return m_mainCharacter ? m_mainCharacter->animator() : nullptr;
}

void CharacterControl::PlayGameplaySound(std::string_view name) const {
    if (_gameplayManager) _gameplayManager->PlayGameplaySound(name);
}

void CharacterControl::ShakeCamera() const {
    if (_gameCamera) _gameCamera->ShakeCamera();
}

void CharacterControl::PlaySound(std::string_view path) {
    IMainGameManager* mgm = _gameplayManager ? _gameplayManager->mainGameManager() : nullptr;
    if (IAudioSourceSoundManager* sound = mgm ? mgm->soundManager() : nullptr) sound->PlayGameplaySoundSingle(path, false);
}

void CharacterControl::SetOiled(bool /*isOiled*/) {
    // Oil is not supported by this controller; the call is logged and ignored.
    PimoDebugger::PrintWarning("SetOiled is not supported");
}

void CharacterControl::ResetPosition(float distance) {
    Vector3 position = transform().position();
    // Only world z is shifted, and the body follows as a child. On a curve the next step computes
    // the position afresh from the curve's node, so the shift lasts there only if the track is
    // moved by the same distance.
    position.z -= distance;
    transform().SetPosition(position);
}

void CharacterControl::ResetLanePosition() {
    _ramp = _defaultRamp;
    // A lane change still under way reads this target at its next step, finds the body already
    // there and ends by itself.
    _targetPosX = 0.0f;
    if (_gameCamera) {
        platform::Transform& camera = _gameCamera->transform();
        camera.SetLocalPosition(Vector3(0.0f, gameplaySetting().cameraHeight, camera.localPosition().z));
    }
    SetMainCharacterLocalPosition(Vector3(0.0f));
    if (_epc) _epc->transform().SetLocalPosition(Vector3(0.0f));
}

// ================================================================ per frame and input

void CharacterControl::Update() {
    if (m_isRunning) {
        UpdateSnow();
        Vector3 body = mainCharacterLocalPosition();
        // PrepareRevive sets the body back by _prepareReviveOffsetZ; this closes the gap by a
        // share of what is left each frame, fast at first and then slower.
        body.z = Mathf::Lerp(body.z, _targetPosZ, Time::deltaTime() * _targetPosMatchSpeedZ);
        SetMainCharacterLocalPosition(body);
        CheckInput();
        Gravity(Time::deltaTime());
    }
    // Kept outside the running test so that a bike that ends while the hero stands still is
    // noticed too.
    UpdateSnowBikeSpeed();
}

void CharacterControl::UpdateSnow() {
    auto* snow = _particleSnow ? _particleSnow->GetComponent<platform::ParticleSystem>() : nullptr;
    IMainGameManager* mgm = _gameplayManager ? _gameplayManager->mainGameManager() : nullptr;
    if (!snow || !mgm) return;
    platform::MinMaxCurve& rate = snow->emission().rateOverTime;
    if (mgm->snowOn()) {
        ITreadmillManager* track = _gameplayManager->treadmillManager();
        const AreaData* area = track ? track->CurrentAreaData() : nullptr;
        const bool ambrel = area && area->name == "AmbrelTown";
        // The rate is written only when it has to change: raised to 150 in the named area, cut to
        // 0 in other areas or when no area is known.
        if (ambrel && rate.constant() < 150.0f) rate = 150.0f;
        if (!ambrel && rate.constant() > 0.0f) rate = 0.0f;
        return;
    }
    IUIManager* ui = mgm->uiManager();
    // Looked up quietly: a build without the HUD counts it as hidden.
    const platform::GameObject* hud = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_GAMEPLAY)) : nullptr;
    const bool hudActive = hud && hud->activeInHierarchy();
    if (!hudActive && rate.constant() > 0.0f) rate = 0.0f;
}

void CharacterControl::UpdateSnowBikeSpeed() {
    const bool bike = _gameplayManager && _gameplayManager->IsBikeActive();
    auto* snow = _particleSnow ? _particleSnow->GetComponent<platform::ParticleSystem>() : nullptr;
    // changespeed is true while the bike's share is not applied, so a bike's start and its end
    // each edit the multiplier once and not every frame. At a totalSpeed of 20 the start lowers it
    // by 10.
    if (bike && changespeed) {
        if (snow) snow->velocityOverLifetime().zMultiplier += totalSpeed() * -0.5f;
        changespeed = false;
    } else if (!bike && !changespeed) {
        if (snow) snow->velocityOverLifetime().zMultiplier += totalSpeed() * 0.5f;
        changespeed = true;
    }
}

void CharacterControl::CheckInput() {
    if (inputLocked) return;
    if (Input::touchSupported()) {
        CheckTouchInput();
    } else {
        CheckKeyboardInput();
        CheckMouseInput();
    }
    // Runs after the fresh input, so a newer swipe can replace the queued one first. The Try
    // method called clears the queue when it acts; when it refuses, the entry stays and is tried
    // again next frame.
    if (_queuedInput != SwipeInput::NONE) CommitInput(_queuedInput);
}

bool CharacterControl::Swipe(const Vector2& anchor, const Vector2& position) {
    const float dx = std::abs(position.x - anchor.x);
    const float dy = std::abs(position.y - anchor.y);
    // One axis must both pass the threshold and exceed the other. A drag of exactly 80 by 80 is no
    // swipe whatever the threshold, and the finger has to lean to one side before anything fires.
    // The result is true even if the move itself is then refused or queued, so the gesture counts
    // as used.
    if (dx > kSwipeThreshold && dx > dy) {
        if (position.x > anchor.x)
            TryMoveRight();
        else
            TryMoveLeft();
        return true;
    }
    if (dy > dx && dy > kSwipeThreshold) {
        if (position.y > anchor.y)
            TryJump();
        else
            TrySlide();
        return true;
    }
    return false;
}

void CharacterControl::CheckTouchInput() {
    if (Input::touchCount() == 0) {
        m_touchState = TouchInputState::None;
        return;
    }
    // A press gives at most one swipe: after it the state stays Swiped until no finger is left on
    // the screen.
    if (m_touchState == TouchInputState::Swiped) return;
    const platform::Touch touch = Input::GetTouch(0);
    // A new finger or a new press sets a fresh anchor and waits for the next frame; measuring from
    // the old anchor would read the distance between two touches as a swipe.
    if (m_touchState != TouchInputState::Touched || touch.fingerId != _initialFingerID ||
        touch.phase == platform::TouchPhase::Began) {
        _initialFingerID = touch.fingerId;
        _initialTouchPosition = touch.position;
        m_touchState = TouchInputState::Touched;
        return;
    }
    if (Swipe(_initialTouchPosition, touch.position)) m_touchState = TouchInputState::Swiped;
}

void CharacterControl::CheckMouseInput() {
    if (Input::GetMouseButtonDown(0)) {
        _initialMousePosition = Input::mousePosition();
        // Cleared by the first swipe, so holding the button and dragging on does not trigger a
        // second move before the next press.
        _isMouseInputPending = true;
    }
    if (Input::GetMouseButton(0) && _isMouseInputPending && Swipe(_initialMousePosition, Input::mousePosition()))
        _isMouseInputPending = false;
}

void CharacterControl::CheckKeyboardInput() {
    // One key counts per frame; when several go down together, the order of these tests decides,
    // with up first.
    if (Input::GetKeyDown(KeyCode::UpArrow))
        TryJump();
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        TryMoveRight();
    else if (Input::GetKeyDown(KeyCode::LeftArrow))
        TryMoveLeft();
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        TrySlide();
}

void CharacterControl::CommitInput(SwipeInput swipeDirection) {
    switch (swipeDirection) {
        case SwipeInput::SWIPE_UP: TryJump(); break;
        case SwipeInput::SWIPE_DOWN: TrySlide(); break;
        case SwipeInput::SWIPE_LEFT: TryMoveLeft(); break;
        case SwipeInput::SWIPE_RIGHT: TryMoveRight(); break;
        case SwipeInput::NONE: break;
    }
}

void CharacterControl::ResetInputTracking() {
    _initialFingerID = -1;
    _isMouseInputPending = false;
    m_touchState = TouchInputState::None;
    _queuedInput = SwipeInput::NONE;
}

// ================================================================ lanes

PlayerLanePosition CharacterControl::lanePosition() const {
    // Reports the lane aimed at, which during a change is not yet where the body is. The exact
    // comparison works because the target is assigned only 0 or plus or minus kLaneOffset, and the
    // side ramp arithmetic gives exactly these values too.
    if (_targetPosX == -kLaneOffset) return PlayerLanePosition::Left;
    if (_targetPosX == kLaneOffset) return PlayerLanePosition::Right;
    return PlayerLanePosition::Mid;
}

void CharacterControl::SetLanePosition(PlayerLanePosition lane) {
    // Only the middle lane is acted on; a request for another lane has no effect.
    if (lane == PlayerLanePosition::Mid) InitiateLaneChange(0.0f, CharacterState::RUNNING);
}

void CharacterControl::TryMoveRight() {
    if (_isChangingLane) {
        _queuedInput = SwipeInput::SWIPE_RIGHT;
        return;
    }
    _queuedInput = SwipeInput::NONE;
    // A move covers one lane: from the middle to the right, or from the left to the middle, never
    // straight across. LockRight closes the right lane to a hero in the middle, and LockMidRight
    // keeps one on the left where he is. In the right lane already, the call does no more than
    // clear the queue.
    if (_targetPosX == 0.0f && m_controlScheme != ControlScheme::LockRight &&
        m_controlScheme != ControlScheme::LockLeftRight)
        InitiateLaneChange(kLaneOffset, CharacterState::JUMP_RIGHT);
    else if (_targetPosX < 0.0f && m_controlScheme != ControlScheme::LockMidRight)
        InitiateLaneChange(0.0f, CharacterState::JUMP_RIGHT);
}

void CharacterControl::TryMoveLeft() {
    if (_isChangingLane) {
        _queuedInput = SwipeInput::SWIPE_LEFT;
        return;
    }
    _queuedInput = SwipeInput::NONE;
    // The mirror image of TryMoveRight: LockLeft closes the left lane to a hero in the middle, and
    // LockMidLeft keeps one on the right from coming back.
    if (_targetPosX == 0.0f && m_controlScheme != ControlScheme::LockLeft &&
        m_controlScheme != ControlScheme::LockLeftRight)
        InitiateLaneChange(-kLaneOffset, CharacterState::JUMP_LEFT);
    else if (_targetPosX > 0.0f && m_controlScheme != ControlScheme::LockMidLeft)
        InitiateLaneChange(0.0f, CharacterState::JUMP_LEFT);
}

void CharacterControl::InitiateLaneChange(float target, CharacterState state) {
    _targetPosX = target;
    // A slide or a flight keeps its own pose during the sidestep. The body is moved by the routine
    // either way.
    if (!m_isFlying && !m_isSliding && m_mainCharacter) m_mainCharacter->SetAnimation(state);
    PlaySound("action_sidestep");
    StartRoutine(PerformChangeLane());
}

Routine CharacterControl::PerformChangeLane() {
    _isChangingLane = true;
    if (_skidMarks) _skidMarks->ResetSkidCount();
    // The entry collider goes to the target lane at once, ahead of the body. It is placed again
    // after the loop because a side ramp may have changed the target meanwhile.
    if (_epc) _epc->transform().SetLocalPosition(Vector3(_targetPosX, 0.0f, mainCharacterLocalPosition().z));
    while (std::abs(mainCharacterLocalPosition().x - _targetPosX) > 0.001f) {
        // Tested before each step, as a hit rewrites _targetPosX. The step below reads the target
        // afresh, so the same routine carries him back without a restart.
        CheckSideRampHit();
        const Vector3 body = mainCharacterLocalPosition();
        const float step = gameplaySetting().laneChangeSpeed * Time::fixedDeltaTime();
        // Only x is pulled to the target. Height and z are taken as they are now, so a jump or
        // fall goes on during the change. With laneChangeSpeed 10 and a fixed step of 0.02 s he
        // moves 0.2 units per step.
        SetMainCharacterLocalPosition(platform::MoveTowards(body, Vector3(_targetPosX, body.y, body.z), step));
        co_await platform::WaitForFixedUpdate();
    }
    Vector3 body = mainCharacterLocalPosition();
    // Removes the last thousandth, so that small remainders don't add up over many changes.
    body.x = _targetPosX;
    SetMainCharacterLocalPosition(body);
    if (_epc) _epc->transform().SetLocalPosition(Vector3(_targetPosX, 0.0f, body.z));
    _isChangingLane = false;
    _isHittingSideramp = false;
}

void CharacterControl::SetControlScheme(ControlScheme scheme) {
    // Outside a run the call is dropped whole: the scheme is not even stored for later.
    if (!m_isRunning) return;
    m_controlScheme = scheme;
    const bool left = _targetPosX == -kLaneOffset;
    const bool right = _targetPosX == kLaneOffset;
    const bool mid = !left && !right;
    switch (scheme) {
        // The tests use the lane he is heading for. If the new scheme closes it, he is sent to a
        // neighbouring lane at once, with the running animation in place of a sidestep.
        case ControlScheme::LockLeft:
            if (left) InitiateLaneChange(0.0f, CharacterState::RUNNING);
            break;
        case ControlScheme::LockRight:
            if (right) InitiateLaneChange(0.0f, CharacterState::RUNNING);
            break;
        case ControlScheme::LockLeftRight:
            if (left || right) InitiateLaneChange(0.0f, CharacterState::RUNNING);
            break;
        case ControlScheme::LockMidLeft:
            if (mid) InitiateLaneChange(kLaneOffset, CharacterState::RUNNING);
            break;
        case ControlScheme::LockMidRight:
            if (mid) InitiateLaneChange(-kLaneOffset, CharacterState::RUNNING);
            break;
        case ControlScheme::Normal:
        case ControlScheme::Disabled: break;
    }
}

// ================================================================ jump and slide

void CharacterControl::TryJump() {
    // A coyote timer of exactly zero still allows the jump; only below zero has he been off the
    // ground too long. A refused jump may be kept for the landing instead.
    if (m_isFlying || isJumping || _coyoteTimer < 0.0f) {
        TryQueueJump();
        return;
    }
    _queuedInput = SwipeInput::NONE;
    StopSliding();
    // Has to come before the flags below are set, since it clears _isSuperJumping, and before the
    // new routine starts, since it stops the one in _jumpRoutine.
    StopJumping();
    if (m_mainCharacter) {
        m_mainCharacter->SetCollider(CharacterState::RUNNING);
        m_mainCharacter->SetAnimation(CharacterState::JUMP);
    }
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Grounded", false);
    _lastGrounded = false;
    // Uses up the grace time, so that after the glide Gravity spends just one frame on the timer
    // before he starts to fall.
    _coyoteTimer = 0.0f;
    if (m_jumpBonus > 0.0f) {
        // Besides picking the sound, this flag makes the camera follow the height of the jump.
        _isSuperJumping = true;
        PlayGameplaySound("powerup_nessa_jump");
        if (PimoAnimation* animation = pimoAnimation()) animation->SetNessaEffect();
    }
    const bool bike = _gameplayManager && _gameplayManager->IsBikeActive();
    PlayGameplaySound(_isSuperJumping ? "jump2" : bike ? "action_jump_bike" : "action_jump");
    _jumpRoutine = StartRoutine(JumpMovement());
}

Routine CharacterControl::JumpMovement() {
    const GameplaySetting& s = gameplaySetting();
    _gravityActiveAndEnabled = false;
    isJumping = true;
    _isAscending = true;
    _verticalSpeed = s.jumpSpeed;
    // The rise has constant speed and no gravity. From a ground of 1 with jumpHeight 3 and no
    // bonus the target is 4; at jumpSpeed 10 and a 0.02 s step that takes about 15 steps of 0.2.
    // The last step may pass the target a little.
    _targetJumpHeight = s.jumpHeight + mainCharacterLocalPosition().y + m_jumpBonus;
    while (_isAscending && mainCharacterLocalPosition().y < _targetJumpHeight) {
        Vector3 body = mainCharacterLocalPosition();
        body.y += _verticalSpeed * Time::fixedDeltaTime();
        SetMainCharacterLocalPosition(body);
        co_await platform::WaitForFixedUpdate();
    }
    // The fall starts from rest, after a glide at the top that is counted in rendered frames, not
    // in fixed steps. isJumping stays set until the landing calls StopJumping.
    _verticalSpeed = 0.0f;
    _isAscending = false;
    _jumpGlideTimer = s.airGlideDuration;
    while (_jumpGlideTimer > 0.0f) {
        _jumpGlideTimer -= Time::deltaTime();
        co_await platform::NextFrame();
    }
    _gravityActiveAndEnabled = true;
}

void CharacterControl::StopJumping() {
    _isAscending = false;
    // Stopping the routine skips its last line, so gravity has to be switched on here or he would
    // hang in the air.
    _gravityActiveAndEnabled = true;
    // Drops a rise but keeps a fall: 8 becomes 0, while -5 stays -5.
    _verticalSpeed = std::min(0.0f, _verticalSpeed);
    _jumpGlideTimer = 0.0f;
    _isSuperJumping = false;
    isJumping = false;
    StopRoutine(_jumpRoutine);
}

void CharacterControl::TrySlide() {
    if (m_isFlying || _isChangingLane || _slideTimer > 0.0f) {
        TryQueueSlide();
        return;
    }
    // Both flags are read first because StopJumping clears them, and the slide has to remember
    // what it interrupted.
    const bool wasJumping = isJumping;
    const bool wasSuperJumping = _isSuperJumping;
    _queuedInput = SwipeInput::NONE;
    StopSliding();
    StopJumping();
    _isSlidingAfterJump = wasJumping;
    if (wasSuperJumping) _isSlidingAfterSuperJump = true;
    // A slide in the air turns into a dive. Gravity adds _verticalSpeed to the height, so the
    // setting has to be negative to bring him down.
    if (m_mainCharacter && !m_mainCharacter->CheckGrounded()) _verticalSpeed = gameplaySetting().jumpDownSpeed;
    if (m_mainCharacter) {
        m_mainCharacter->SetCollider(CharacterState::ROLL);
        m_mainCharacter->SetAnimation(CharacterState::ROLL);
    }
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Sliding", true);
    _slideRoutine = StartRoutine(PerformSlideMovement());
}

Routine CharacterControl::PerformSlideMovement() {
    m_isSliding = true;
    _slideTimer = gameplaySetting().slideDuration;
    while (_slideTimer > 0.0f) {
        _slideTimer -= Time::fixedDeltaTime();
        co_await platform::WaitForFixedUpdate();
    }
    // Reached only when the slide runs its full time; a slide cut short is tidied by StopSliding.
    if (m_mainCharacter) m_mainCharacter->SetCollider(CharacterState::RUNNING);
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Sliding", false);
    _isSlidingAfterSuperJump = false;
    m_isSliding = false;
}

// Repeats the routine's closing steps, because stopping the routine skips them. The zeroed timer
// also lets TrySlide accept a new slide straight away.
void CharacterControl::StopSliding() {
    _isSlidingAfterJump = false;
    _slideTimer = 0.0f;
    _isSlidingAfterSuperJump = false;
    m_isSliding = false;
    if (m_mainCharacter) m_mainCharacter->SetCollider(CharacterState::RUNNING);
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Sliding", false);
    StopRoutine(_slideRoutine);
}

bool CharacterControl::NearGroundForQueue() const {
    if (!m_mainCharacter) return false;
    const Vector3 body = m_mainCharacter->transform().position();
    platform::RaycastHit hit;
    // The ray starts 2 above the feet and is 5 long, so it sees ground down to 3 below them, and
    // also a surface slightly above. With the body at 4 it covers heights 6 to 1; ground at 3
    // gives a gap of 1, which passes if jumpQueueLandingHeight is at least 1.
    if (!platform::Physics::Raycast(body + Vector3(0.0f, 2.0f, 0.0f), kDown, 5.0f, _laneAndRampLayerMask, hit))
        return false;
    return body.y - hit.point.y <= gameplaySetting().jumpQueueLandingHeight;
}

void CharacterControl::TryQueueJump() {
    // A jump asked for on the way up, or in flight before the descent has begun, is forgotten;
    // otherwise it is kept only close to the ground.
    if (_isAscending) return;
    if (m_isFlying && !m_descentStarted) return;
    if (NearGroundForQueue()) _queuedInput = SwipeInput::SWIPE_UP;
}

void CharacterControl::TryQueueSlide() {
    // During a slide the next one is kept only near its end: with slideQueueTime 0.2, a swipe at
    // 0.5 s left is dropped and one at 0.15 s left is queued. In flight he must also be descending
    // and near the ground.
    if (!(_slideTimer < gameplaySetting().slideQueueTime)) return;
    if (m_isFlying && (!m_descentStarted || !NearGroundForQueue())) return;
    _queuedInput = SwipeInput::SWIPE_DOWN;
}

// ================================================================ gravity, landing and ramps

void CharacterControl::Gravity(float stepTime) {
    if (!_gravityActive || !m_mainCharacter) return;
    const bool grounded = m_mainCharacter->CheckGrounded();
    if (grounded) {
        // Just after take-off the check can still report ground; without the ascending test the
        // snap would cancel the jump or flight there. _lastGrounded limits the landing to the
        // first frame of contact.
        if (!_isAscending && !_lastGrounded) SetCharacterToGround();
    } else if (_gravityActiveAndEnabled) {
        if (_coyoteTimer >= 0.0f) {
            // Grace time after leaving the ground: no fall yet.
            _coyoteTimer -= stepTime;
        } else {
            // Speed changes first and the height then uses the new speed. With gravity 50 and a
            // 0.02 s frame, the first frame gives -1 and a drop of 0.02. The local height never
            // goes below 0 here.
            _verticalSpeed -= stepTime * gameplaySetting().gravity;
            Vector3 body = mainCharacterLocalPosition();
            if (body.y + _verticalSpeed * stepTime >= 0.0f)
                body.y += _verticalSpeed * stepTime;
            else
                body.y = 0.0f;
            SetMainCharacterLocalPosition(body);
            // Once he falls below the height the camera follows, that height comes down too, but
            // not under _defaultRamp. From 3 with the body at 2, a jump takes it to 2 at once;
            // stepping off an edge eases it, to 2.96 in a 0.02 s frame, so the camera sinks
            // softly.
            if (_ramp > body.y) {
                if (isJumping || _isSlidingAfterJump)
                    _ramp = std::max(_defaultRamp, std::min(_ramp, body.y));
                else
                    _ramp = std::max(_defaultRamp, Mathf::Lerp(_ramp, body.y, 2.0f * stepTime));
            }
        }
    }
    _lastGrounded = grounded;
}

void CharacterControl::SetCharacterToGround() {
    if (!m_mainCharacter) return;
    platform::RaycastHit hit;
    // From 1 above the feet the ray reaches 0.05 below them, so feet that have sunk into a surface
    // by less than a unit are lifted back onto it.
    const bool found = platform::Physics::Raycast(m_mainCharacter->transform().position() + kUp, kDown, 1.05f,
                                                  platform::LayerMask(kLandingMask), hit);
    // A miss counts as ground at height 0, which the ground line lifts.
    _ramp = std::max(_defaultRamp, found ? hit.point.y : 0.0f);
    Vector3 body = mainCharacterLocalPosition();
    body.y = _ramp;
    SetMainCharacterLocalPosition(body);
    m_mainCharacter->SetLocalRotation(platform::kIdentity);
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Grounded", true);
    _isAscending = false;
    _lastGrounded = true;
    _coyoteTimer = _coyoteDuration;
    _verticalSpeed = 0.0f;
    if (isJumping) StopJumping();
    // Landing is what ends a descent. Gravity has been off since the ascent began and must return
    // here, or he would not fall at the next edge.
    if (m_isFlying) {
        m_isFlying = false;
        StopRoutine(_descendFromFlightRoutine);
        _gravityActiveAndEnabled = true;
    }
}

void CharacterControl::OnRampAscend(float rampHeight) {
    // A rising jump wins over the ramp, which would otherwise pull him back down to its surface.
    if (!m_isRunning || (isJumping && _isAscending)) return;
    // Only a surface less than 0.8 above the feet is climbed. With the body at 1, a ramp height of
    // 1.5 lifts him and one of 2 is ignored.
    if (rampHeight >= mainCharacterLocalPosition().y + 0.8f) return;
    _ramp = rampHeight;
    // Refilled at each contact, so he can still jump for a moment after leaving the ramp.
    _coyoteTimer = _coyoteDuration;
    Vector3 body = mainCharacterLocalPosition();
    body.y = _ramp;
    SetMainCharacterLocalPosition(body);
}

void CharacterControl::CheckSideRampHit() {
    if (!m_mainCharacter) return;
    const platform::Transform& body = m_mainCharacter->transform();
    const bool left = body.localPosition().x > _targetPosX;
    // The body's own right vector is used, not the world axis, so the test stays sideways to him
    // where the track has turned.
    const Vector3 direction = left ? -body.right() : body.right();
    const Vector3 position = body.position();
    // Three parallel rays, one unit long: a step ahead and at the body, both at height 1, then a
    // lower one at 0.6. The first hit is enough.
    const Vector3 origins[] = {position + kUp + body.forward(), position + kUp, position + Vector3(0.0f, 0.6f, 0.0f)};
    for (const Vector3& origin : origins) {
        if (platform::Physics::Raycast(origin, direction, 1.0f, platform::LayerMask(kSideRampMask))) {
            OnHitSideRamp(platform::Normalized(direction));
            return;
        }
    }
}

void CharacterControl::OnHitSideRamp(const Vector3& rampPos) {
    // One bounce per lane change: the flag falls only when PerformChangeLane ends, so the ramp
    // still beside him on the way back does not turn him again.
    if (_isHittingSideramp || !_isChangingLane || !m_mainCharacter) return;
    _isHittingSideramp = true;
    const float x = mainCharacterLocalPosition().x;
    // The argument is the direction of the blocked move, in the world.
    const bool towardLeft = platform::Dot(rampPos, m_mainCharacter->transform().right()) < 0.0f;
    // Sends him back to the lane he came from. Going from the middle to the left, the target
    // -kLaneOffset becomes 0; going from the right to the middle, 0 becomes kLaneOffset. The
    // limits keep the result on the track.
    if (_targetPosX < x && towardLeft)
        _targetPosX = std::min(kLaneOffset, _targetPosX + kLaneOffset);
    else if (_targetPosX > x && !towardLeft)
        _targetPosX = std::max(-kLaneOffset, _targetPosX - kLaneOffset);
    PlayGameplaySound("action_collide_and_tripped");
    ShakeCamera();
}

// ================================================================ path following and speed

float CharacterControl::totalSpeed() const {
    // The bike's bonus is added outside the cap. With maxSpeed 30, a base of 28, a power-up of 5
    // and a bonus of 4, the result is 30 + 4 = 34.
    return std::min(gameplaySetting().maxSpeed, baseSpeed + m_powerUpSpeed) + m_bikeSpeedBonus;
}

void CharacterControl::SetIsRunning(bool running) {
    // Set before the routine starts, because both loops of PathCurvesMove run only while it is
    // true.
    m_isRunning = running;
    if (running) {
        // A second start replaces the handle; the routine already running goes on.
        pathCurvesMoveRoutine = StartRoutine(PathCurvesMove());
        _isMouseInputPending = false;
        _initialFingerID = -1;
        m_touchState = TouchInputState::None;
        _queuedInput = SwipeInput::NONE;
    } else {
        // The distances and queued curves are kept, so a later start goes on from the same place
        // on the track.
        StopRoutine(pathCurvesMoveRoutine);
    }
}

void CharacterControl::Accelerate(float dt) {
    const GameplaySetting& s = gameplaySetting();
    if (baseSpeed >= s.maxSpeed) return;
    _timeElapsed += dt;
    // The target climbs in stairs: with speed 10, speedInterval 20 and speedIncreament 1, 45
    // seconds give floor(2.25) = 2 stairs, so 12. The interval must not be zero. kMaxAcceleration
    // limits only the rise towards the target; a base above it drops to it in one step.
    const float target = s.speed + Mathf::Floor(_timeElapsed / s.speedInterval) * s.speedIncreament;
    const float before = baseSpeed;
    baseSpeed = std::min(baseSpeed + kMaxAcceleration * dt, target);
    if constexpr (platform::Application::isDevelopmentBuild)
        if (IDebugOverlay* overlay = IDebugOverlay::Instance(); overlay && baseSpeed != before) overlay->ShowSpeed(baseSpeed);
}

void CharacterControl::UpdateMovingCamera() {
    if (!_gameCamera) return;
    const GameplaySetting& s = gameplaySetting();
    const Vector3 body = mainCharacterLocalPosition();
    // The camera follows the ground height, not the body, so an ordinary jump does not lift it.
    float height = _ramp;
    if (_isSuperJumping || _isSlidingAfterSuperJump) {
        const float h = body.y - _ramp;
        // In a super jump the camera goes along but lags more the higher he is. With _ramp 0,
        // jumpHeight 3 and a bonus of 7, a height of 5 gives the factor 0.85 and 4.25; at 10 the
        // factor is 0.7 and the camera height 7.
        height = _ramp + h * Mathf::Lerp(1.0f, 0.7f, Mathf::Clamp01(h / (s.jumpHeight + m_jumpBonus)));
    }
    _gameCamera->UpdateCamera(body.x * s.cameraMovement, height, 0.0f);
}

void CharacterControl::MoveAlongHeading(float distance) {
    transform().SetPosition(transform().position() + transform().forward() * distance);
}

Routine CharacterControl::PathCurvesMove() {
    // The run opens straight along world forward and needs no curve; curves queued meanwhile wait.
    // Only this loop adds to _totalDistanceTraveled, so a run resumed after the stretch goes
    // directly to the curves.
    while (m_isRunning && _totalDistanceTraveled < kStraightStretch) {
        const float dt = Time::fixedDeltaTime();
        Accelerate(dt);
        UpdateMovingCamera();
        const float s = totalSpeed();
        transform().SetRotation(platform::kIdentity);
        const Vector3 position = transform().position();
        transform().SetPosition(
            platform::MoveTowards(position, position + platform::Axis::Forward * kStraightStretch, s * dt));
        if (_gameplayManager) _gameplayManager->TravelDistance(s * dt);
        _totalDistanceTraveled += s * dt;
        co_await platform::WaitForFixedUpdate();
    }
    while (m_isRunning) {
        const float dt = Time::fixedDeltaTime();
        Accelerate(dt);
        if (pathCurves.empty()) {
            // No curve ahead and none found: keep the last heading until an
            // entry point queues one, instead of reading an empty queue.
            if (!m_headingWarned) PimoDebugger::PrintWarning("No path curve ahead; keeping the heading");
            m_headingWarned = true;
            UpdateMovingCamera();
            const float s = totalSpeed();
            MoveAlongHeading(s * dt);
            if (_gameplayManager) _gameplayManager->TravelDistance(s * dt);
            co_await platform::WaitForFixedUpdate();
            continue;
        }
        m_headingWarned = false;
        BezierCurve* curve = pathCurves.front();
        const platform::Transform& node = curve->transform();
        const float d = m_distanceTraveledInCurrentChunk;
        // The curve answers in its own node's space, so point and direction are both taken into
        // the world. The position is set exactly, while the rotation below only eases towards the
        // direction, which softens the joint between two curves.
        transform().SetPosition(node.TransformPoint(curve->GetPointByDistance(d)));
        const Vector3 direction = node.TransformVector(curve->GetDirectionByDistance(d));
        const platform::Quaternion current = transform().rotation();
        transform().SetRotation(
            platform::Nlerp(current, platform::LookRotation(direction, kUp, current), dt * rotationSpeed));
        UpdateMovingCamera();
        const float s = totalSpeed();
        if (_gameplayManager) _gameplayManager->TravelDistance(s * dt);
        m_distanceTraveledInCurrentChunk += s * dt;
        if (m_distanceTraveledInCurrentChunk >= curve->TotalCurveLength) {
            pathCurves.erase(pathCurves.begin());
            // The overshoot carries into the next curve so no distance is lost: 40.3 travelled on
            // a length of 40 starts the next at 0.3. The curve can still be read here, as erasing
            // removed only the pointer to it.
            m_distanceTraveledInCurrentChunk -= curve->TotalCurveLength;
            if (pathCurves.empty()) ForceGetPathCurves();
        }
        co_await platform::WaitForFixedUpdate();
    }
}

void CharacterControl::EnterChunk(IChunkObject* chunkObject) {
    // A chunk met outside a run queues nothing and is not passed on to the track.
    if (!m_isRunning || !chunkObject) return;
    m_currentChunk = chunkObject;
    if constexpr (platform::Application::isDevelopmentBuild)
        if (IDebugOverlay* overlay = IDebugOverlay::Instance())
            if (const GridCourseScriptable* info = chunkObject->GetChunkInformation()) overlay->SetCName(info->name);
    // A chunk without a curve still becomes the current one and is reported to the track; only the
    // queue stays as it was.
    if (BezierCurve* curve = chunkObject->GetPathCurve()) pathCurves.push_back(curve);
    ITreadmillManager* track = _gameplayManager ? _gameplayManager->treadmillManager() : nullptr;
    if (track) track->EnterChunk(chunkObject);
}

void CharacterControl::ForceGetPathCurves() {
    const platform::Transform& node = transform();
    // Starts 4 behind and 6 above the node and looks along its heading, so an entry point he is
    // standing at or has just passed is found as well.
    const Vector3 origin = node.position() - 4.0f * node.forward() + 6.0f * kUp;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, node.forward(), platform::Physics::kInfinity,
                                    platform::LayerMask::GetMask({"EntryPoint"}), hit)) {
        PimoDebugger::PrintWarning("Entry point not found!");
        return;
    }
    platform::GameObject* entry = hit.gameObject();
    platform::Transform* parent = entry->transform().parent();
    // Switched off before the chunk is entered by hand, so that the hero's own contact with it
    // does not queue the same curve again.
    entry->SetActive(false);
    if (IChunkObject* chunk = parent ? parent->gameObject().GetComponent<IChunkObject>() : nullptr) EnterChunk(chunk);
}

// ================================================================ hits, resets and flight

void CharacterControl::PrepareRevive() {
    ResetCharacterActivities();
    Vector3 body = mainCharacterLocalPosition();
    // Comes after the reset, which puts the body's z back to 0; Update then eases him forward
    // again. Speed, distances and curves are kept, unlike in RestartGame, but the path routine is
    // stopped until the next SetIsRunning(true).
    body.z -= _prepareReviveOffsetZ;
    SetMainCharacterLocalPosition(body);
    if (_gameCamera) _gameCamera->InstantUpdateCamera(0.0f, 0.0f);
    inputLocked = false;
}

void CharacterControl::RestartGame(std::optional<Vector3> position) {
    ResetCharacterActivities();
    m_controlScheme = ControlScheme::Normal;
    const GameplaySetting& s = gameplaySetting();
    Vector3 start(0.0f);
    // A given position starts him there at supercarspeed with the camera set at once; without one
    // he starts at the origin at normal speed, in the opening view.
    if (position) {
        baseSpeed = s.supercarspeed;
        if (_gameCamera) _gameCamera->InstantUpdateCamera(0.0f, 0.0f);
        start = *position;
    } else {
        baseSpeed = s.speed;
        if (_gameCamera) _gameCamera->ResetToOpeningSceneState();
    }
    transform().SetPosition(start);
    transform().SetEulerAngles(Vector3(0.0f));
    _timeElapsed = 0.0f;
    m_powerUpSpeed = 0.0f;
    _totalDistanceTraveled = 0.0f;
    m_distanceTraveledInCurrentChunk = 0.0f;
    IMainGameManager* mgm = _gameplayManager ? _gameplayManager->mainGameManager() : nullptr;
    // Input stays locked until the tutorial is finished. Without a game manager there is nothing
    // to ask, and it is left open.
    inputLocked = mgm && !mgm->playerSession().TutorialFinished();
    // Cleared together with the distance in the curve, which would mean nothing on another curve.
    pathCurves.clear();
}

void CharacterControl::ResetCharacterActivities() {
    _ramp = _defaultRamp;
    _targetPosX = 0.0f;
    _targetPosZ = 0.0f;
    _coyoteTimer = _coyoteDuration;
    if (_epc) _epc->transform().SetLocalPosition(Vector3(0.0f));
    _isHittingSideramp = false;
    _lastGrounded = true;
    _gravityActiveAndEnabled = true;
    isCrashed = false;
    if (m_mainCharacter) {
        m_mainCharacter->SetLocalPosition(Vector3(0.0f, _defaultRamp, 0.0f));
        m_mainCharacter->SetLocalRotation(platform::kIdentity);
        m_mainCharacter->SetCollider(CharacterState::RUNNING);
        m_mainCharacter->SetAnimation(CharacterState::START_RUN);
        m_mainCharacter->UpdateShadow();
    }
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Flying", false);
    // Needs the body in its new place, because the ground ray starts from there. It also ends a
    // flight that was still on.
    SetCharacterToGround();
    if (_gameCamera) _gameCamera->TargetPositionOffset = Vector3(0.0f);
    ResetInputTracking();
    StopJumping();
    StopSliding();
    ResetPowerups();
    StopRoutine(pathCurvesMoveRoutine);
}

void CharacterControl::ResetPowerups() {
    // Takes back the bike, the jump bonus and the flight. m_powerUpSpeed is left as it is;
    // RestartGame clears that itself.
    m_bikeSpeedBonus = 0.0f;
    m_jumpBonus = 0.0f;
    m_isFlying = false;
    StopRoutine(_ascendToFlightRoutine);
    StopRoutine(_descendFromFlightRoutine);
}

void CharacterControl::StartAscendToFlight() {
    // The two stops come before the flags below, since StopJumping turns gravity on and ends the
    // ascent.
    StopJumping();
    StopSliding();
    m_isFlying = false;
    // A flight taken during a descent would otherwise have two routines pulling _ramp in opposite
    // directions.
    StopRoutine(_descendFromFlightRoutine);
    if (IGameplayUI* hud = _gameplayManager ? _gameplayManager->gameplayUI() : nullptr) hud->UnsetPowBtn();
    _isAscending = true;
    m_isFlying = true;
    m_descentStarted = false;
    _gravityActiveAndEnabled = false;
    // Starting from the body's present height avoids a jolt, and as the camera follows _ramp, it
    // climbs with him.
    _ramp = mainCharacterLocalPosition().y;
    if (m_mainCharacter) m_mainCharacter->SetLocalRotation(platform::Euler(kFlightPitch, 0.0f, 0.0f));
    if (platform::Animator* animator = BodyAnimator()) {
        animator->SetBool("Grounded", false);
        animator->SetBool("Flying", true);
    }
    _ascendToFlightRoutine = StartRoutine(AscendToFlight());
}

Routine CharacterControl::AscendToFlight() {
    const float step = kFlightSpeed * Time::fixedDeltaTime();
    while (mainCharacterLocalPosition().y < kFlightHeight && m_isFlying) {
        _ramp += step;
        Vector3 body = mainCharacterLocalPosition();
        body.y = _ramp;
        SetMainCharacterLocalPosition(body);
        co_await platform::WaitForFixedUpdate();
    }
    // From here the height holds, as gravity is still off, and Gravity may treat ground contact as
    // a landing again.
    _isAscending = false;
}

void CharacterControl::StartDescendFromFlight() {
    // From now on a jump or slide can be queued for the landing, once he is close to the ground.
    m_descentStarted = true;
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Flying", false);
    if (IGameplayUI* hud = _gameplayManager ? _gameplayManager->gameplayUI() : nullptr) hud->SetPowBtn();
    _descendFromFlightRoutine = StartRoutine(DescendFromFlight());
}

Routine CharacterControl::DescendFromFlight() {
    const float step = kFlightSpeed * Time::fixedDeltaTime();
    // Usually Gravity finds ground on the way down, and its landing clears m_isFlying and stops
    // this routine.
    while (m_isFlying) {
        _ramp -= step;
        Vector3 body = mainCharacterLocalPosition();
        body.y = _ramp;
        SetMainCharacterLocalPosition(body);
        // Below the ground line with no ground under him (a gap, a test), the flight ends there.
        if (_ramp <= _defaultRamp) {
            SetCharacterToGround();
            break;
        }
        co_await platform::WaitForFixedUpdate();
    }
}

}  // namespace pimo
