#include "hero/CharacterControl.hpp"

#include "track/IChunkObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

void CharacterControl::EnterChunk(IChunkObject* chunk) {
    if (!isRunning || !chunk) return;
    currentChunk = chunk;
    if (BezierCurve* curve = chunk->GetPathCurve()) pathCurves.push_back(curve);
    if (treadmillManager) treadmillManager->EnterChunk(chunk);
}

BezierCurve* CharacterControl::PopPathCurve() {
    if (pathCurves.empty()) return nullptr;
    BezierCurve* curve = pathCurves.front();
    pathCurves.erase(pathCurves.begin());
    return curve;
}

}  // namespace pimo
