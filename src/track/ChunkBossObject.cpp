#include "track/ChunkBossObject.hpp"

#include "core/IBossSystem.hpp"
#include "core/IGameplayManager.hpp"
#include "platform/log/Log.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ResourceName.hpp"

namespace pimo {

void ChunkBossObject::OnPlayerEnter() {
    ChunkObject::OnPlayerEnter();
    ITrackManager* manager = TrackManager();
    ITreadmillManager* tm = manager ? manager->GetTreadMillManager() : nullptr;
    // The name picks the boss's own resources: one plain name only.
    if (!ResourceName::IsSafe(bossName)) {
        platform::Log::Error("Boss chunk refused the boss name \"" + bossName + "\": not a plain name");
        return;
    }
    // The run controller takes boss requests as its boss system.
    if (auto* boss = dynamic_cast<IBossSystem*>(tm ? tm->GetGameplayManager() : nullptr)) boss->OnBossSpawn(bossName);
}

}  // namespace pimo
