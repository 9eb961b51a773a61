#pragma once
// The power ball: lies on the track during a boss fight; the hero kicks it
// by reaching it, and it flies along a swaying curve to the boss's target
// point, hits the boss (while the run goes on and the boss has not begun
// its escape) and bursts there. Kicked with no fight on, it is left alone.
#include "hero/APickableTrackObject.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"

namespace pimo::platform {
class Animator;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class IBossCharacter;
class IBossSystem;

class PowerBall final : public APickableTrackObject {
public:
    PIMO_COMPONENT(PowerBall)

    // Any ball was kicked (every ball then hides its kick instruction).
    static inline platform::Event<PowerBall*> BallKicked;

    PowerBall() = default;
    PowerBall(const PowerBall& other);

    // Recycled one chunk later than other track objects.
    bool IsInvalid(int currentIndex) const override { return SpawnIndex() < currentIndex - 2; }
    void Spawn() override;
    // Out of play with its trail and animator off; the component stays on, so a flight goes on.
    void Despawn() override;
    void SetTrackManager(ITrackManager* manager) override;
    void OnPickUp() override;
    void Awake() override;
    void OnDestroy() override;

    void IntervalWithoutDamageElapsedListener();
    void HideInstructionUI();
    platform::Routine MoveToBossPosition(platform::Transform* target);

    bool isMoving = false;
    float targetAreaRadius = 3.0f;
    float curveDuration = 2.0f;  // seconds of flight
    float horizontalCurveMinDeviation = 2.0f;
    float horizontalCurveMaxDeviation = 4.0f;
    platform::AnimationCurve horizontalCurve;  // sideways offset over the flight
    platform::AnimationCurve verticalCurve;    // upward offset over the flight
    platform::ParticleSystem* impactParticle = nullptr;
    platform::ParticleSystem* psImpact2 = nullptr;
    platform::ParticleSystem* psKick = nullptr;
    platform::ParticleSystem* trailParticle = nullptr;
    platform::GameObject* instructionUI = nullptr;
    platform::Animator* animator = nullptr;  // optional: states "Stop" and "Play"
    platform::Text* kickText = nullptr;      // optional

protected:
    void RemapReferences(const platform::CloneMap& map) override;

private:
    IBossSystem* m_bossSystem = nullptr;
    platform::Subscription m_intervalListener;
    platform::Subscription m_kickListener;
};

}  // namespace pimo
