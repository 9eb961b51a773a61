// The hero controller's hits: protected and fatal hits, the contact
// correction, the death routines by kind and the death sounds.
#include <cmath>
#include <string>

#include "core/IGameplayManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/GameCamera.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/RunEffects.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "shell/FadeScreenUI.hpp"
#include "track/AreaData.hpp"
#include "track/IChunkObject.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ObstacleTag.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

namespace {
constexpr float kProtectedHitFadeSeconds = 0.7f;
}  // namespace

// A hit takes one of two ways out. Under protection the run goes on: the track is cleared, the
// bike hidden, and the method returns before any crash state is set. Otherwise the run ends, and
// because running is switched off there, a second contact in the same crash is dropped by the
// first test.
void CharacterControl::OnHitObstacle(ObstacleTag* ot, const Vector3& hitPos, std::string_view obstacleName) {
    if (!m_isRunning) return;
    if (platform::Animator* animator = BodyAnimator()) animator->SetBool("Flying", false);
    ShakeCamera();
    RunEffects::At(RunEffects::Burst::Crash, hitPos);
    // Without a tag the hit counts as a wall crash, and NONE later selects the general crash sound
    // rather than silence.
    DeathAnim da = DeathAnim::WALL_CRASH;
    DeathSound ds = DeathSound::NONE;
    if (ot) {
        da = ot->GetdeathAnim();
        ds = ot->DeathSound();
    }
    // Done before the protection test, so both outcomes start from the corrected body position.
    FixCollisionWithObstaclePosition(hitPos);

    ITreadmillManager* track = _gameplayManager ? _gameplayManager->treadmillManager() : nullptr;
    if (_gameplayManager && _gameplayManager->IsProtected()) {
        if (FadeScreenUI* fade = FadeScreenUI::Instance()) StartRoutine(fade->FadeRoutine(kProtectedHitFadeSeconds));
        if (track) track->ClearTrackObject();
        StartRoutine(_gameplayManager->ProtectionLostDelay());
        if (m_mainCharacter) {
            m_mainCharacter->HideBike();
            m_mainCharacter->PlayAnimation("Stumble");  // caught in time; runs on after it
        }
        PlayGameplaySound("powerup_bike_crash");
        return;
    }

    SetIsRunning(false);
    if (_gameplayManager) _gameplayManager->StopCharacter();
    // This has to come before PlayDeathAnimation, which starts the game over routine on this same
    // component; in the reverse order that routine would be stopped at once and the revive dialog
    // would not appear.
    StopAllRoutines();
    PlayDeathAnimation(da);
    // The slide, jump and lane change routines were cut off midway and can no longer tidy up after
    // themselves, so their leftovers are cleared by hand.
    _slideTimer = 0.0f;
    _isAscending = false;
    _jumpGlideTimer = 0.0f;
    _isChangingLane = false;
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::ObstacleHit, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    const AreaData* area = track ? track->CurrentAreaData() : nullptr;
    const GridCourseScriptable* chunk = m_currentChunk ? m_currentChunk->GetChunkInformation() : nullptr;
    platform::Analytics::CustomEvent("pl_stop", {{"pl_stop_map_name", area ? area->name : std::string()},
                                                 {"pl_stop_chunk_name", chunk ? chunk->name : std::string()},
                                                 {"pl_stop_obstacle_name", std::string(obstacleName)}});
    // Set ahead of OnCrash, so anything that call reaches already reads the hero as crashed.
    isCrashed = true;
    if (_gameplayManager) _gameplayManager->OnCrash();
    PlayDeathSound(ds);
}

// Measures how far the contact lies ahead along the body's horizontal heading and leaves the body
// alone from 0.2 upwards. Facing +z at z 10 with a contact at 10.1, the distance is 0.1, so z
// becomes 10.1 - 0.2 = 9.9. The absolute values weight each axis by the heading: here x keeps its
// value because f.x is 0. Height is never changed.
void CharacterControl::FixCollisionWithObstaclePosition(const Vector3& hitPos) {
    if (!m_mainCharacter) return;
    platform::Transform& body = m_mainCharacter->transform();
    const Vector3 p = body.position();
    const Vector3 f = body.forward();
    if ((hitPos.x - p.x) * f.x + (hitPos.z - p.z) * f.z >= 0.2f) return;
    const float x = p.x + (hitPos.x - p.x) * std::abs(f.x);
    const float z = p.z + (hitPos.z - p.z) * std::abs(f.z);
    body.SetPosition(Vector3(x - 0.2f * f.x, p.y, z - 0.2f * f.z));
}

