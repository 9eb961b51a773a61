/*
 * Checks AES-256 in CBC mode with block padding, first against a published vector and then by
 * round trips. The later tests feed Decrypt damaged padding and wrong sizes and expect a specific
 * status for each, with no plain text handed back when the padding is bad. The tests share one key
 * and IV as hex constants and keep no other state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

// The result is dereferenced unchecked, so pass only valid hex literals.
Bytes FromHex(const char* hex) { return *Hex::Decode(hex); }

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
const char* const kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char* const kIv = "000102030405060708090a0b0c0d0e0f";
// Four whole blocks, 64 bytes, written as 128 hex digits.
const char* const kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b"
    "17ad2b417be66c3710";
const char* const kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2c39be9"
    "fcda6c19078c6a9d1b";

TEST(AesCbcTest, MatchesTheNistVectorFollowedByAFullPaddingBlock) {
    const CipherResult sealed = AesCbc::Encrypt(FromHex(kKey), FromHex(kIv), FromHex(kPlain));
    ASSERT_TRUE(sealed.Ok());
    ASSERT_EQ(sealed.bytes.size(), 64u + 16u) << "whole blocks still get a block of padding";
    // The published cipher text has no padding, so only the first 64 bytes are compared. The last
    // 16 encrypt the padding block that Encrypt adds.
    EXPECT_EQ(Hex::Encode(Bytes(sealed.bytes.begin(), sealed.bytes.begin() + 64)), kCipher);
    const CipherResult opened = AesCbc::Decrypt(FromHex(kKey), FromHex(kIv), sealed.bytes);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(Hex::Encode(opened.bytes), kPlain);
}

TEST(AesCbcTest, RoundTripsTextsOfEveryLengthAroundABlock) {
    const Bytes key = FromHex(kKey);
    const Bytes iv = FromHex(kIv);
    // The lengths sit on and beside the block borders, where padding goes wrong first.
    for (std::size_t length : {0u, 1u, 4u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        SCOPED_TRACE(length);
        const Bytes plain(length, static_cast<std::uint8_t>('7'));
        const CipherResult sealed = AesCbc::Encrypt(key, iv, plain);
        ASSERT_TRUE(sealed.Ok());
        // Padding is never empty: 15 bytes give 16, 16 give 32, and an empty text still gives 16.
        EXPECT_EQ(sealed.bytes.size(), (length / 16 + 1) * 16);
        const CipherResult opened = AesCbc::Decrypt(key, iv, sealed.bytes);
        ASSERT_TRUE(opened.Ok());
        EXPECT_EQ(opened.bytes, plain);
    }
}

TEST(AesCbcTest, RefusesPaddingThatDoesNotCheckOut) {
    // "1200" fills one block with twelve padding bytes of 0x0c. CBC xors the IV into the
    // first block, so changing the IV's last byte sets the last plain byte at will.
    const Bytes key = FromHex(kKey);
    const Bytes iv = FromHex(kIv);
    const CipherResult sealed = AesCbc::Encrypt(key, iv, TextBytes::ToBytes("1200"));
    ASSERT_TRUE(sealed.Ok());
    struct Case {
        std::uint8_t lastPlainByte;
        const char* why;
    };
    // With 0x0b the last eleven bytes should all be 0x0b, but ten of them are still 0x0c. With
    // 0x0d the thirteenth byte from the end is the final 0 of the text. Checking only the last
    // byte's range would let both through.
    const Case cases[] = {
        {0x00, "pad length zero"},
        {0x11, "pad length above a block"},
        {0x0b, "pad length 11 over bytes of 0x0c"},
        {0x0d, "pad length 13 running into the text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes tweaked = iv;
        // For 0x0b the IV byte changes by 0x0c ^ 0x0b = 0x07, and decryption then yields 0x0c ^
        // 0x07 = 0x0b. The cipher text stays untouched.
        tweaked[15] ^= static_cast<std::uint8_t>(0x0c ^ c.lastPlainByte);
        const CipherResult opened = AesCbc::Decrypt(key, tweaked, sealed.bytes);
        EXPECT_EQ(opened.status, CipherStatus::BadPadding);
        EXPECT_TRUE(opened.bytes.empty());
    }
    // Control: shows that the refusals above come from the changed IV byte alone.
    EXPECT_TRUE(AesCbc::Decrypt(key, iv, sealed.bytes).Ok()) << "the untouched IV still opens";
}

TEST(AesCbcTest, RefusesInputsOfImpossibleSizes) {
    const Bytes key = FromHex(kKey);
    const Bytes iv = FromHex(kIv);
    struct Case {
        Bytes key, iv, cipher;
        CipherStatus expected;
        const char* why;
    };
    // Each case has one wrong size and the rest valid, so the expected status does not depend on
    // which check runs first.
    const Case cases[] = {
        {key, iv, Bytes{}, CipherStatus::InvalidInput, "empty cipher text"},
        {key, iv, Bytes(15, 1), CipherStatus::InvalidInput, "part of a block"},
        {key, iv, Bytes(33, 1), CipherStatus::InvalidInput, "not whole blocks"},
        {Bytes(16, 1), iv, Bytes(16, 1), CipherStatus::InvalidKey, "AES-128 key"},
        {key, Bytes(12, 1), Bytes(16, 1), CipherStatus::InvalidNonce, "12-byte IV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AesCbc::Decrypt(c.key, c.iv, c.cipher).status, c.expected);
    }
    // Encrypt applies the same key and IV sizes; here both are off by one byte.
    EXPECT_EQ(AesCbc::Encrypt(Bytes(31, 1), iv, Bytes(4, 1)).status, CipherStatus::InvalidKey);
    EXPECT_EQ(AesCbc::Encrypt(key, Bytes(17, 1), Bytes(4, 1)).status, CipherStatus::InvalidNonce);
}

}  // namespace
}  // namespace pimo::platform
