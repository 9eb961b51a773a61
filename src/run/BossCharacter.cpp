/*
 * Runs a boss battle as a set of routines that share the state kept in the members. SetSystem must
 * supply the system and model before StartBossBattle starts the attack loop, the no-damage timer
 * and the escape. PlayDamageAnimation counts a hit and restarts the loop and the timer, or starts
 * the defeat scene on the last life. RewardCountdown runs the tapping phase, in which Update pays
 * out coins. Both a completed escape and a completed reward end in BossSystem::OnBossDefeated.
 * Rockets are loaded into BossAttackAnimation before their trigger is set, while thrown objects
 * wait for its event to start OnThrowObstacle.
 */
#include "run/BossCharacter.hpp"

#include <algorithm>

#include "core/AchievementActionType.hpp"
#include "core/AchievementProgressionType.hpp"
#include "core/DailyTaskType.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/CheckParticleAlive.hpp"
#include "hero/GameCamera.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "hero/PowerBall.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossAttackAnimation.hpp"
#include "run/BossSystem.hpp"
#include "run/GameplayManager.hpp"
#include "run/PlayScreenBossUI.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/IUIManager.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ATrackManager.hpp"
#include "track/ObstacleRocketObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Time;
using platform::Vector3;

namespace {

bool InLeftColumn(AttackGrid p) { return p == AttackGrid::TopLeft || p == AttackGrid::Left || p == AttackGrid::BottomLeft; }
bool InRightColumn(AttackGrid p) {
    return p == AttackGrid::TopRight || p == AttackGrid::Right || p == AttackGrid::BottomRight;
}
bool InMiddleColumn(AttackGrid p) { return p == AttackGrid::Top || p == AttackGrid::Center || p == AttackGrid::Bottom; }
// These values don't name a column themselves, so the choice of hand reads m_isShootingAtRightLane
// for them.
bool FromTheHero(AttackGrid p) { return p == AttackGrid::Farthest || p == AttackGrid::Random || p == AttackGrid::Homing; }

// Turns multi-touch back off when the tapping window closes, also when it is cut short.
struct MultiTouchWindow {
    MultiTouchWindow() { platform::Input::SetMultiTouchEnabled(true); }
    ~MultiTouchWindow() { platform::Input::SetMultiTouchEnabled(false); }
    MultiTouchWindow(const MultiTouchWindow&) = delete;
    MultiTouchWindow& operator=(const MultiTouchWindow&) = delete;
};

}  // namespace

// Copies the settings only. The system, the model, the battle state, the routines and the
// listeners are not taken over; the copy subscribes in its own Awake.
BossCharacter::BossCharacter(const BossCharacter& other)
    : Component(other), IBossCharacter(other), animator(other.animator),
      entryAnimationLength(other.entryAnimationLength), exitAnimationLength(other.exitAnimationLength),
      attackAnimation(other.attackAnimation), tapCoinMinParticleCount(other.tapCoinMinParticleCount),
      tapCoinMaxParticleCount(other.tapCoinMaxParticleCount), tapCoinRewardCount(other.tapCoinRewardCount),
      defeatParticle(other.defeatParticle), coinParticle(other.coinParticle),
      angryStartDistance(other.angryStartDistance), approachSpeed(other.approachSpeed),
      rewardTimeRotation(other.rewardTimeRotation), cameraAscentStartDistance(other.cameraAscentStartDistance),
      cameraAscentEndDistance(other.cameraAscentEndDistance), cameraDescentDuration(other.cameraDescentDuration),
      cameraMovementRampOffset(other.cameraMovementRampOffset), cameraAscentCurve(other.cameraAscentCurve),
      stickPoint(other.stickPoint) {}

void BossCharacter::RemapReferences(const platform::CloneMap& map) {
    animator = map.Remap(animator);
    attackAnimation = map.Remap(attackAnimation);
    defeatParticle = map.Remap(defeatParticle);
    coinParticle = map.Remap(coinParticle);
    stickPoint = map.Remap(stickPoint);
}

void BossCharacter::Awake() {
    // The handlers capture this, so the subscriptions must not outlive the boss; OnDestroy drops
    // them.
    m_listeners.push_back(IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        CharacterStoppedListener();
    }));
    m_listeners.push_back(CheckParticleAlive::particleFinished.Subscribe([this](CheckParticleAlive*) { DestroyParticle(); }));
    m_listeners.push_back(PowerBall::BallKicked.Subscribe([this](PowerBall*) { ChangeHasTakenDamage(); }));
}

