/*
 * Passes a chunk's entry and parking on to the treadmill manager after the base class has done its
 * own part; with either manager null, only the base part happens.
 */
#include "track/ChunkAlternateObject.hpp"

#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

void ChunkAlternateObject::OnPlayerEnter() {
    ChunkObject::OnPlayerEnter();
    if (ITrackManager* manager = TrackManager())
        if (ITreadmillManager* tm = manager->GetTreadMillManager()) tm->ChooseAlternateRoute();
}

void ChunkAlternateObject::Despawn() {
    ChunkObject::Despawn();
    if (ITrackManager* manager = TrackManager())
        if (ITreadmillManager* tm = manager->GetTreadMillManager()) tm->RemoveAlternateRoute(*this);
}

}  // namespace pimo
