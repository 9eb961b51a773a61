/*
 * Checks AES-128 in GCM mode, where a tag protects the cipher text together with associated data
 * that is not encrypted. Published cases pin the exact output, and a fixture then seals one sample
 * text that its tests reopen, alter or pass with wrong sizes. Inputs of a wrong size get their own
 * status, while anything altered gets the single status AuthenticationFailed and no text. The last
 * tests cover what reaches the log and the making of nonces.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.hpp"
#include "platform/crypto/AesGcm.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

// Dereferences without a check, so it is meant for well-formed hex literals only.
Bytes FromHex(const char* hex) { return *Hex::Decode(hex); }

// Compares both directions with fixed values, since a round trip alone would also pass if Encrypt
// and Decrypt shared the same mistake.
TEST(AesGcmTest, MatchesThePublishedGcmTestCases) {
    struct Case {
        const char* key;
        const char* nonce;
        const char* aad;
        const char* plain;
        const char* cipher;
        const char* tag;
        const char* why;
    };
    // Test cases 1, 2 and 4 of McGrew and Viega's GCM paper, AES-128.
    const Case cases[] = {
        {"00000000000000000000000000000000", "000000000000000000000000", "", "", "",
         "58e2fccefa7e3061367f1d57a4e7455a", "empty text"},
        {"00000000000000000000000000000000", "000000000000000000000000", "", "00000000000000000000000000000000",
         "0388dace60b6a392f328c2b971b2fe78", "ab6e47d42cec13bdf53a67b21257bddf", "one zero block"},
        {"feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888", "feedfacedeadbeeffeedfacedeadbeefabaddad2",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa"
         "0de657ba637b39",
         "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b396a"
         "0aac973d58e091",
         "5bc94fbc3221a5db94fae95ae7121a47", "associated data and a partial last block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CipherResult sealed = AesGcm::Encrypt(FromHex(c.key), FromHex(c.nonce), FromHex(c.aad), FromHex(c.plain));
        ASSERT_TRUE(sealed.Ok());
        EXPECT_EQ(Hex::Encode(sealed.bytes), c.cipher);
        EXPECT_EQ(Hex::Encode(sealed.tag), c.tag);
        // Opens the published cipher text and tag rather than the ones just made, so Decrypt is
        // tested on its own. The last case has 60 bytes, three blocks and 12 bytes over.
        const CipherResult opened =
            AesGcm::Decrypt(FromHex(c.key), FromHex(c.nonce), FromHex(c.aad), FromHex(c.cipher), FromHex(c.tag));
        ASSERT_TRUE(opened.Ok());
        EXPECT_EQ(Hex::Encode(opened.bytes), c.plain);
    }
}

// gtest builds a new fixture for each test, so no test sees another's changes.
class AesGcmSealed : public ::testing::Test {
protected:
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes nonce = FromHex("cafebabefacedbaddecaf888");
    const Bytes aad = TextBytes::ToBytes("session-42");
    const Bytes plain = TextBytes::ToBytes(R"({"alg":"HS256"} \xED\x95\x9C token text)");
    // Must stay the last member: members are initialised in the order they are declared, and this
    // one reads the four above it.
    CipherResult sealed = AesGcm::Encrypt(key, nonce, aad, plain);
};

TEST_F(AesGcmSealed, RoundTripsWithCipherTextAsLongAsThePlainTextAndASixteenByteTag) {
    ASSERT_TRUE(sealed.Ok());
    // GCM works as a stream cipher and needs no padding, unlike CBC, where the cipher text is
    // always longer.
    EXPECT_EQ(sealed.bytes.size(), plain.size());
    EXPECT_EQ(sealed.tag.size(), AesGcm::kTagSize);
    const CipherResult opened = AesGcm::Decrypt(key, nonce, aad, sealed.bytes, sealed.tag);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.bytes, plain);
    // Opening fills only the bytes; a tag comes back only from Encrypt.
    EXPECT_TRUE(opened.tag.empty());
}

// Nothing random is mixed in by Encrypt, so the caller has to supply a new nonce for each message
// under a key; reusing one breaks GCM's protection.
TEST_F(AesGcmSealed, SameKeyNonceAndTextGiveTheSameCipherAndTag) {
    const CipherResult again = AesGcm::Encrypt(key, nonce, aad, plain);
    EXPECT_EQ(again.bytes, sealed.bytes);
    EXPECT_EQ(again.tag, sealed.tag);
}

// Changes one input at a time and leaves the others valid. The status is the same for each, so a
// caller cannot tell which input was wrong.
TEST_F(AesGcmSealed, RefusesToOpenAnythingThatWasChanged) {
    struct Case {
        Bytes key, nonce, aad, cipher, tag;
        const char* why;
    };
    // Takes the bytes by value and returns the changed copy, so the fixture's own values stay
    // intact for the next case.
    auto flip = [](Bytes bytes, std::size_t index, std::uint8_t mask) {
        bytes[index] ^= mask;
        return bytes;
    };
    const Case cases[] = {
        {key, nonce, aad, sealed.bytes, flip(sealed.tag, 0, 0x01), "one bit of the tag"},
        {key, nonce, aad, sealed.bytes, flip(sealed.tag, 15, 0x80), "last bit of the tag"},
        {key, nonce, aad, flip(sealed.bytes, 3, 0x10), sealed.tag, "one bit of the cipher text"},
        {key, nonce, TextBytes::ToBytes("session-43"), sealed.bytes, sealed.tag, "other associated data"},
        {key, nonce, Bytes{}, sealed.bytes, sealed.tag, "associated data left out"},
        {key, flip(nonce, 11, 0x01), aad, sealed.bytes, sealed.tag, "other nonce"},
        {flip(key, 0, 0x01), nonce, aad, sealed.bytes, sealed.tag, "other key"},
        {key, nonce, aad, Bytes(sealed.bytes.begin(), sealed.bytes.end() - 1), sealed.tag, "cipher text cut short"},
        {key, nonce, aad, Bytes{}, sealed.tag, "cipher text left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CipherResult opened = AesGcm::Decrypt(c.key, c.nonce, c.aad, c.cipher, c.tag);
        EXPECT_EQ(opened.status, CipherStatus::AuthenticationFailed);
        // GCM can compute a text even when the tag does not match; it must not reach the caller.
        EXPECT_TRUE(opened.bytes.empty());
    }
}

// The length of the tag passed in decides how many bytes are compared: 12 bytes are checked
// against the first 12 of the full tag.
TEST_F(AesGcmSealed, TakesTheTagSizeFromTheTagLength) {
    const Bytes twelve(sealed.tag.begin(), sealed.tag.begin() + 12);
    EXPECT_TRUE(AesGcm::Decrypt(key, nonce, aad, sealed.bytes, twelve).Ok()) << "a truncated GCM tag is its prefix";

    Bytes wrongTwelve = twelve;
    // Changes the last of the twelve bytes, which would go unnoticed if fewer were compared.
    wrongTwelve[11] ^= 0x01;
    EXPECT_EQ(AesGcm::Decrypt(key, nonce, aad, sealed.bytes, wrongTwelve).status, CipherStatus::AuthenticationFailed);
}

TEST_F(AesGcmSealed, RefusesKeysNoncesAndTagsOfTheWrongSize) {
    struct Case {
        Bytes key, nonce, tag;
        CipherStatus expected;
        const char* why;
    };
    // The tag cases lie just outside the accepted lengths: 11 is refused where 12 opens, 17 where
    // 16 opens. A 32-byte key is refused as well, although AES itself allows it.
    const Case cases[] = {
        {Bytes(15, 1), nonce, sealed.tag, CipherStatus::InvalidKey, "15-byte key"},
        {Bytes(32, 1), nonce, sealed.tag, CipherStatus::InvalidKey, "AES-256 key"},
        {Bytes{}, nonce, sealed.tag, CipherStatus::InvalidKey, "no key"},
        {key, Bytes(8, 1), sealed.tag, CipherStatus::InvalidNonce, "8-byte nonce"},
        {key, Bytes(16, 1), sealed.tag, CipherStatus::InvalidNonce, "16-byte nonce"},
        {key, nonce, Bytes(sealed.tag.begin(), sealed.tag.begin() + 11), CipherStatus::InvalidTag, "11-byte tag"},
        {key, nonce, Bytes{}, CipherStatus::InvalidTag, "no tag"},
        {key, nonce, Bytes(17, 1), CipherStatus::InvalidTag, "17-byte tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AesGcm::Decrypt(c.key, c.nonce, aad, sealed.bytes, c.tag).status, c.expected);
        // Encrypt makes the tag instead of taking one, so the tag cases have no counterpart there.
        if (c.expected != CipherStatus::InvalidTag) {
            EXPECT_EQ(AesGcm::Encrypt(c.key, c.nonce, aad, plain).status, c.expected);
        }
    }
}

// Log lines may say what failed but must hold neither the key, in hex or Base64, nor a piece of
// the plain text.
TEST_F(AesGcmSealed, LogsFailuresWithoutKeyOrText) {
    test::LogCapture log;
    Bytes badTag = sealed.tag;
    // Flips all eight bits of the first byte, so the tag is sure to differ whatever its value was.
    badTag[0] ^= 0xFF;
    AesGcm::Decrypt(key, nonce, aad, sealed.bytes, badTag);
    AesGcm::Encrypt(Bytes(15, 0x41), nonce, aad, plain);
    // One line for each of the two failures; a second message for the same failure would break
    // this count.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "authentication tag mismatch"));
    EXPECT_TRUE(log.Contains("invalid key size"));
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find(Hex::Encode(key)), std::string::npos);
        EXPECT_EQ(line.text.find(Base64::Encode(key)), std::string::npos);
        EXPECT_EQ(line.text.find("token text"), std::string::npos);
    }
}

TEST(AesGcmTest, NewNoncesAreTwelveFreshBytes) {
    const std::optional<Bytes> first = AesGcm::NewNonce();
    const std::optional<Bytes> second = AesGcm::NewNonce();
    // Both optionals must hold a value before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), AesGcm::kNonceSize);
    // A constant or repeated nonce fails here. Two random 12-byte values match with a chance of
    // one in 2^96, so the test does not fail by accident.
    EXPECT_NE(*first, *second);
}

}  // namespace
}  // namespace pimo::platform
