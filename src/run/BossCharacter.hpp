#pragma once
// The behaviour on every boss object: the battle (one attack a turn from
// the pattern file, hits, the no-damage signal, the two-stage escape of a
// boss not beaten in time, the stop at the hero's crash), the attacks'
// grid, and after the last hit the defeat approach, the mounted reward
// taps and the departure.
#include <vector>

#include "core/IBossCharacter.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "run/AttackGrid.hpp"
#include "run/BossModel.hpp"

namespace pimo {

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace platform

class BossAttackAnimation;
class BossSystem;
class IUIManager;

class BossCharacter final : public platform::Component, public IBossCharacter {
public:
    PIMO_COMPONENT(BossCharacter)

    static constexpr float TAP_DELAY = 0.05f;
    static constexpr float SIDE_LANE = 2.8f;
    static constexpr float ROW_SPACING = 8.0f;
    static constexpr const char* ANIM_STOP = "Stop";
    static constexpr const char* ANIM_ENTRY = "Entry";
    static constexpr const char* ANIM_DROP_COIN = "MountTap";
    static constexpr const char* OBS_ROCKET = "E3";
    static constexpr const char* ANIM_MOUNT = "Mounted";
    static constexpr const char* ThrowObstacleTrigger = "ThrowObstacle";
    static constexpr const char* DamagedTrigger = "Damaged";
    static constexpr const char* AngeredTrigger = "Angered";
    static constexpr const char* DualRocketTrigger = "DualMissile";
    static constexpr const char* LeftRocketTrigger = "LeftMissile";
    static constexpr const char* RightRocketTrigger = "RightMissile";
    static constexpr const char* ExitTrigger = "Exit";
    static constexpr const char* EscapeTrigger = "Escape";
    static constexpr float kEscapeAfterSeconds = 50.0f;
    static constexpr float kEscapeDistance = 62.0f;
    static constexpr float kFinalEscapeAfterSeconds = 20.0f;
    static constexpr float kEscapeStep = 0.2f;      // per frame, times the time scale
    static constexpr float kNoDamageSeconds = 10.0f;
    static constexpr float kReturnStep = 0.2f;      // per frame, unscaled
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr float kGachaCoinAhead = 50.0f;

    // At every battle start, and when 10 s pass without a hit or a kicked ball
    // (raised on the interface, where the power balls listen).
    static inline platform::Event<IBossCharacter*>& IntervalElapsedWithoutDamage =
        IBossCharacter::IntervalElapsedWithoutDamage;
    // The final escape begins.
    static inline platform::Event<BossCharacter*> BossEscaped;

    BossCharacter() = default;
    BossCharacter(const BossCharacter& other);
    void RemapReferences(const platform::CloneMap& map) override;

    // --- settings of the boss object ---
    platform::Animator* animator = nullptr;
    float entryAnimationLength = 3.0f;  // the entry clip
    float exitAnimationLength = 2.0f;   // the exit clip
    BossAttackAnimation* attackAnimation = nullptr;
    int tapCoinMinParticleCount = 3;
    int tapCoinMaxParticleCount = 11;
    int tapCoinRewardCount = 4;
    platform::ParticleSystem* defeatParticle = nullptr;
    platform::ParticleSystem* coinParticle = nullptr;
    float angryStartDistance = 10.0f;
    float approachSpeed = 10.0f;
    platform::Vector3 rewardTimeRotation{0.0f, 0.0f, 8.0f};
    float cameraAscentStartDistance = 36.0f;
    float cameraAscentEndDistance = 0.0f;
    float cameraDescentDuration = 1.0f;
    platform::Vector3 cameraMovementRampOffset{0.0f, 3.0f, -2.0f};
    platform::AnimationCurve cameraAscentCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::GameObject* stickPoint = nullptr;

