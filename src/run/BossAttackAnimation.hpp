#pragma once
// The boss's attack animation events, beside the boss behaviour on the boss
// object: "ThrowObstacles" throws the turn's objects, "LeftRocket" and
// "RightRocket" fire a loaded rocket from a hand, "Rotate180" turns the
// boss round, "Bubbles" plays the bubble effect.
#include <vector>

#include "core/PlayerLanePosition.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

class BossCharacter;
class ObstacleRocketObject;

class BossAttackAnimation final : public platform::Component {
public:
    PIMO_COMPONENT(BossAttackAnimation)

    // A rocket's target and the hand that may fire at it (Mid: either).
    struct TargetData {
        PlayerLanePosition targetLane = PlayerLanePosition::Mid;
        platform::Vector3 pos{0.0f};
    };

    BossAttackAnimation() = default;
    BossAttackAnimation(const BossAttackAnimation& other)
        : Component(other), leftHand(other.leftHand), rightHand(other.rightHand), bubble(other.bubble) {}
    void RemapReferences(const platform::CloneMap& map) override;

    // Settings of the boss object.
    platform::Transform* leftHand = nullptr;
    platform::Transform* rightHand = nullptr;
    platform::ParticleSystem* bubble = nullptr;

    BossCharacter* bossCharacter = nullptr;  // set at every battle start
    int attackIndex = 0;                     // the turn of the last loaded rocket

    const std::vector<ObstacleRocketObject*>& obsRockets() const { return m_obsRockets; }
    const std::vector<TargetData>& targets() const { return m_targets; }

    void ThrowObstacles();
    void LeftRocket();
    void RightRocket();
    void Rotate180();
    void Bubbles();
    // A left-column target is fired by the right hand, a right-column one by the left.
    void PrepareLeftRocket(ObstacleRocketObject& rocket, const platform::Vector3& target, int turn);
    void PrepareRightRocket(ObstacleRocketObject& rocket, const platform::Vector3& target, int turn);
    void PrepareMiddleRocket(ObstacleRocketObject& rocket, const platform::Vector3& target, int turn);
    // Forgets the targets and despawns the loaded rockets.
    void CleanTargetAndRocket();
    void SetCharacter(BossCharacter* boss) { bossCharacter = boss; }

    void Awake() override;

private:
    void Load(ObstacleRocketObject& rocket, const platform::Vector3& target, int turn, PlayerLanePosition hand);
    void Fire(platform::Transform* hand, PlayerLanePosition side, const char* unloadedWarning);

    std::vector<ObstacleRocketObject*> m_obsRockets;
    std::vector<TargetData> m_targets;
};

}  // namespace pimo
