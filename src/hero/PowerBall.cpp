/*
 * Carries a kicked ball to the boss's target point and plays the burst there. OnPickUp checks that
 * there is a target, announces the kick and starts MoveToBossPosition, a routine that runs over
 * many frames. The ball is despawned part way through that routine, which then goes on to play the
 * burst, wait for it and take the particles back. SetTrackManager has to come before a kick, since
 * it finds the boss system. The kick hint is switched on by a boss event and off by a kick.
 */
#include "hero/PowerBall.hpp"

#include <algorithm>
#include <string>

#include "core/GameConfigs.hpp"
#include "core/GameLanguage.hpp"
#include "core/IBossCharacter.hpp"
#include "core/IBossSystem.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "hero/GameCamera.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/QuaternionMath.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

// Copies the settings and scene references but leaves the flight flag, boss system and
// subscriptions at their defaults, so a clone starts at rest and subscribes in its own Awake. A
// new setting has to be added here too, or clones lose it.
PowerBall::PowerBall(const PowerBall& other)
    : APickableTrackObject(other), targetAreaRadius(other.targetAreaRadius), curveDuration(other.curveDuration),
      horizontalCurveMinDeviation(other.horizontalCurveMinDeviation),
      horizontalCurveMaxDeviation(other.horizontalCurveMaxDeviation), horizontalCurve(other.horizontalCurve),
      verticalCurve(other.verticalCurve), impactParticle(other.impactParticle), psImpact2(other.psImpact2),
      psKick(other.psKick), trailParticle(other.trailParticle), instructionUI(other.instructionUI),
      animator(other.animator), kickText(other.kickText) {}

// The copied pointers still name the source's objects until they pass through the map; a new scene
// pointer needs a line here as well.
void PowerBall::RemapReferences(const platform::CloneMap& map) {
    APickableTrackObject::RemapReferences(map);
    impactParticle = map.Remap(impactParticle);
    psImpact2 = map.Remap(psImpact2);
    psKick = map.Remap(psKick);
    trailParticle = map.Remap(trailParticle);
    instructionUI = map.Remap(instructionUI);
    animator = map.Remap(animator);
    kickText = map.Remap(kickText);
}

void PowerBall::Awake() {
    APickableTrackObject::Awake();
    // Both handlers capture this, so the subscriptions are released in OnDestroy; otherwise the
    // events would call into a destroyed ball.
    m_intervalListener = IBossCharacter::IntervalElapsedWithoutDamage.Subscribe(
        [this](IBossCharacter*) { IntervalWithoutDamageElapsedListener(); });
    m_kickListener = BallKicked.Subscribe([this](PowerBall*) { HideInstructionUI(); });
}

void PowerBall::OnDestroy() {
    APickableTrackObject::OnDestroy();
    m_intervalListener.Release();
    m_kickListener.Release();
}

void PowerBall::IntervalWithoutDamageElapsedListener() {
    if (instructionUI) instructionUI->SetActive(true);
}

void PowerBall::HideInstructionUI() {
    if (instructionUI) instructionUI->SetActive(false);
}

void PowerBall::SetTrackManager(ITrackManager* manager) {
    APickableTrackObject::SetTrackManager(manager);
    // The cast gives null when the run controller is absent or has no boss system, and OnPickUp
    // then treats the kick as one without a boss.
    m_bossSystem = dynamic_cast<IBossSystem*>(gameplay());
    IMainGameManager* mgm = mainGameManager();
    if (kickText && mgm) kickText->SetText(mgm->language().GetText("LABEL_GENERAL_KICK"));
}

void PowerBall::Spawn() {
    APickableTrackObject::Spawn();
    if (trailParticle) trailParticle->Play();
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Stop");
    }
}

// Calls ATrackObject's version directly, passing over the one between, and switches the component
// on after it because MoveToBossPosition still has work to do when it calls this.
void PowerBall::Despawn() {
    ATrackObject::Despawn();
    SetEnabled(true);
    if (trailParticle) trailParticle->Stop();
    if (animator) animator->SetEnabled(false);
}