void BossCharacter::OnDestroy() { m_listeners.clear(); }

// Both are kept as plain pointers and must stay valid for as long as the routines run.
void BossCharacter::SetSystem(BossSystem* system, const BossModel* model) {
    m_bossSystem = system;
    m_model = model;
}

// Null when any link from the system to the UI is missing, so callers test the result.
IUIManager* BossCharacter::uiManager() const {
    IMainGameManager* game = m_bossSystem ? m_bossSystem->gameplay().mainGameManager() : nullptr;
    return game ? game->uiManager() : nullptr;
}

void BossCharacter::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

float BossCharacter::localZ() const { return transform().localPosition().z; }

void BossCharacter::SetLocalZ(float z) {
    Vector3 p = transform().localPosition();
    p.z = z;
    transform().SetLocalPosition(p);
}

// Never null: without a defeat effect the boss itself is the target.
platform::Transform* BossCharacter::BallTargetTransform() {
    return defeatParticle ? &defeatParticle->transform() : &transform();
}

platform::Transform* BossCharacter::StickPoint() { return stickPoint ? &stickPoint->transform() : nullptr; }

void BossCharacter::PlayEntryAnimation() {
    if (animator) animator->Play(ANIM_ENTRY, 0, 0.0f);
}

void BossCharacter::PlayDeathAnimation() {
    if (animator) animator->Play(ANIM_STOP, 0, 0.0f);
}

// --- the battle ---

void BossCharacter::StartBossBattle() {
    if (attackAnimation) attackAnimation->bossCharacter = this;
    // Raised at the start of a battle as well as after a stretch without damage. It comes before
    // the checks below, so listeners hear it even when no routine starts.
    IntervalElapsedWithoutDamage.Raise(this);
    // m_hasEscape and m_damageTaken are left as they are: a boss that has already begun to flee
    // keeps its damage and goes into BossEscape1 at once in the next battle, without the wait in
    // StartBossEscape.
    m_hasEscape2 = m_hasTakenDamage = m_isDefeated = false;
    // BossAttack and BossEscape2 use the model or the system without checking, so no routine may
    // start without them.
    if (!gameObject().activeInHierarchy() || !m_model || !m_bossSystem) return;
    StartRoutine(ShowBossHud());
    if (m_hasEscape)
        m_bossEscape1 = StartRoutine(BossEscape1());
    else
        m_startBossEscape = StartRoutine(StartBossEscape());
    m_damageChecker = StartRoutine(DamageCheckerTimer());
    m_bossAttack = StartRoutine(BossAttack());
}

Routine BossCharacter::ShowBossHud() {
    if (IUIManager* ui = uiManager()) ui->ShowUI(Paths::UI_GAME_BOSS);
    co_await platform::NextFrame();
}

// One turn per routine: it waits, attacks and starts its successor. An early return ends the chain
// until PlayDamageAnimation or StartBossBattle starts it again.
Routine BossCharacter::BossAttack() {
    co_await platform::WaitForSeconds(m_model->AttackDelay());
    // While the game is paused the turn is held back until time runs again, not dropped.
    if (Time::timeScale() <= 0.0f) {
        co_await platform::WaitUntil([] { return Time::timeScale() > 0.0f; });
    } else if (!m_bossSystem->playerIsRunning() || m_hasEscape2) {
        co_return;
    }
    // Kept in a member because a thrown attack is carried out later, when the animation event
    // starts OnThrowObstacle.
    m_currentAttackPattern = &m_model->AttackOfTurn(m_damageTaken, m_bossMoveTurn, m_turnState);
    m_bossSystem->CleanTrackObject(m_bossMoveTurn);
    if (BossModel::IsRocketAttack(*m_currentAttackPattern))
        PrepareRocketAttack(*m_currentAttackPattern);
    else
        SetTrigger(ThrowObstacleTrigger);
    ++m_bossMoveTurn;
    // Storing the new handle keeps m_bossAttack on the turn now waiting, so that StopRoutine
    // doesn't act on a finished one.
    m_bossAttack = StartRoutine(BossAttack());
}

