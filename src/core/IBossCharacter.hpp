#pragma once
// A boss as the fight manager, the run controller, the boss HUD, the power
// ball and the hero's animation driver see it. Members past the two the
// hero's mount needs have neutral defaults, so stand-ins stay small.
#include "platform/events/Event.hpp"

namespace pimo::platform {
class GameObject;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class IBossSystem;

class IBossCharacter {
public:
    virtual ~IBossCharacter() = default;
    // Raised by the boss when its battle starts and whenever 10 s pass
    // without damage to it (the power balls show their kick instruction).
    static inline platform::Event<IBossCharacter*> IntervalElapsedWithoutDamage;

    // Plays "Entry".
    virtual void PlayEntryAnimation() {}
    // Plays "Stop".
    virtual void PlayDeathAnimation() {}
    // Seconds of the entry and exit clips.
    virtual float EntryAnimationDuration() const { return 0.0f; }
    virtual float DeathAnimationDuration() const { return 0.0f; }
    // Starts, or after a revive restarts, the battle routines.
    virtual void StartBossBattle() {}
    // The boss's own node.
    virtual platform::Transform* Transform() { return nullptr; }
    // One hit of the power ball.
    virtual void PlayDamageAnimation() {}
    // The hero sits on the defeated boss: the tapping window opens.
    virtual void StartRewardCountdown() = 0;
    virtual platform::GameObject* BossObject() { return nullptr; }
    // Where the power ball flies to.
    virtual platform::Transform* BallTargetTransform() { return nullptr; }
    virtual void SetGameplayManager(IBossSystem* /*gameplayManager*/) {}
    virtual void SetMaxBossLife(int /*life*/) {}
    // Hits needed to defeat the boss, and hits taken so far.
    virtual int MaxBossLife() const { return 0; }
    virtual int BossLife() const { return 0; }
    // The final escape has begun.
    virtual bool BossEscapeState() const { return false; }
    virtual bool HasEscape2() const { return BossEscapeState(); }
    // The node the hero hangs from; nullptr when the boss has none.
    virtual platform::Transform* StickPoint() = 0;
};

}  // namespace pimo
