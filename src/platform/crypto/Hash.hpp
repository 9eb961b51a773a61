#pragma once
// Message digests and HMAC over bytes or the UTF-8 bytes of a text.
// The digests cannot fail with the default provider; should the library refuse
// (a provider without MD5, say) the result is empty and the failure is logged,
// so an empty digest never matches a real one.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class Hash {
public:
    static constexpr std::size_t kSha1Size = 20;    // bytes
    static constexpr std::size_t kSha256Size = 32;  // bytes
    static constexpr std::size_t kMd5Size = 16;     // bytes

    static Bytes Sha1(ByteView data);
    static Bytes Sha1(std::string_view text);
    static Bytes Sha256(ByteView data);
    static Bytes Sha256(std::string_view text);
    static Bytes Md5(ByteView data);
    static Bytes Md5(std::string_view text);

    // The digests as lower-case hexadecimal text (40, 64 and 32 characters).
    static std::string Sha1Hex(ByteView data);
    static std::string Sha1Hex(std::string_view text);
    static std::string Sha256Hex(ByteView data);
    static std::string Sha256Hex(std::string_view text);
    static std::string Md5Hex(ByteView data);
    static std::string Md5Hex(std::string_view text);

    // HMAC-SHA256 (RFC 2104); any key length, the empty key included. 32 bytes.
    static Bytes HmacSha256(ByteView key, ByteView data);
};

}  // namespace pimo::platform
