#pragma once
// A pooled piece of road: where the next chunk goes, which way the road
// turns, the path curve the hero follows and the entry trigger that tells
// the hero he has reached it.
#include <vector>

#include "track/ATrackObject.hpp"
#include "track/IChunkObject.hpp"

namespace pimo {

namespace platform {
class Collider;
class GameObject;
class Transform;
}  // namespace platform

class ChunkObject : public ATrackObject, public IChunkObject {
public:
    PIMO_COMPONENT(ChunkObject)

    ChunkObject() = default;
    ChunkObject(const ChunkObject&) = default;

    // Takes the path curve from its own object.
    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Binds the copy to its pool, then switches every collider below off.
    void SetTrackManager(ITrackManager* manager) override;
    // In play: component on, entry trigger active, colliders on.
    void Spawn() override;
    // Entry trigger inactive.
    void OnPlayerEnter() override;

    Direction GetDirection() const override { return exitDirection; }
    platform::Vector3 GetExitPoint() const override;
    platform::Vector3 GetPosition() const override;
    IChunkObject* GetAlternatePath() const override { return nullptr; }
    BezierCurve* GetPathCurve() const override { return pathCurve; }
    void SetChunkInformation(const GridCourseScriptable* definition) override { gs = definition; }
    const GridCourseScriptable* GetChunkInformation() const override { return gs; }
    int SpawnIndex() const override { return ATrackObject::SpawnIndex(); }

    platform::Transform* exitPoint = nullptr;    // child node: the next chunk's origin
    Direction exitDirection = Direction::Forward;
    platform::GameObject* enterPoint = nullptr;  // child object carrying the entry trigger
    BezierCurve* pathCurve = nullptr;            // on this object
    const GridCourseScriptable* gs = nullptr;    // the definition this copy was laid for (area data owns it)

protected:
    // Every collider in the subtree, on or off.
    void SetCollidersEnabled(bool enabled);
    void CollectColliders();

private:
    std::vector<platform::Collider*> m_colls;  // colliders of the subtree, taken when bound
};

}  // namespace pimo
