// The Base64-text wrappers of AES-GCM and RSA that the session exchange and every
// sealed request use.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "net/AESManager.hpp"
#include "net/RSAManager.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/RsaPrivateKey.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::test {
namespace {

using platform::Base64;
using platform::Bytes;

// Seals and opens short texts with both managers and checks the exact failure kind and message for
// damaged input. For AES the cipher text comes back as raw bytes, while nonce and tag are Base64
// text in output arguments, so a test encodes the cipher text before opening it. The RSA tests
// share one generated key pair: the private half plays the server, and the managers see only the
// public half, as one-line Base64 or as PEM.
constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODw==";    // 16 bytes
// A fixed nonce makes seals comparable. Outside of tests a GCM nonce must not be used twice with
// the same key, because that gives away relations between the texts.
constexpr const char* kNonce = "AAAAAAAAAAAAAAAA";          // 12 bytes

const platform::RsaPrivateKey& PrivateKey() {
    // The static is set up on the first call and then shared, since generating a 2048-bit key is
    // slow. It also keeps the tests on one key pair, so PublicDer matches what PrivateKey seals.
    static const std::unique_ptr<platform::RsaPrivateKey> key = [] {
        auto made = platform::RsaPrivateKey::Generate(2048);
        return made ? std::make_unique<platform::RsaPrivateKey>(std::move(*made)) : nullptr;
    }();
    return *key;
}

Bytes PublicDer() { return PrivateKey().PublicKey()->ToSubjectPublicKeyInfo(); }

TEST(AESManagerTest, AForcedNonceRepeatsTheSealAndAFreshOneDoesNot) {
    std::string nonce1, tag1, nonce2, tag2;
    // The last argument forces the nonce; the two strings before it receive the nonce used and the
    // tag.
    const auto first = AESManager::Encrypt("héllo token", kKey, "session", nonce1, tag1, kNonce);
    const auto second = AESManager::Encrypt("héllo token", kKey, "session", nonce2, tag2, kNonce);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(*first.value, *second.value);
    EXPECT_EQ(tag1, tag2);
    EXPECT_EQ(nonce1, kNonce);
    // GCM adds no padding. The é takes two bytes in UTF-8, so the 11 characters give 12 bytes of
    // cipher text; the 16-byte tag travels apart from it.
    EXPECT_EQ(first.value->size(), std::string("héllo token").size()) << "as many bytes as the UTF-8 input";
    EXPECT_EQ(Base64::Decode(tag1)->size(), 16u);

    std::string fresh1, freshTag1, fresh2, freshTag2;
    // Without a forced nonce each call makes its own of 12 bytes, so the same text and key give
    // different nonces.
    ASSERT_TRUE(AESManager::Encrypt("x", kKey, "", fresh1, freshTag1).ok());
    ASSERT_TRUE(AESManager::Encrypt("x", kKey, "", fresh2, freshTag2).ok());
    EXPECT_NE(fresh1, fresh2);
    EXPECT_EQ(Base64::Decode(fresh1)->size(), 12u);

    // Opening needs the same associated data, here "session", that was used for sealing; it is
    // authenticated but not part of the cipher text.
    const auto opened = AESManager::Decrypt(tag1, nonce1, Base64::Encode(*first.value), "session", kKey);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(platform::TextBytes::ToString(*opened.value), "héllo token");
}

TEST(AESManagerTest, EveryFailureHasItsKindAndMessage) {
    std::string nonce, tag;
    const auto sealed = AESManager::Encrypt("secret", kKey, "aad", nonce, tag, kNonce);
    ASSERT_TRUE(sealed.ok());
    const std::string cipher = Base64::Encode(*sealed.value);
    // The bit is changed in the decoded tag, which is then encoded again. The result is valid
    // Base64 of the right length, so the call fails at authentication and not at the format check.
    Bytes flipped = *Base64::Decode(tag);
    flipped[5] ^= 0x10;

    struct Case {
        std::optional<CryptoResult<Bytes>> result;
        CryptoFailureKind kind;
        std::string message;
        const char* why;
    };
    std::string n, t;
    // The key message counts bits: 3 bytes give 24 and 32 bytes give 256, while a missing key
    // leaves the number out. A changed tag and other associated data share one message, because
    // GCM cannot tell which part was altered.
    const Case cases[] = {
        {AESManager::Encrypt("x", "", "", n, t), CryptoFailureKind::InvalidArgument, "Key needs to be 128 bit! actual:",
         "no key"},
        {AESManager::Encrypt("x", "AAAA", "", n, t), CryptoFailureKind::InvalidArgument,
         "Key needs to be 128 bit! actual:24", "a 3-byte key"},
        {AESManager::Decrypt(tag, nonce, cipher, "aad", Base64::Encode(Bytes(32, 1))), CryptoFailureKind::InvalidArgument,
         "Key needs to be 128 bit! actual:256", "a 32-byte key when opening"},
        {AESManager::Decrypt(tag, nonce, "", "aad", kKey), CryptoFailureKind::InvalidArgument,
         "Encrypted Message Required!", "an empty cipher text"},
        {AESManager::Decrypt(Base64::Encode(flipped), nonce, cipher, "aad", kKey), CryptoFailureKind::Cipher,
         "The authentication tag does not match", "one bit of the tag changed"},
        {AESManager::Decrypt(tag, nonce, cipher, "other aad", kKey), CryptoFailureKind::Cipher,
         "The authentication tag does not match", "other associated data"},
        {AESManager::Decrypt(tag, "%%", cipher, "aad", kKey), CryptoFailureKind::Format, "The nonce is not Base64 text",
         "a nonce that is not Base64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // This has to be an ASSERT: the failure fields are meaningful only if the call did fail.
        ASSERT_FALSE(c.result->ok());
        EXPECT_EQ(c.result->failure.kind, c.kind);
        EXPECT_EQ(c.result->failure.message, c.message);
    }
}

TEST(RSAManagerTest, TheServerKeyIsReadFromItsSubjectPublicKeyInfo) {
    const Bytes der = PublicDer();
    // 0x82 says that two length bytes follow. The offsets used in the next test hold only for this
    // form.
    ASSERT_EQ(der[1], 0x82);
    const std::optional<platform::RsaPublicKey> key = RSAManager::CreateRsaProviderFromPublicKey(Base64::Encode(der));
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->Bits(), 2048);
    // The DER modulus starts with a zero byte (its top bit is set); the key read has the
    // modulus without it, so it writes back to the very same bytes.
    EXPECT_EQ(key->ToSubjectPublicKeyInfo(), der);
    // Base64 turns 3 bytes into 4 characters, so 392 characters are 98 groups, enough for up to
    // 294 bytes.
    EXPECT_EQ(Base64::Encode(der).size(), 392u) << "the one-line form of a 2048-bit key";
}

TEST(RSAManagerTest, AKeyOfAnotherShapeGivesNothing) {
    const Bytes der = PublicDer();
    // Works on a copy, so each case built with it differs from a good key in a single byte and the
    // refusal can be put down to that byte.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes copy = der;
        copy[at] = value;
        return Base64::Encode(copy);
    };
    // Offsets in a 2048-bit SubjectPublicKeyInfo: 0-3 SEQUENCE, 4-18 algorithm, 19-22 BIT
    // STRING header, 23 spare bits, 24-27 SEQUENCE, 28 INTEGER.
    struct Case {
        std::string key;
        const char* why;
    };
    // Offset 16 is the last byte of the algorithm's identifier: 4-5 and 6-7 are headers and 8-16
    // the identifier itself. The cut key keeps its header, which still promises more bytes than
    // the 200 that follow it.
    const Case cases[] = {
        {changed(1, 0x83), "an outer length form other than 0x81 or 0x82"},
        {changed(16, 0x02), "another algorithm than rsaEncryption"},
        {changed(23, 0x01), "spare bits in the BIT STRING"},
        {changed(28, 0x04), "a modulus that is not an INTEGER"},
        {Base64::Encode(Bytes(der.begin(), der.begin() + 200)), "cut short"},
        {"not base64!", "not Base64"},
        {"", "no key at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(RSAManager::CreateRsaProviderFromPublicKey(c.key).has_value());
    }
}

TEST(RSAManagerTest, ABlockFromThePrivateKeyOpensToItsText) {
    const std::string pem = PrivateKey().PublicKey()->ToPem();
    // The private key makes the block and the public key opens it, the reverse of ordinary RSA
    // encryption. This shows who made the text but does not keep it secret, as anyone with the
    // public key can read it.
    const std::optional<Bytes> block = PrivateKey().SealPkcs1Block(platform::TextBytes::View(R"({"sess_id":"abc"})"));
    ASSERT_TRUE(block.has_value());

    const CryptoResult<std::string> opened = RSAManager::RsaDecryptWithPublic(Base64::Encode(*block), pem);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(*opened.value, R"({"sess_id":"abc"})");

    // A change anywhere in the block alters the whole result of the RSA step, so the padding no
    // longer fits and the failure is of the Cipher kind. Bad Base64 and an unreadable key are
    // reported with kinds of their own.
    Bytes damaged = *block;
    damaged[100] ^= 0xFF;
    EXPECT_EQ(RSAManager::RsaDecryptWithPublic(Base64::Encode(damaged), pem).failure.kind, CryptoFailureKind::Cipher);
    EXPECT_EQ(RSAManager::RsaDecryptWithPublic("%%%", pem).failure.kind, CryptoFailureKind::Format);
    EXPECT_EQ(RSAManager::RsaDecryptWithPublic(Base64::Encode(*block), "no key").failure.kind,
              CryptoFailureKind::InvalidArgument);

    // Two capital hex digits per byte, with leading zeros kept, so 0x00 gives "00".
    EXPECT_EQ(RSAManager::BytesToString(Bytes{0x00, 0xAB, 0x7F}), "00AB7F");
    EXPECT_TRUE(RSAManager::CompareBytearrays(Bytes{1, 2}, Bytes{1, 2}));
    // Arrays of different length are unequal even when the shorter one is the start of the longer.
    EXPECT_FALSE(RSAManager::CompareBytearrays(Bytes{1, 2}, Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace pimo::test
