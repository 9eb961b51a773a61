#pragma once
// The HTTP method of a server request.
#include <cstdint>

namespace pimo {

enum class ProtocolType : std::int32_t { POST = 0, GET = 1 };

}  // namespace pimo