Routine BossCharacter::DamageCheckerTimer() {
    for (float timer = kNoDamageSeconds; timer > 0.0f;) {
        co_await platform::NextFrame();
        timer -= Time::deltaTime();
    }
    // Tested only when the time is up: if damage was flagged during the countdown and the flag
    // still stands, the event is not raised.
    if (!m_hasTakenDamage) IntervalElapsedWithoutDamage.Raise(this);
}

void BossCharacter::PlayDamageAnimation() {
    if (!m_model || !m_bossSystem) return;
    // Hits after the last life only fade the screen. With a Life of 3, the third hit raises the
    // count from 2 to 3 and starts the defeat below; a fourth returns here, so the defeat and its
    // achievement events happen once.
    if (m_damageTaken >= m_model->Life()) {
        if (FadeScreenUI* fade = FadeScreenUI::Instance()) fade->Fade(1.0f);
        return;
    }
    SetTrigger(DamagedTrigger);
    // Rockets loaded but not yet fired would otherwise stay in the lists and mix with those of the
    // next turn.
    if (attackAnimation) attackAnimation->CleanTargetAndRocket();
    m_hasTakenDamage = true;
    ++m_damageTaken;
    // Both must stop before they are started again below, or the old timer and attack loop would
    // run on beside the new ones.
    StopRoutine(m_damageChecker);
    StopRoutine(m_bossAttack);
    if (m_damageTaken >= m_model->Life()) {
        m_bossSystem->ForceDeleteAllObject();
        m_isDefeated = true;
        StartRoutine(StartBossDefeatAnimation());
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::BossDefeated, 1.0f,
                                                     AchievementProgressionType::Accumulative);
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::BossDefeated, 1.0f, false, true);
    } else {
        // Cleared for the new timer, which would otherwise run out without raising its event.
        m_hasTakenDamage = false;
        m_damageChecker = StartRoutine(DamageCheckerTimer());
        m_bossAttack = StartRoutine(BossAttack());
    }
    // Comes last so that the HUD is refreshed after the hit has been counted.
    if (IUIManager* ui = uiManager())
        if (auto* hud = ui->GetUI<PlayScreenBossUI>(Paths::UI_GAME_BOSS)) hud->SetUI();
}

// Leaves the escape running; StopBossEscapeRoutines handles that separately.
void BossCharacter::StopBossRoutines() {
    StopRoutine(m_damageChecker);
    StopRoutine(m_bossAttack);
}

// --- escape ---

Routine BossCharacter::StartBossEscape() {
    co_await platform::WaitForSeconds(kEscapeAfterSeconds);
    if (!m_hasEscape) m_bossEscape1 = StartRoutine(BossEscape1());
}

Routine BossCharacter::BossEscape1() {
    m_hasEscape = true;
    // Moves a fixed step per frame, scaled by the time scale, so a paused game holds the boss in
    // place. A boss already at or beyond kEscapeDistance goes straight on to the wait.
    while (localZ() < kEscapeDistance) {
        SetLocalZ(localZ() + kEscapeStep * Time::timeScale());
        co_await platform::NextFrame();
    }
    co_await platform::WaitForSeconds(kFinalEscapeAfterSeconds);
    m_bossEscape2 = StartRoutine(BossEscape2());
}

Routine BossCharacter::BossEscape2() {
    if (!m_hasEscape) co_return;
    // From here on CharacterStoppedListener returns early, so a hero who stops can't cut the exit
    // short before OnBossDefeated.
    m_hasEscape2 = true;
    m_bossSystem->ForceDeleteAllObject();
    SetTrigger(EscapeTrigger);
    BossEscaped.Raise(this);
    for (float remaining = exitAnimationLength; remaining > 0.0f;) {
        SetLocalZ(localZ() + kEscapeStep * Time::timeScale());
        remaining -= Time::deltaTime();
        // There is no wait after the last step, so the clean-up happens in the same frame in which
        // the time runs out.
        if (remaining > 0.0f) co_await platform::NextFrame();
    }
    if (defeatParticle) defeatParticle->Stop();
    // An escape ends the battle through the same call as a defeat.
    m_bossSystem->OnBossDefeated();
    co_await platform::NextFrame();
}

void BossCharacter::StopBossEscapeRoutines() {
    StopRoutine(m_startBossEscape);
    StopRoutine(m_bossEscape1);
    StopRoutine(m_bossEscape2);
}

