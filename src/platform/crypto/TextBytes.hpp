#pragma once
// Conversions between UTF-8 text and the raw bytes the ciphers and hashes work on.
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class TextBytes {
public:
    // The text's bytes as they stand (the text is taken to be UTF-8 already).
    static Bytes ToBytes(std::string_view text);
    // A view of the text's bytes, valid while the text lives.
    static ByteView View(std::string_view text);
    // The bytes as text, unchanged; check IsValid when they come from outside.
    static std::string ToString(ByteView bytes);
};

}  // namespace pimo::platform
