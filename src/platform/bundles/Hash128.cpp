/*
 * Holds an MD5 digest as two 64-bit halves, each read with its first byte highest, so ToString
 * gives the bytes back in digest order.
 */
#include "platform/bundles/Hash128.hpp"

#include "platform/crypto/Hash.hpp"
#include "platform/crypto/Hex.hpp"

namespace pimo::platform {

namespace {

std::uint64_t ReadBig64(const Bytes& bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

Hash128 FromDigest(const Bytes& digest) {
    // A digest of another length gives the default hash instead of a read past its end.
    if (digest.size() != Hash::kMd5Size) return {};
    return {ReadBig64(digest, 0), ReadBig64(digest, 8)};
}

}  // namespace

Hash128 Hash128::Of(ByteView bytes) { return FromDigest(Hash::Md5(bytes)); }

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    if (hex.size() != 2 * Hash::kMd5Size) return std::nullopt;
    const std::optional<Bytes> digest = Hex::Decode(hex);
    if (!digest) return std::nullopt;
    return FromDigest(*digest);
}

std::string Hash128::ToString() const {
    Bytes digest(Hash::kMd5Size);
    for (std::size_t i = 0; i < 8; ++i) {
        // With i = 0 the shift is 56 and takes the top byte; with i = 7 it is 0 and takes the
        // lowest.
        digest[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        digest[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    return Hex::Encode(digest);
}

}  // namespace pimo::platform
