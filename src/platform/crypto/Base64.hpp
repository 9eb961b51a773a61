#pragma once
// Base64 text of bytes: the standard alphabet with padding (RFC 4648 section 4),
// and the URL-safe alphabet without padding that compact web tokens use (section 5).
// Decoding is strict: any character outside the alphabet (blanks and line breaks
// included), a wrong length, misplaced padding or non-zero spare bits give nullopt.
// The codec does not log; callers know what the text was and report it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    // Encodes the text's UTF-8 bytes.
    static std::string Encode(std::string_view text);
    static std::optional<Bytes> Decode(std::string_view text);

    static std::string EncodeUrl(ByteView bytes);
    static std::string EncodeUrl(std::string_view text);
    // Unpadded URL-safe text; padding is refused like any other foreign character.
    static std::optional<Bytes> DecodeUrl(std::string_view text);
};

}  // namespace pimo::platform