void BossCharacter::CharacterStoppedListener() {
    if (m_hasEscape2) return;
    // Ends the attack loop, the timer and a pending escape together, so nothing moves or fires
    // once the boss turns angry.
    StopAllRoutines();
    SetTrigger(AngeredTrigger);
}

void BossCharacter::DestroyParticle() {
    // The event is shared by all CheckParticleAlive objects and its sender is ignored, so the
    // defeat flag decides whether this boss reacts.
    if (!m_isDefeated || !defeatParticle) return;
    platform::Transform& node = defeatParticle->transform();
    // Goes backwards so that removing a child can't shift the indices still to be visited.
    for (int i = node.childCount() - 1; i >= 0; --i)
        if (platform::Transform* child = node.GetChild(i)) child->gameObject().scene()->Destroy(child->gameObject());
}

// --- attacks ---

Vector3 BossCharacter::Right() const { return transform().right() * SIDE_LANE; }

Vector3 BossCharacter::Forward() const { return transform().forward() * ROW_SPACING; }

// Cells are offsets along the boss's own axes, so they turn with it. With its forward along +z,
// the boss at z 40 and rows 8 apart, BottomLeft lies at z 32; after a half turn the same cell lies
// at z 48, on the opposite side.
Vector3 BossCharacter::GetObstacleSpawnPosition(AttackGrid pos) {
    const Vector3 r = Right();
    const Vector3 f = Forward();
    const Vector3 at = transform().position();
    switch (pos) {
        case AttackGrid::TopLeft: return at + f - r;
        case AttackGrid::Top: return at + f;
        case AttackGrid::TopRight: return at + f + r;
        case AttackGrid::Left: return at - r;
        case AttackGrid::Right: return at + r;
        case AttackGrid::BottomLeft: return at - f - r;
        case AttackGrid::Bottom: return at - f;
        case AttackGrid::BottomRight: return at - f + r;
        case AttackGrid::Farthest: {
            const PlayerLanePosition lane = m_bossSystem ? m_bossSystem->GetPlayerLanePosition() : PlayerLanePosition::Mid;
            bool right = lane == PlayerLanePosition::Left;
            // Range excludes its upper bound here, so this is an even choice between 0 and 1.
            if (lane == PlayerLanePosition::Mid) right = platform::Random::Range(0, 2) == 1;
            // Remembered for the two rocket methods, which pick the hand to suit this column.
            // Calling again instead could draw the other side.
            m_isShootingAtRightLane = right;
            return right ? at + r : at - r;
        }
        // Draws 1 to 9, the fixed cells, so the inner call can't land on Null or recurse again.
        case AttackGrid::Random: return GetObstacleSpawnPosition(static_cast<AttackGrid>(platform::Random::Range(1, 10)));
        case AttackGrid::Homing: {
            const PlayerLanePosition lane = m_bossSystem ? m_bossSystem->GetPlayerLanePosition() : PlayerLanePosition::Mid;
            if (lane == PlayerLanePosition::Mid) return at;
            m_isShootingAtRightLane = lane == PlayerLanePosition::Right;
            return m_isShootingAtRightLane ? at + r : at - r;
        }
        default: return at;
    }
}

Routine BossCharacter::OnThrowObstacle() {
    // A local copy, because the loop waits between objects and a turn begun meanwhile may replace
    // the member.
    const AttackPattern* attack = m_currentAttackPattern;
    if (!attack || !m_bossSystem) co_return;
    for (const AttackData& object : attack->l) {
        // Read afresh for each object, as the boss may have moved while the previous spawn was
        // awaited.
        const Vector3 bossPosition = transform().position();
        const Vector3 cell = GetObstacleSpawnPosition(object.Position());
        co_await m_bossSystem->SpawnBossObstacle(object.n, bossPosition, cell, m_bossMoveTurn);
    }
}

