#pragma once
// Unpredictable bytes from the operating system's generator (through OpenSSL),
// for nonces and keys. Not the game's seedable random source.
#include <cstddef>
#include <optional>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

class SecureRandom {
public:
    // `count` fresh bytes, or nullopt (logged) when the generator is not seeded.
    static std::optional<Bytes> Generate(std::size_t count);
};

}  // namespace pimo::platform