    // --- IBossCharacter ---
    void PlayEntryAnimation() override;
    void PlayDeathAnimation() override;
    float EntryAnimationDuration() const override { return entryAnimationLength; }
    float DeathAnimationDuration() const override { return exitAnimationLength; }
    void StartBossBattle() override;
    platform::Transform* Transform() override { return &transform(); }
    void PlayDamageAnimation() override;
    void StartRewardCountdown() override;
    platform::GameObject* BossObject() override { return &gameObject(); }
    platform::Transform* BallTargetTransform() override;
    void SetGameplayManager(IBossSystem* gameplayManager) override { m_gameplayManager = gameplayManager; }
    void SetMaxBossLife(int life) override { m_bossMaxLife = life; }
    int MaxBossLife() const override { return m_bossMaxLife; }
    int BossLife() const override { return m_damageTaken; }
    bool BossEscapeState() const override { return m_hasEscape2; }
    bool HasEscape2() const override { return m_hasEscape2; }
    platform::Transform* StickPoint() override;

    // --- the fight ---
    void SetSystem(BossSystem* system, const BossModel* model);
    BossSystem* GetBossSystem() const { return m_bossSystem; }
    // A kicked ball counts as damage for the no-damage check.
    void ChangeHasTakenDamage() { m_hasTakenDamage = true; }
    void StopBossRoutines();
    void StopBossEscapeRoutines();

    // --- attacks ---
    platform::Vector3 Right() const;
    platform::Vector3 Forward() const;
    // The landing point of a grid cell; Farthest and Homing set the side flag.
    platform::Vector3 GetObstacleSpawnPosition(AttackGrid pos);
    // Throws the turn's objects one after another (started by the throw animation's event).
    platform::Routine OnThrowObstacle();
    void PrepareRocketAttack(const AttackPattern& attack);
    void PlayRocketAttackAnimation(const AttackPattern& attack);

    // --- defeat ---
    platform::Routine StartBossDefeatAnimation();

    // --- state, for the HUD and tests ---
    int bossMoveTurn() const { return m_bossMoveTurn; }
    bool hasEscape() const { return m_hasEscape; }
    bool isDefeated() const { return m_isDefeated; }
    bool isRewardTime() const { return m_isRewardTime; }
    bool hasTakenDamage() const { return m_hasTakenDamage; }
    bool isShootingAtRightLane() const { return m_isShootingAtRightLane; }
    void SetShootingAtRightLane(bool right) { m_isShootingAtRightLane = right; }
    const AttackPattern* currentAttackPattern() const { return m_currentAttackPattern; }
    bool attackLoopRunning() const { return m_bossAttack.IsRunning(); }
    bool cameraDescending() const { return m_cameraDescentRoutine.IsRunning(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine BossAttack();
    platform::Routine DamageCheckerTimer();
    platform::Routine StartBossEscape();
    platform::Routine BossEscape1();
    platform::Routine BossEscape2();
    platform::Routine ShowBossHud();
    platform::Routine ReturnToBattleDistance();
    platform::Routine RewardCountdown();
    platform::Routine CameraDescent();
    void CharacterStoppedListener();
    void DestroyParticle();
    void SetTrigger(const char* trigger);
    void SetCameraOffset(float curveTime);
    IUIManager* uiManager() const;
    float localZ() const;
    void SetLocalZ(float z);

    IBossSystem* m_gameplayManager = nullptr;
    BossSystem* m_bossSystem = nullptr;
    const BossModel* m_model = nullptr;
    BossTurnState m_turnState;
    const AttackPattern* m_currentAttackPattern = nullptr;
    int m_bossMaxLife = 0;
    int m_damageTaken = 0;
    int m_bossMoveTurn = 1;
    double m_rewardTimeTapDelta = 0.0;  // double, so three 60 fps frames use up the 0.05 s exactly
    bool m_isRewardTime = false;
    bool m_isShootingAtRightLane = false;
    bool m_hasTakenDamage = false;
    bool m_hasEscape = false;
    bool m_hasEscape2 = false;
    bool m_isDefeated = false;
    platform::RoutineHandle m_bossAttack, m_damageChecker, m_startBossEscape, m_bossEscape1, m_bossEscape2;
    platform::RoutineHandle m_cameraDescentRoutine;
    std::vector<platform::Subscription> m_listeners;
};

}  // namespace pimo
