#include "platform/crypto/KeyDerivation.hpp"

#include <string>

#include "platform/crypto/Hash.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

std::optional<Bytes> KeyDerivation::Sha1(ByteView passphrase, ByteView salt, int iterations, std::size_t keySize) {
    if (iterations < 1 || keySize == 0 || keySize > kMaxKeySize) {
        Log::Warning("Key derivation refused: " + std::to_string(iterations) + " iterations for " +
                     std::to_string(keySize) + " key bytes");
        return std::nullopt;
    }
    Bytes base(passphrase.begin(), passphrase.end());
    base.insert(base.end(), salt.begin(), salt.end());
    base = Hash::Sha1(base);
    for (int i = 1; i < iterations - 1; ++i) base = Hash::Sha1(base);
    if (base.size() != Hash::kSha1Size) return std::nullopt;  // digest failure, already logged

    Bytes key;
    key.reserve(keySize + Hash::kSha1Size);
    for (int counter = 0; key.size() < keySize; ++counter) {
        Bytes block = counter == 0 ? Bytes{} : TextBytes::ToBytes(std::to_string(counter));
        block.insert(block.end(), base.begin(), base.end());
        const Bytes digest = Hash::Sha1(block);
        if (digest.size() != Hash::kSha1Size) return std::nullopt;
        key.insert(key.end(), digest.begin(), digest.end());
    }
    key.resize(keySize);
    return key;
}

std::optional<Bytes> KeyDerivation::Sha1(std::string_view passphrase, std::string_view salt, int iterations,
                                         std::size_t keySize) {
    return Sha1(TextBytes::View(passphrase), TextBytes::View(salt), iterations, keySize);
}

}  // namespace pimo::platform
