/*
 * Supplies the neutral defaults that need a body: routines that end without doing a step, and one
 * shared tuning object.
 */
#include "core/IGameplayManager.hpp"

namespace pimo {

platform::Routine IGameplayManager::PrepareGameAssets() { co_return; }

const GameplaySetting& IGameplayManager::gameplaySetting() const {
    // A static outlives the call, so the returned reference stays valid.
    static const GameplaySetting kNewAsset;
    return kNewAsset;
}

platform::Routine IGameplayManager::ProtectionLostDelay() { co_return; }

platform::Routine IGameplayManager::ReinitiateGameLane() { co_return; }

}  // namespace pimo
