#pragma once
// A boss rocket: placed by the boss fight at a lane spot, its model drops
// from the boss's hand to just above the spot in 0.5 s, then flies 2 s
// toward the hero and despawns itself. It is never recycled in flight.
#include "platform/engine/Routine.hpp"
#include "track/ATrackObject.hpp"

namespace pimo {

namespace platform {
class GameObject;
class ParticleSystem;
}

class ObstacleRocketObject : public ATrackObject {
public:
    PIMO_COMPONENT(ObstacleRocketObject)

    static constexpr float DescentSeconds = 0.5f;
    static constexpr float FlightSeconds = 2.0f;
    static constexpr float AimHeight = 0.5f;  // above the target spot

    ObstacleRocketObject() = default;
    ObstacleRocketObject(const ObstacleRocketObject& other)
        : ATrackObject(other), particle(other.particle), rocketModel(other.rocketModel),
          rocketSpeed(other.rocketSpeed) {}
    void RemapReferences(const platform::CloneMap& map) override;

    platform::ParticleSystem* particle = nullptr;  // the trail, in this tree
    platform::GameObject* rocketModel = nullptr;   // the visible rocket, in this tree
    float rocketSpeed = 20.0f;                     // world units per second

    bool isLaunched() const { return m_isLaunched; }

    // The rocket's node at the target spot facing `rotation` (Euler degrees),
    // its model at the launching hand.
    void SetInitialPosition(const platform::Vector3& position, const platform::Vector3& target,
                            const platform::Vector3& rotation);
    // Records the attack index and launches toward `pos`.
    void SetRocketPosition(const platform::Vector3& pos, int currentIndex);

    // Recycled from three chunks back, and never while in flight.
    bool IsInvalid(int currentIndex) const override;
    void Spawn() override;
    void Despawn() override;

private:
    platform::Routine Fly(platform::Vector3 pos);

    bool m_isLaunched = false;
};

}  // namespace pimo