void PowerBall::OnPickUp() {
    IBossCharacter* boss = m_bossSystem ? m_bossSystem->GetBossCharacter() : nullptr;
    platform::Transform* target = boss ? boss->BallTargetTransform() : nullptr;
    if (!target) {
        // Without a boss there is nothing to fly to; the ball stays where it lies.
        platform::Log::Warning("A power ball was kicked with no boss fight on; the kick is ignored");
        return;
    }
    // Raised only once a target is known, so an ignored kick leaves the hints showing.
    BallKicked.Raise(this);
    if (psKick) psKick->Play();
    if (IGameplayManager* gm = gameplay()) gm->PlayGameplaySound("boss_pimo_ball");
    StopAllRoutines();
    StartRoutine(MoveToBossPosition(target));
}

Routine PowerBall::MoveToBossPosition(platform::Transform* target) {
    if (isMoving) co_return;
    if (animator) animator->Play("Play");
    isMoving = true;
    platform::Transform* parent = transform().parent();
    // The flight is worked out in the target's local space, so the ball follows a boss that moves
    // meanwhile.
    transform().SetParent(target, true);
    // Rotating (1, 1, 1) keeps its length of about 1.73, so the aim lies on a sphere around the
    // target, about 5.2 units out for the default radius of 3, not within that radius.
    const Vector3 aim = platform::RotateVector(platform::Random::RotationUniform(), Vector3(1.0f)) * targetAreaRadius;
    const Vector3 startOffset = transform().localPosition() - aim;
    // A coin flip picks the side; with the defaults the sway lies between 2 and 4 units, or
    // between -4 and -2.
    const float sway = (platform::Random::Value() < 0.5f ? -1.0f : 1.0f) *
                       platform::Random::Range(horizontalCurveMinDeviation, horizontalCurveMaxDeviation);
    float timer = 0.0f;
    while (timer < curveDuration) {
        // Runs from 1 down towards 0: half a second into a 2 second flight it is 0.75. The curves
        // are therefore read from their end to their start. A duration of zero skips the loop and
        // with it the division.
        const float t = 1.0f - timer / curveDuration;
        transform().SetLocalPosition(aim + startOffset * t + Vector3(horizontalCurve.Evaluate(t) * sway, verticalCurve.Evaluate(t), 0.0f));
        co_await platform::NextFrame();
        timer += platform::Time::deltaTime();
    }
    // Kept so the particle can return to its own offset after the burst has moved it.
    const Vector3 impactLocal = impactParticle ? impactParticle->transform().localPosition() : Vector3(0.0f);
    Vector3 impactPoint = transform().position();
    if (impactParticle) {
        const platform::Transform* holder = impactParticle->transform().parent();
        const Vector3 forward = holder ? holder->forward() : Vector3(0.0f, 0.0f, 1.0f);
        // Pulls the burst back against the holder's forward direction, 30 units for the default
        // radius. It is worked out before the ball is hidden, while the positions still belong to
        // the flight's end.
        impactPoint = impactParticle->transform().position() - forward * targetAreaRadius * 10.0f;
    }
    transform().SetParent(parent, true);

    IGameplayManager* gm = gameplay();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    // If the run has stopped or the boss is escaping, only the damage animation and sound are left
    // out; the burst and the camera shake still follow.
    if (control && control->isRunning() && gm && !gm->GetBossEscapeState()) {
        IBossCharacter* boss = m_bossSystem ? m_bossSystem->GetBossCharacter() : nullptr;
        if (boss) boss->PlayDamageAnimation();
        gm->PlayGameplaySound("boss_damage");
    }
    transform().SetPosition(GameConfigs::HIDDEN);
    isMoving = false;
    Despawn();

    // The effects move under the target so that they stay at the boss while the ball is away at
    // the hidden position.
    for (platform::ParticleSystem* effect : {psImpact2, impactParticle}) {
        if (!effect) continue;
        effect->transform().SetPosition(impactPoint);
        effect->transform().SetParent(target, true);
        effect->Play();
    }
    if (impactParticle) impactParticle->Emit(1);
    if (GameCamera* camera = control ? control->gameCamera() : nullptr) camera->ShakeCamera();

    // Waits for the longest start lifetime, so the particles can fade before they are taken back;
    // without an impact particle the wait is zero.
    const float lifetime = impactParticle ? impactParticle->main().startLifetime.constantMax : 0.0f;
    co_await platform::WaitForSeconds(lifetime);
    if (psImpact2) {
        psImpact2->transform().SetParent(&transform(), false);
        psImpact2->transform().SetLocalPosition(Vector3(0.0f));
    }
    if (impactParticle) {
        impactParticle->Stop();
        impactParticle->transform().SetParent(&transform(), false);
        impactParticle->transform().SetLocalPosition(impactLocal);
    }
}

}  // namespace pimo
