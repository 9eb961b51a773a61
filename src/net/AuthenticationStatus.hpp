#pragma once
// State of the secured session with the game server.
#include <cstdint>

namespace pimo {

enum class AuthenticationStatus : std::int32_t { Secured = 0, InAttempt = 1, NotSecured = 2 };

}  // namespace pimo
