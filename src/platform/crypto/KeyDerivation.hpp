#pragma once
// Stretches a pass phrase into key bytes with SHA-1: PBKDF1 (RFC 8018 section 5.1)
// extended past one digest by counter-prefixed blocks.
//   B = SHA1(passphrase || salt), then B = SHA1(B) another (iterations - 2) times;
//   key stream = SHA1(B) || SHA1("1" || B) || SHA1("2" || B) || ...
//   (each counter written as ASCII decimal digits); the key is its first keySize bytes.
// With two iterations B is a single hash.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class KeyDerivation {
public:
    // Counters run 0..999, so at most 1000 digests of stream.
    static constexpr std::size_t kMaxKeySize = 1000 * 20;  // bytes

    // nullopt (logged) for iterations below 1, a key size of 0 or above kMaxKeySize.
    static std::optional<Bytes> Sha1(ByteView passphrase, ByteView salt, int iterations, std::size_t keySize);
    // Same over the UTF-8 bytes of both texts.
    static std::optional<Bytes> Sha1(std::string_view passphrase, std::string_view salt, int iterations,
                                     std::size_t keySize);
};

}  // namespace pimo::platform
