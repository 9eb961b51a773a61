#pragma once
// The 128-bit version hash of a content bundle: the MD5 digest of its bytes,
// held as two 64-bit halves and written as 32 lower-case hex digits (the
// high half first, so the text is the digest's usual hex form).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

struct Hash128 {
    std::uint64_t high = 0;  // digest bytes 0..7, big-endian
    std::uint64_t low = 0;   // digest bytes 8..15, big-endian

    static constexpr Hash128 FromHalves(std::uint64_t high, std::uint64_t low) { return {high, low}; }
    // MD5 of the bytes.
    static Hash128 Of(ByteView bytes);
    // Exactly 32 hex digits, either case; nullopt otherwise.
    static std::optional<Hash128> Parse(std::string_view hex);

    std::string ToString() const;
    bool isZero() const { return high == 0 && low == 0; }

    friend constexpr bool operator==(const Hash128&, const Hash128&) = default;
    friend constexpr auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace pimo::platform
