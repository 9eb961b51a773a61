#include "track/ChunkBossObject.hpp"

#include "core/IBossSystem.hpp"
#include "core/IGameplayManager.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

void ChunkBossObject::OnPlayerEnter() {
    ChunkObject::OnPlayerEnter();
    ITrackManager* manager = TrackManager();
    ITreadmillManager* tm = manager ? manager->GetTreadMillManager() : nullptr;
    // The run controller takes boss requests as its boss system.
    if (auto* boss = dynamic_cast<IBossSystem*>(tm ? tm->GetGameplayManager() : nullptr)) boss->OnBossSpawn(bossName);
}

}  // namespace pimo
