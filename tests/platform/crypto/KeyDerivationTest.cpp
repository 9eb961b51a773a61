#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/KeyDerivation.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

// Expected keys computed with Python's hashlib from the construction's definition.
TEST(KeyDerivationTest, MatchesKeysComputedIndependently) {
    struct Case {
        const char* passphrase;
        const char* salt;
        int iterations;
        std::size_t size;
        const char* key;
        const char* why;
    };
    const Case cases[] = {
        {"Q2W8E4R6T1Y9U3I7O5P0", "Pepper", 2, 32, "5554826d8c59b58f69fa3263ca3bec1e88a08ca41c45a191672f849f7af592f3",
         "two iterations: one digest of the base, then the counter-1 block"},
        {"Q2W8E4R6T1Y9U3I7O5P0", "Pepper", 3, 32, "f736ab0ee136144f9e8bd3c4038499ed2757164ddd757915b600edd34aa44e42",
         "three iterations hash the base once more"},
        {"pass", "salt", 5, 60,
         "d48bb50c7d530ca781a19dfa2724c1794db5645ceb9cf94e8bbe38f6d0754465b58ac3880186dbc9bf52ad872236136487a3b8143cb8"
         "028c293c4ed4",
         "three stream blocks, the last one cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<Bytes> key = KeyDerivation::Sha1(c.passphrase, c.salt, c.iterations, c.size);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(Hex::Encode(*key), c.key);
    }
}

TEST(KeyDerivationTest, OneIterationHashesTheBaseOnceLikeTwo) {
    EXPECT_EQ(KeyDerivation::Sha1("pass", "salt", 1, 32), KeyDerivation::Sha1("pass", "salt", 2, 32));
}

TEST(KeyDerivationTest, ShorterKeysArePrefixesOfLongerOnes) {
    const std::optional<Bytes> longer = KeyDerivation::Sha1("pass", "salt", 2, 45);
    const std::optional<Bytes> shorter = KeyDerivation::Sha1("pass", "salt", 2, 16);
    ASSERT_TRUE(longer && shorter);
    EXPECT_TRUE(std::equal(shorter->begin(), shorter->end(), longer->begin()));
}

TEST(KeyDerivationTest, RefusesParametersOutsideItsRange) {
    struct Case {
        int iterations;
        std::size_t size;
        const char* why;
    };
    const Case cases[] = {
        {0, 32, "no iterations"},
        {-3, 32, "negative iterations"},
        {2, 0, "empty key"},
        {2, KeyDerivation::kMaxKeySize + 1, "more than a thousand digests of stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(KeyDerivation::Sha1("pass", "salt", c.iterations, c.size).has_value());
    }
    EXPECT_EQ(KeyDerivation::Sha1("pass", "salt", 2, KeyDerivation::kMaxKeySize)->size(), KeyDerivation::kMaxKeySize);
}

// The stored-field cipher end to end: derived AES-256 key, ASCII IV, CBC with PKCS#7, Base64.
// Expected text computed with Python's cryptography package.
TEST(KeyDerivationTest, DerivedKeySealsAFieldToTheSameTextAsAnIndependentImplementation) {
    const std::optional<Bytes> key = KeyDerivation::Sha1("Q2W8E4R6T1Y9U3I7O5P0", "Pepper", 2, AesCbc::kKeySize);
    ASSERT_TRUE(key.has_value());
    const Bytes iv = TextBytes::ToBytes("Ab3dEf6hIj9lMn2*");
    const CipherResult sealed = AesCbc::Encrypt(*key, iv, TextBytes::ToBytes("1200"));
    ASSERT_TRUE(sealed.Ok());
    const std::string stored = Base64::Encode(sealed.bytes);
    EXPECT_EQ(stored, "cZCgSzl4ed9LP+y/zPVy8g==");
    EXPECT_EQ(stored.size(), 24u);

    const CipherResult opened = AesCbc::Decrypt(*key, iv, *Base64::Decode(stored));
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(TextBytes::ToString(opened.bytes), "1200");

    const std::optional<Bytes> otherKey = KeyDerivation::Sha1("J9HXE2VKP7URN4GDWT1S", "Pepper", 2, AesCbc::kKeySize);
    const CipherResult wrong = AesCbc::Decrypt(*otherKey, iv, sealed.bytes);
    EXPECT_FALSE(wrong.Ok() && TextBytes::ToString(wrong.bytes) == "1200");
}

}  // namespace
}  // namespace pimo::platform
