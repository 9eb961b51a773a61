#pragma once
// An obstacle a boss throws: pooled by the boss fight, it stands on its
// landing cell from the start while its visible part flies in from the boss
// in about a third of a second, growing along its curve.
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "run/IBossObstacle.hpp"
#include "track/ATrackObject.hpp"
#include "track/ObstacleType.hpp"

namespace pimo {

namespace platform {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace platform

class ObstacleBossObject final : public ATrackObject, public IBossObstacle {
public:
    PIMO_COMPONENT(ObstacleBossObject)

    static constexpr float kFlyInSpeed = 3.0f;   // progress per second
    static constexpr float kFlyInHeight = 5.0f;  // the visible part starts this high
    static constexpr float kBossLift = 4.0f;     // added to the boss position given

    ObstacleBossObject() = default;
    ObstacleBossObject(const ObstacleBossObject& other)
        : ATrackObject(other), type(other.type), length(other.length), meshTransform(other.meshTransform),
          aniCurve(other.aniCurve), ps(other.ps) {}
    void RemapReferences(const platform::CloneMap& map) override;

    // Settings of the template.
    ObstacleType type = ObstacleType::A1;
    float length = 1.0f;
    platform::Transform* meshTransform = nullptr;  // the visible part, in this tree
    platform::AnimationCurve aniCurve;              // scale over the fly-in, on 0..1
    platform::ParticleSystem* ps = nullptr;         // played when the fly-in starts

    float Length() const { return length; }
    const std::vector<platform::Vector3>& ExplosionPositions() const { return m_explosionPositions; }
    const platform::Vector3& bossPosition() const { return m_bossPosition; }
    const std::vector<platform::Collider*>& colliders() const { return m_colls; }

    // Behind the boss's turns: placed more than two turns ago.
    bool IsInvalid(int currentIndex) const override { return SpawnIndex() < currentIndex - 2; }
    // In play with its colliders on, then the fly-in.
    void Spawn() override;
    // Out of play with its colliders off.
    void Despawn() override;
    // Binds it, gathers its colliders (switched off) and its kind's explosion offsets.
    void SetTrackManager(ITrackManager* manager) override;
    // Stores the position 4 units higher.
    void SetBossPosition(const platform::Vector3& position) override;
    // The fly-in alone.
    void StartSpawnAnimation();

private:
    platform::Routine SpawnAnimation();
    void SetCollidersEnabled(bool enabled);

    std::vector<platform::Collider*> m_colls;
    std::vector<platform::Vector3> m_explosionPositions;
    platform::Vector3 m_bossPosition{0.0f};
    bool m_bound = false;
};

}  // namespace pimo
