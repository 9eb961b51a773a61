#pragma once
// Base component of every pooled track object. A parked copy keeps its
// object active but its component disabled (its per-frame step stops),
// stands at GameConfigs::HIDDEN and carries chunk index 0.
#include "platform/scene/Component.hpp"
#include "track/ITrackObject.hpp"

namespace pimo {

class ATrackObject : public platform::Component, public ITrackObject {
public:
    Compass compass() const override { return m_compass; }
    void SetCompass(Compass compass) override { m_compass = compass; }
    // Behind the hero: placed for a chunk before the one just left.
    bool IsInvalid(int currentIndex) const override { return m_spawnIndex < currentIndex - 1; }
    // Component on, in play.
    void Spawn() override;
    // Component off, out of play.
    void Despawn() override;
    void DespawnWithPowerUp() override { Despawn(); }
    // Records the chunk index, then moves to the world position.
    void SetPosition(const platform::Vector3& position, int currentIndex) final;
    // Absolute world Euler angles when given.
    void SetRotation(const std::optional<platform::Vector3>& eulerDegrees) final;
    void RotateAround(const platform::Vector3& origin, float angle) final;
    // Local scale when given.
    void SetScale(const std::optional<platform::Vector3>& scale) final;
    // Declared by the track-object contract; nothing calls it.
    void ResetPosition(const platform::Vector3& /*origin*/) final {}
    // Called once per copy by the pool that creates it.
    void SetTrackManager(ITrackManager* manager) override;
    bool Spawned() const final { return m_spawned; }
    platform::Vector3 GetWorldPosition() const final;
    int SpawnIndex() const override { return m_spawnIndex; }

    ITrackManager* TrackManager() const { return m_trackManager; }

protected:
    ATrackObject() = default;
    ATrackObject(const ATrackObject&) = default;
    // Records a chunk index without moving (a launched rocket keeps its place).
    void SetSpawnIndex(int index) { m_spawnIndex = index; }

private:
    Compass m_compass = Compass::North;
    ITrackManager* m_trackManager = nullptr;  // the pool's manager, borrowed
    int m_spawnIndex = 0;
    bool m_spawned = false;
};

}  // namespace pimo
