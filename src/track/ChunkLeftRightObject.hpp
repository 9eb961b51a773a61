#pragma once
// A junction: the road forks into a normal path and an alternate path, each
// a chunk object below it that moves, turns and parks with the junction.
#include <vector>

#include "track/ATrackObject.hpp"
#include "track/IChunkObject.hpp"

namespace pimo {

class ChunkObject;

namespace platform {
class Collider;
class GameObject;
class Transform;
}  // namespace platform

class ChunkLeftRightObject final : public ATrackObject, public IChunkObject {
public:
    PIMO_COMPONENT(ChunkLeftRightObject)

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Binds itself and the alternate path; colliders of both paths off.
    void SetTrackManager(ITrackManager* manager) override;
    void Spawn() override;
    void Despawn() override;
    void OnPlayerEnter() override;

    Direction GetDirection() const override { return Direction::LeftRight; }
    // The normal path's exit point.
    platform::Vector3 GetExitPoint() const override;
    platform::Vector3 GetPosition() const override;
    IChunkObject* GetAlternatePath() const override;
    BezierCurve* GetPathCurve() const override { return pathCurve; }
    void SetChunkInformation(const GridCourseScriptable* definition) override { gs = definition; }
    const GridCourseScriptable* GetChunkInformation() const override { return gs; }
    int SpawnIndex() const override { return ATrackObject::SpawnIndex(); }

    ChunkObject* normalPath = nullptr;     // child
    ChunkObject* alternatePath = nullptr;  // child
    const GridCourseScriptable* gs = nullptr;
    platform::Transform* exitPoint = nullptr;   // not read: the normal path's is
    platform::GameObject* entryPoint = nullptr; // child object carrying the entry trigger
    BezierCurve* pathCurve = nullptr;

private:
    void SetCollidersEnabled(bool enabled);
    std::vector<platform::Collider*> m_colls;
};

}  // namespace pimo
