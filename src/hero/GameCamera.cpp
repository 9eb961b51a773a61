/*
 * Places the run camera and plays its effects. UpdateCamera eases toward the follow target and
 * InstantUpdateCamera jumps to it, both from the same settings. Shake, ChangeFov and RotateToFront
 * are routines spread over many steps; SetFOV and ResetFOV steer the running change through its
 * handle and the resetFOV flag.
 */
#include "hero/GameCamera.hpp"

#include "hero/CameraParticle.hpp"
#include "hero/IMainCharacter.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Mathf;
using platform::Routine;
using platform::Time;
using platform::Vector3;

void GameCamera::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(cameraParticle);
    map.RemapInPlace(gameCamera);
}

const GameplaySetting& GameCamera::Setting() const {
    static const GameplaySetting defaults;
    return setting ? *setting : defaults;
}

void GameCamera::UpdateCamera(float charX, float ramp, float z) {
    const GameplaySetting& s = Setting();
    const Vector3 target = Vector3(charX, s.cameraHeight + ramp, s.cameraDepth + z) + TargetPositionOffset;
    // The share of the remaining way covered in this step: 0.02 s at a cameraSpeed of 10 gives
    // 0.2. The clamp keeps a long step from overshooting the target.
    const float factor = Mathf::Clamp01(Time::deltaTime() * s.cameraSpeed);
    transform().SetLocalPosition(platform::Lerp(transform().localPosition(), target, factor));
    transform().SetLocalEulerAngles(Vector3(s.cameraRotation, 0.0f, 0.0f));
}

void GameCamera::InstantUpdateCamera(float charX, float ramp) {
    const GameplaySetting& s = Setting();
    transform().SetLocalPosition(Vector3(charX, s.cameraHeight + ramp, s.cameraDepth) + TargetPositionOffset);
    transform().SetLocalEulerAngles(Vector3(s.cameraRotation, 0.0f, 0.0f));
}

void GameCamera::ResetToOpeningSceneState() {
    transform().SetLocalPosition(openingScenePosition);
    transform().SetLocalEulerAngles(openingSceneRotation);
}

void GameCamera::ShakeCamera() { StartRoutine(Shake()); }

Routine GameCamera::Shake() {
    const GameplaySetting& s = Setting();
    float phaseTime = 0.1f;
    int phasesLeft = s.cameraDeathShakeTimes;
    bool firstSide = true;
    while (phasesLeft > 0) {
        const float step = Time::fixedDeltaTime();
        const Vector3 direction = firstSide ? Vector3(-1.0f, -1.0f, 0.0f) : Vector3(1.0f, 1.0f, 0.0f);
        // The goal is taken anew from the present position at every step, so the magnitude limits
        // a single step and not the drift of the whole phase.
        const Vector3 goal = transform().position() + direction * s.cameraDeathShakeMagnitude;
        transform().SetPosition(platform::MoveTowards(transform().position(), goal, step * s.cameraDeathShakeSpeed));
        phaseTime -= step;
        co_await platform::WaitForFixedUpdate();
        if (phaseTime <= 0.0f) {
            phaseTime = 0.1f;
            --phasesLeft;
            firstSide = !firstSide;
        }
    }
}

void GameCamera::SetFOV(float startFov, float newFov) {
    StopRoutine(m_fovRoutine);
    // ResetFOV leaves the flag set when no change is running; uncleared, it would end the new
    // change on its first pass.
    resetFOV = false;
    m_fovRoutine = StartRoutine(ChangeFov(startFov, newFov));
}

Routine GameCamera::ChangeFov(float startFov, float newFov) {
    const float current = gameCamera ? gameCamera->fieldOfView() : startFov;
    // Starts at the point that matches the present view: going from 70 to 90 with the camera at 80
    // gives 0.5, so only about half a second is left.
    float t = Mathf::InverseLerp(startFov, newFov, current);
    while (true) {
        if (t >= 1.0f || resetFOV) {
            resetFOV = false;
            co_return;
        }
        if (gameCamera) gameCamera->SetFieldOfView(startFov + (newFov - startFov) * t);
        t += Time::deltaTime();
        co_await platform::NextFrame();
    }
}

void GameCamera::ResetFOV() {
    if (gameCamera) gameCamera->SetFieldOfView(kRestFieldOfView);
    resetFOV = true;
}

Routine GameCamera::RotateToFront() {
    float turned = 0.0f;
    // A speed of zero or less would never complete the half turn, so the orbit does not start.
    // Whole steps are taken: at 7 degrees a frame it ends after 26 frames, at 182.
    while (turned < 180.0f && mainChara && deathRotateSpeed > 0.0f) {
        transform().RotateAround(mainChara->transform().position(), platform::Axis::Up, deathRotateSpeed);
        turned += deathRotateSpeed;
        co_await platform::NextFrame();
    }
}

}  // namespace pimo
