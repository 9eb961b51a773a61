#pragma once
// Hexadecimal text of bytes (two lower-case digits per byte) and back.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class Hex {
public:
    static std::string Encode(ByteView bytes);
    // Accepts either case; an odd length or a non-hex character gives nullopt.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace pimo::platform
