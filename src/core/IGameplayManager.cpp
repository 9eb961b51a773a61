#include "core/IGameplayManager.hpp"

namespace pimo {

platform::Routine IGameplayManager::ProtectionLostDelay() { co_return; }

platform::Routine IGameplayManager::ReinitiateGameLane() { co_return; }

}  // namespace pimo
