#pragma once
// An obstacle that plays its animation (a rock fall, an excavator, a sewer
// worker) once the hero comes within range, at most once per placement.
#include <cstdint>

#include "track/ObstacleObject.hpp"

namespace pimo {

namespace platform {
class Animator;
class ParticleSystem;
class Transform;
}

enum class SuddenObsSound : std::int32_t { None = 0, RockFall = 1, Excavator = 2, SewerWorker = 3 };

class ObstacleSuddenObject : public ObstacleObject {
public:
    PIMO_COMPONENT(ObstacleSuddenObject)

    ObstacleSuddenObject() = default;
    ObstacleSuddenObject(const ObstacleSuddenObject& other);
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Animator* animator = nullptr;  // required, in this tree
    float triggerGrid = 5.0f;                // grid units
    SuddenObsSound sound = SuddenObsSound::None;
    platform::ParticleSystem* dust = nullptr;  // optional, in this tree

    float triggerDistance() const { return m_triggerDistance; }
    bool armed() const { return m_startAnimation; }

    void OnStart() override;
    void Spawn() override;
    void Despawn() override;
    void Update() override;

private:
    float m_triggerDistance = 20.0f;
    bool m_startAnimation = false;
    platform::Transform* m_playerCharacter = nullptr;  // borrowed
};

}  // namespace pimo
