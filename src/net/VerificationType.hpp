#pragma once
// How much of a server request or reply is signed and checked:
//   Full     token with the caller's payload, the account's guest id, game id and
//            device id, and an MD5 signature over the signed values;
//   Partial  token with the caller's payload and an MD5 signature;
//   JWS      token only, no signature;
//   None     no token: plain parameters out, the reply text as it stands back.
#include <cstdint>

namespace pimo {

enum class VerificationType : std::int32_t { Full = 0, Partial = 1, JWS = 2, None = 3 };

}  // namespace pimo
