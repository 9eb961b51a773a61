#pragma once
// Whether the account has been loaded from the game server into the session.
#include <cstdint>

namespace pimo {

enum class AccountSyncStatus : std::int32_t { Synced = 0, AttemptingSync = 1, NotSynced = 2 };

}  // namespace pimo
