#pragma once
// A pooled obstacle: colliders that are on only while it is in play, its
// kind and length, the coin and explosion offsets of its kind, and the
// class-wide event raised when a power-up destroys one.
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/math/MathTypes.hpp"
#include "track/ATrackObject.hpp"
#include "track/ObstacleType.hpp"

namespace pimo {

class ICharacterControl;
class IGameplayManager;

namespace platform {
class Collider;
}

class ObstacleObject : public ATrackObject {
public:
    PIMO_COMPONENT(ObstacleObject)

    // Raised after a power-up despawned an obstacle, while it still stands
    // at its place on the track (sender: the obstacle).
    static inline platform::Event<ObstacleObject*> ObstacleDestroyedWithPowerUp;

    ObstacleObject() = default;
    // A copy takes the template's settings; colliders and offsets are its own.
    ObstacleObject(const ObstacleObject& other) : ATrackObject(other), type(other.type), length(other.length) {}

    ObstacleType type = ObstacleType::A1;  // set per template
    float length = 1.0f;                   // along the track, grid units

    float Length() const { return length; }
    // Coin offsets of the kind, x scaled by the obstacle's own x scale.
    const std::vector<platform::Vector3>& CoinPositions();
    // Explosion offsets of the kind, never scaled.
    const std::vector<platform::Vector3>& ExplosionPositions();

    // Takes the colliders (switched off) and the offsets, then OnStart.
    void SetTrackManager(ITrackManager* manager) override;
    void Spawn() override;
    void Despawn() override;
    // Despawns, then raises ObstacleDestroyedWithPowerUp.
    void DespawnWithPowerUp() override;
    // Runs once, when the pool binds the copy; kinds set themselves up here.
    virtual void OnStart() {}

protected:
    // The run controller and the hero, reached through the track; nullptr
    // while the obstacle has no manager.
    IGameplayManager* gameplay() const;
    ICharacterControl* characterControl() const;
    bool isRunning() const;
    // Plays a gameplay sound once through the run controller.
    void PlaySound(const char* name) const;

private:
    std::vector<platform::Collider*> m_colls;  // in the subtree, borrowed
    bool m_hasColls = false;
    std::vector<platform::Vector3> m_coinPositions;
    std::vector<platform::Vector3> m_scaledCoins;  // the scaled read, reused
    std::vector<platform::Vector3> m_explosionPositions;
};

}  // namespace pimo