void CharacterControl::PlayDeathAnimation(DeathAnim da) {
    switch (da) {
        case DeathAnim::TRIPPING:
        case DeathAnim::HIT_PLANK:
            StartRoutine(TripGameOver());
            break;
        case DeathAnim::CAMERA_CRASH:
            // Zeroed before the routine starts, since CameraSettled adds _ramp to its target
            // height.
            _ramp = 0.0f;
            if (_gameCamera) _gameCamera->InstantUpdateCamera(mainCharacterLocalPosition().x, 0.0f);
            StartRoutine(DefaultGameOver(da));
            break;
        default:
            StartRoutine(DefaultGameOver(da));
            break;
    }
    if (m_mainCharacter) m_mainCharacter->PlayDeathAnimation(da);
}

void CharacterControl::PlayDeathSound(DeathSound ds) {
    switch (ds) {
        case DeathSound::NONE: PlayGameplaySound("action_crash"); break;
        case DeathSound::CAR_BRAKE: PlayGameplaySound("car_breaking"); break;
        case DeathSound::CAR_HONK: PlayGameplaySound("stage_ambrel_car_honk"); break;
        case DeathSound::BRACKEL_HIT:
        case DeathSound::SEWER_HIT: break;
    }
}

bool CharacterControl::CameraSettled() const {
    if (!_gameCamera) return true;
    // The follow target is local to this node and carries the camera's offset.
    const float target = gameplaySetting().cameraHeight + _ramp + _gameCamera->TargetPositionOffset.y;
    return std::abs(_gameCamera->transform().localPosition().y - target) <= 0.1f;
}

// Waits out the death, lets an airborne body fall to the ground, holds until the camera has
// settled and then asks for the revive dialog. It runs its own fall instead of calling Gravity.
Routine CharacterControl::DefaultGameOver(DeathAnim da) {
    const float gravity = gameplaySetting().gravity;
    if (m_mainCharacter && m_mainCharacter->CheckGrounded()) {
        co_await platform::WaitForSeconds(3.0);
    } else {
        // The fall starts from rest, whatever speed a jump or an earlier drop had left.
        _verticalSpeed = 0.0f;
        if (da != DeathAnim::CURTAIN) co_await platform::WaitForSeconds(1.2);
        while (m_mainCharacter) {
            if (m_mainCharacter->CheckGrounded()) {
                co_await platform::WaitForSeconds(1.0);
                break;
            }
            const float step = platform::Time::fixedDeltaTime();
            // Speed is updated before position. With a gravity of 20 and a step of 0.02, the first
            // pass gives -0.4 and lowers the body by 0.008. Local height is held at 0 or above.
            _verticalSpeed -= step * gravity;
            Vector3 body = mainCharacterLocalPosition();
            body.y = std::max(body.y + _verticalSpeed * step, 0.0f);
            SetMainCharacterLocalPosition(body);
            co_await platform::WaitForFixedUpdate();
            // Tracks the falling body, so the camera loop below aims at the height where it
            // landed.
            _ramp = mainCharacterLocalPosition().y;
        }
    }
    const float movement = gameplaySetting().cameraMovement;
    while (!CameraSettled()) {
        // The camera pointer needs no test here: CameraSettled returns true when there is none,
        // and the loop is not entered.
        _gameCamera->UpdateCamera(mainCharacterLocalPosition().x * movement, _ramp, 0.0f);
        co_await platform::WaitForFixedUpdate();
    }
    if (_gameplayManager) _gameplayManager->ShowReviveDialog();
    co_await platform::NextFrame();
}

// Keeps the ordinary gravity and landing going for three seconds of physics steps, about 150 at
// 0.02 each, with the camera following. The dialog comes a second later, without waiting for the
// camera to settle.
Routine CharacterControl::TripGameOver() {
    // A hover at the top of a jump may have been cut short with the pull switched off; Gravity
    // would then not bring the body down.
    _gravityActiveAndEnabled = true;
    const float movement = gameplaySetting().cameraMovement;
    for (float t = 0.0f; t < 3.0f;) {
        const float step = platform::Time::fixedDeltaTime();
        Gravity(step);
        if (_gameCamera) _gameCamera->UpdateCamera(mainCharacterLocalPosition().x * movement, _ramp, t);
        t += step;
        co_await platform::WaitForFixedUpdate();
    }
    co_await platform::WaitForSeconds(1.0);
    if (_gameplayManager) _gameplayManager->ShowReviveDialog();
}

}  // namespace pimo