void BossCharacter::PrepareRocketAttack(const AttackPattern& attack) {
    for (const AttackData& object : attack.l) {
        ITrackObject* taken = m_bossSystem ? m_bossSystem->GetUnusedBossObstacle(object.n) : nullptr;
        auto* rocket = dynamic_cast<ObstacleRocketObject*>(taken);
        const AttackGrid p = object.Position();
        // Must come before the tests below: for Farthest, and for Homing with the hero in a side
        // lane, this call sets the m_isShootingAtRightLane they read.
        const Vector3 target = GetObstacleSpawnPosition(p);
        // An entry without a rocket is skipped, yet the trigger is still set afterwards; a hand
        // event that finds nothing loaded only prints a warning.
        if (!rocket || !attackAnimation) continue;
        // The hands cross over. A target at Left goes through PrepareLeftRocket, which tags it for
        // the right hand, and a single rocket there gets RightRocketTrigger. Both methods must
        // keep the same mapping, or Fire finds no target for the hand.
        if (InLeftColumn(p) || (FromTheHero(p) && !m_isShootingAtRightLane))
            attackAnimation->PrepareLeftRocket(*rocket, target, m_bossMoveTurn);
        else if (InRightColumn(p) || FromTheHero(p))
            attackAnimation->PrepareRightRocket(*rocket, target, m_bossMoveTurn);
        else if (InMiddleColumn(p))
            attackAnimation->PrepareMiddleRocket(*rocket, target, m_bossMoveTurn);
    }
    PlayRocketAttackAnimation(attack);
}

void BossCharacter::PlayRocketAttackAnimation(const AttackPattern& attack) {
    if (attack.l.size() >= 2) {
        SetTrigger(DualRocketTrigger);
        return;
    }
    // The pattern must have at least one entry, since front() on an empty list is undefined. A
    // middle-column target suits either hand and gets the right one here.
    const AttackGrid p = attack.l.front().Position();
    const bool leftHand = InRightColumn(p) || (FromTheHero(p) && m_isShootingAtRightLane);
    SetTrigger(leftHand ? LeftRocketTrigger : RightRocketTrigger);
}

// --- defeat and reward ---

void BossCharacter::SetCameraOffset(float curveTime) {
    ICharacterControl* hero = m_bossSystem ? m_bossSystem->GetCharacterControl() : nullptr;
    // The clamp lets callers pass times below 0 or above 1, before the ascent begins and after it
    // ends.
    if (GameCamera* camera = hero ? hero->gameCamera() : nullptr)
        camera->TargetPositionOffset = cameraMovementRampOffset * cameraAscentCurve.Evaluate(platform::Mathf::Clamp01(curveTime));
}

Routine BossCharacter::ReturnToBattleDistance() {
    while (localZ() > BossSystem::kBossDistance) {
        SetLocalZ(localZ() - kReturnStep);
        co_await platform::NextFrame();
    }
}

Routine BossCharacter::StartBossDefeatAnimation() {
    // BossEscape1 raises the same z that the return and the approach lower, and an escape that ran
    // on could report the end of the battle in the middle of this scene.
    StopBossEscapeRoutines();
    StartRoutine(ReturnToBattleDistance());
    // The last hit may land while the boss is far out on its escape. The approach starts only when
    // it is back, because the countdown below begins from this distance.
    co_await platform::WaitUntil([this] { return localZ() <= BossSystem::kBossDistance; });
    if (animator) animator->Play(ANIM_MOUNT, 0, 0.0f);
    ICharacterControl* hero = m_bossSystem ? m_bossSystem->GetCharacterControl() : nullptr;
    if (hero) {
        hero->SetLanePosition(PlayerLanePosition::Mid);
        hero->SetPlayerControlActive(false);
    }
    if (defeatParticle) defeatParticle->Play();
    const float span = cameraAscentStartDistance - cameraAscentEndDistance;
    // Counted down separately, not read from the boss's position, so the length of the approach
    // doesn't depend on where exactly the return stopped.
    float remaining = BossSystem::kBossDistance - 4.0f;
    bool angry = false;
    do {
        // The distance test stays true for the rest of the approach; the flag keeps the trigger to
        // a single use.
        if (remaining <= angryStartDistance && !angry) {
            SetTrigger(AngeredTrigger);
            angry = true;
        }
        const float step = approachSpeed * Time::deltaTime();
        remaining -= step;
        SetLocalZ(localZ() - step);
        // Curve time of the ascent. With a start of 20 and an end of 10, a remaining 15 gives (20
        // - 15) / 10 = 0.5, while 25 gives -0.5 and 5 gives 1.5, which are clamped to 0 and 1.
        // Equal distances would divide by zero, so the camera then jumps from 0 to 1 at that
        // distance.
        SetCameraOffset(span != 0.0f ? (cameraAscentStartDistance - remaining) / span
                                     : (remaining <= cameraAscentEndDistance ? 1.0f : 0.0f));
        co_await platform::NextFrame();
    } while (remaining > 0.0f);
    if (hero) {
        hero->SetGravityActive(false);
        if (IMainCharacter* body = hero->mainCharacter()) body->PlayLayeredAnimation(0, "JumpToBoss");
    }
}

