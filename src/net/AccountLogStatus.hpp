#pragma once
// Whether this device's guest account is logged in to the game server.
#include <cstdint>

namespace pimo {

enum class AccountLogStatus : std::int32_t { LoggedIn = 0, AttemptingLogin = 1, LoggedOut = 2 };

}  // namespace pimo
