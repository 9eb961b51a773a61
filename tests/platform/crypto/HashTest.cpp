#include <gtest/gtest.h>

#include "platform/crypto/Hash.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

TEST(HashTest, MatchesThePublishedDigestVectors) {
    struct Case {
        const char* input;
        const char* sha1;
        const char* sha256;
    };
    // FIPS 180 examples.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Hash::Sha1Hex(c.input), c.sha1);
        EXPECT_EQ(Hash::Sha256Hex(c.input), c.sha256);
        EXPECT_EQ(Hash::Sha1(c.input).size(), Hash::kSha1Size);
        EXPECT_EQ(Hash::Sha256(TextBytes::ToBytes(c.input)), Hex::Decode(c.sha256));
    }
}

TEST(HashTest, Md5MatchesTheRfc1321VectorsInLowerCaseHex) {
    struct Case {
        const char* input;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Hash::Md5Hex(c.input), c.md5);
    }
}

TEST(HashTest, Md5HexOfUtf8TextHashesItsBytesAndHasNoCapitals) {
    // "한" is three UTF-8 bytes; the digest is over those bytes.
    const std::string hex = Hash::Md5Hex("\xED\x95\x9C");
    EXPECT_EQ(hex, Hash::Md5Hex(Bytes{0xED, 0x95, 0x9C}));
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(HashTest, HmacSha256MatchesTheRfc4231Vectors) {
    struct Case {
        Bytes key;
        Bytes data;
        const char* mac;
        const char* why;
    };
    const Case cases[] = {
        {Bytes(20, 0x0b), TextBytes::ToBytes("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7", "case 1"},
        {TextBytes::ToBytes("Jefe"), TextBytes::ToBytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843", "case 2: key shorter than the digest"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
         "case 3: binary data"},
        {Bytes(131, 0xaa), TextBytes::ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54", "case 6: key longer than a block"},
        {Bytes{}, Bytes{}, "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad", "empty key and data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Hex::Encode(Hash::HmacSha256(c.key, c.data)), c.mac);
    }
}

}  // namespace
}  // namespace pimo::platform
