#pragma once
// Byte buffers shared by the cryptography and encoding helpers.
#include <cstdint>
#include <span>
#include <vector>

namespace pimo::platform {

using Bytes = std::vector<std::uint8_t>;
// Borrowed, read-only bytes; a Bytes converts to it implicitly.
using ByteView = std::span<const std::uint8_t>;

}  // namespace pimo::platform
