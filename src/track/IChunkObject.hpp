#pragma once
// A laid chunk as the track director and the hero see it.
#include "platform/math/MathTypes.hpp"
#include "track/Compass.hpp"

namespace pimo {

class BezierCurve;
struct GridCourseScriptable;

class IChunkObject {
public:
    virtual ~IChunkObject() = default;
    virtual Direction GetDirection() const = 0;
    // World point where the next chunk's origin goes.
    virtual platform::Vector3 GetExitPoint() const = 0;
    virtual platform::Vector3 GetPosition() const = 0;
    // The hero entered: the entry trigger goes off (and the kind reacts).
    virtual void OnPlayerEnter() = 0;
    // A junction's alternate path; nullptr for every other chunk.
    virtual IChunkObject* GetAlternatePath() const = 0;
    virtual BezierCurve* GetPathCurve() const = 0;
    virtual void SetChunkInformation(const GridCourseScriptable* gs) = 0;
    virtual const GridCourseScriptable* GetChunkInformation() const = 0;
    virtual int SpawnIndex() const = 0;
};

}  // namespace pimo