void BossCharacter::StartRewardCountdown() {
    if (gameObject().activeInHierarchy()) StartRoutine(RewardCountdown());
}

Routine BossCharacter::RewardCountdown() {
    if (animator) animator->Play(ANIM_MOUNT, 0, 0.0f);
    if (IUIManager* ui = uiManager()) ui->HideUI(Paths::UI_GAME_BOSS);
    {
        // The block bounds the tapping phase: multi-touch goes off and Update stops paying when
        // the reward time ends, not when the whole routine does.
        m_isRewardTime = true;
        const MultiTouchWindow window;
        co_await platform::WaitForSeconds(kRewardSeconds);
        m_isRewardTime = false;
    }
    // Undoes the rewardTimeRotation that Update applies at a paid tap.
    transform().SetLocalRotation(platform::kIdentity);
    ICharacterControl* hero = m_bossSystem ? m_bossSystem->GetCharacterControl() : nullptr;
    if (PimoAnimation* animation = hero ? hero->pimoAnimation() : nullptr) animation->RemoveFromBoss();
    m_cameraDescentRoutine = StartRoutine(CameraDescent());
    SetTrigger(ExitTrigger);
    // The exit time is waited out in two halves so that the coin appears midway through it.
    co_await platform::WaitForSeconds(exitAnimationLength / 2.0);
    ITreadmillManager* track = m_bossSystem ? m_bossSystem->GetTreadMillManager() : nullptr;
    if (ATrackManager* pickups = track ? track->GetPowerUpManager() : nullptr)
        pickups->SpawnObjectInstantly("GachaCoin", transform().position() + transform().forward() * kGachaCoinAhead,
                                      track->GetCurrentIndex());
    co_await platform::WaitForSeconds(exitAnimationLength / 2.0);
    // The camera may need longer than the exit: with a descent of 3 seconds and an exit of 2, this
    // waits about one more. OnBossDefeated thus comes after the last change to the camera offset.
    co_await platform::WaitWhile([this] { return m_cameraDescentRoutine.IsRunning(); });
    if (defeatParticle) defeatParticle->Stop();
    if (m_bossSystem) m_bossSystem->OnBossDefeated();
}

Routine BossCharacter::CameraDescent() {
    if (cameraDescentDuration > 0.0f)
        for (float timer = cameraDescentDuration; timer > 0.0f;) {
            // Plays the ascent curve backwards, from 1 towards 0: with a duration of 2, a timer of
            // 0.5 gives 0.25.
            SetCameraOffset(timer / cameraDescentDuration);
            co_await platform::NextFrame();
            timer -= Time::deltaTime();
        }
    m_cameraDescentRoutine = {};
}

void BossCharacter::Update() {
    if (!m_isRewardTime) return;
    m_rewardTimeTapDelta -= Time::deltaTime();
    // Checked before the input, so a tap within TAP_DELAY of the last paid one is dropped, not
    // saved up. Dropped taps don't lengthen the delay, which is set again only below.
    if (m_rewardTimeTapDelta > 0.0) return;
    const bool touched = platform::Input::touchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began;
    if (!touched && !platform::Input::GetMouseButtonDown(0)) return;
    if (m_bossSystem) m_bossSystem->PlaySound("boss_coin_extract");
    transform().SetLocalEulerAngles(rewardTimeRotation);
    if (animator) animator->Play(ANIM_DROP_COIN, 0, 0.0f);
    if (m_bossSystem) m_bossSystem->GetCoinReward(tapCoinRewardCount);
    m_rewardTimeTapDelta = TAP_DELAY;
    ICharacterControl* hero = m_bossSystem ? m_bossSystem->GetCharacterControl() : nullptr;
    if (GameCamera* camera = hero ? hero->gameCamera() : nullptr) camera->ShakeCamera();
    if (coinParticle) coinParticle->Emit(platform::Random::Range(tapCoinMinParticleCount, tapCoinMaxParticleCount));
}

}  // namespace pimo
