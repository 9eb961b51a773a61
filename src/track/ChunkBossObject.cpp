#include "track/ChunkBossObject.hpp"

#include "run/GameplayManager.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

void ChunkBossObject::OnPlayerEnter() {
    ChunkObject::OnPlayerEnter();
    ITrackManager* manager = TrackManager();
    ITreadmillManager* tm = manager ? manager->GetTreadMillManager() : nullptr;
    if (GameplayManager* gm = tm ? tm->GetGameplayManager() : nullptr) gm->OnBossSpawn(bossName);
}

}  // namespace pimo
