#include <gtest/gtest.h>

#include "RsaTestVectors.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/RsaPrivateKey.hpp"
#include "platform/crypto/RsaPublicKey.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

// The fixed test key, in its three forms.
class RsaFixedKey : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_private = std::make_unique<RsaPrivateKey>(*RsaPrivateKey::FromPem(test::kTestRsaPrivatePem));
    }
    static void TearDownTestSuite() { s_private.reset(); }

    static std::unique_ptr<RsaPrivateKey> s_private;
    const std::optional<RsaPublicKey> spki = RsaPublicKey::FromSubjectPublicKeyInfoBase64(test::kTestRsaSpkiBase64);
};
std::unique_ptr<RsaPrivateKey> RsaFixedKey::s_private;

// The PEM form as a configuration line holds it: the one-line Base64 between the marker lines.
std::string OneLinePem(std::string_view base64) {
    return "-----BEGIN PUBLIC KEY-----\n" + std::string(base64) + "\n-----END PUBLIC KEY-----";
}

TEST_F(RsaFixedKey, ReadsTheOneLineSubjectPublicKeyInfoAsA2048BitKey) {
    ASSERT_TRUE(spki.has_value());
    EXPECT_EQ(spki->Bits(), 2048);
    EXPECT_EQ(spki->BlockSize(), 256u);
    EXPECT_EQ(spki->MaxOaepSha1Message(), 214u);
    EXPECT_EQ(spki->ToSubjectPublicKeyInfoBase64(), test::kTestRsaSpkiBase64);
    EXPECT_EQ(s_private->PublicKey()->ToSubjectPublicKeyInfoBase64(), test::kTestRsaSpkiBase64);
}

TEST_F(RsaFixedKey, ReadsThePemFormWithOneLongLineOrWrappedLines) {
    const std::string oneLine = OneLinePem(test::kTestRsaSpkiBase64);
    EXPECT_EQ(oneLine.size(), 444u);
    const std::optional<RsaPublicKey> fromOneLine = RsaPublicKey::FromPem(oneLine);
    ASSERT_TRUE(fromOneLine.has_value());
    EXPECT_EQ(fromOneLine->ToSubjectPublicKeyInfoBase64(), test::kTestRsaSpkiBase64);

    const std::string wrapped = spki->ToPem();
    EXPECT_NE(wrapped.find("-----BEGIN PUBLIC KEY-----\n"), std::string::npos);
    const std::optional<RsaPublicKey> fromWrapped = RsaPublicKey::FromPem(wrapped);
    ASSERT_TRUE(fromWrapped.has_value());
    EXPECT_EQ(fromWrapped->ToSubjectPublicKeyInfoBase64(), test::kTestRsaSpkiBase64);
}

TEST_F(RsaFixedKey, OpensABlockThatAnotherToolMadeWithThePrivateKey) {
    const std::optional<RsaPublicKey> pem = RsaPublicKey::FromPem(OneLinePem(test::kTestRsaSpkiBase64));
    ASSERT_TRUE(pem.has_value());
    const std::optional<Bytes> opened = pem->OpenPkcs1Block(*Base64::Decode(test::kTestPkcs1BlockBase64));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(TextBytes::ToString(*opened), test::kTestPkcs1Message);
}

TEST_F(RsaFixedKey, SealsTheSameBlockAsAnotherToolAndOpensItsOwn) {
    const std::optional<Bytes> sealed = s_private->SealPkcs1Block(TextBytes::View(test::kTestPkcs1Message));
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(Base64::Encode(*sealed), test::kTestPkcs1BlockBase64) << "type-1 padding is deterministic";

    const Bytes longest(245, 0x5c);
    const std::optional<Bytes> full = s_private->SealPkcs1Block(longest);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(spki->OpenPkcs1Block(*full), longest);
    EXPECT_FALSE(s_private->SealPkcs1Block(Bytes(246, 0x5c)).has_value()) << "more than one block carries";
}

TEST_F(RsaFixedKey, RefusesBlocksThatAreDamagedOrOfTheWrongSize) {
    const Bytes block = *Base64::Decode(test::kTestPkcs1BlockBase64);
    Bytes flipped = block;
    flipped[100] ^= 0x01;
    Bytes longer = block;
    longer.push_back(0);
    const Bytes oaepBlock = *spki->EncryptOaepSha1(Bytes{1});
    struct Case {
        Bytes block;
        const char* why;
    };
    const Case cases[] = {
        {flipped, "one bit changed"},
        {Bytes(block.begin() + 1, block.end()), "255 bytes"},
        {longer, "257 bytes"},
        {Bytes{}, "empty"},
        {Bytes(256, 0xFF), "not below the modulus"},
        {oaepBlock, "an OAEP block is not a type-1 block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(spki->OpenPkcs1Block(c.block).has_value());
    }
}

TEST_F(RsaFixedKey, DecryptsAnOaepBlockThatAnotherToolMade) {
    const std::optional<Bytes> opened = s_private->DecryptOaepSha1(*Base64::Decode(test::kTestOaepBlockBase64));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(TextBytes::ToString(*opened), test::kTestOaepMessage);
}

TEST_F(RsaFixedKey, OaepSealsUnderTheOneLineKeyOpenWithThePrivateKeyAndDifferEachTime) {
    const Bytes body = TextBytes::ToBytes(R"({"t":1700000000,"u":"device-1","g":1,"a":"0123456789abcdef0123456789abcdef"})");
    const std::optional<Bytes> first = spki->EncryptOaepSha1(body);
    const std::optional<Bytes> second = spki->EncryptOaepSha1(body);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 256u);
    EXPECT_NE(*first, *second) << "OAEP draws a fresh seed";
    EXPECT_EQ(s_private->DecryptOaepSha1(*first), body);
    EXPECT_EQ(s_private->DecryptOaepSha1(*second), body);

    Bytes damaged = *first;
    damaged[7] ^= 0x40;
    EXPECT_FALSE(s_private->DecryptOaepSha1(damaged).has_value());
}

TEST_F(RsaFixedKey, OaepTakesMessagesUpToTheKeysLimit) {
    EXPECT_EQ(s_private->DecryptOaepSha1(*spki->EncryptOaepSha1(Bytes(214, 7))), Bytes(214, 7));
    EXPECT_TRUE(spki->EncryptOaepSha1(Bytes{}).has_value());
    EXPECT_FALSE(spki->EncryptOaepSha1(Bytes(215, 7)).has_value());
}

TEST(RsaPublicKeyTest, RefusesKeyTextsThatAreNotOneRsaSubjectPublicKeyInfo) {
    const Bytes der = *Base64::Decode(test::kTestRsaSpkiBase64);
    Bytes trailing = der;
    trailing.push_back(0x00);
    struct Case {
        std::string base64;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {"not base64 at all!", "not Base64"},
        {std::string(test::kTestRsaSpkiBase64).substr(0, 388), "cut short"},
        {Base64::Encode(trailing), "bytes after the key"},
        {Base64::Encode(Bytes(der.begin() + 4, der.end())), "outer sequence header missing"},
        {test::kTestEcSpkiBase64, "an elliptic-curve key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(RsaPublicKey::FromSubjectPublicKeyInfoBase64(c.base64).has_value());
    }
    EXPECT_FALSE(RsaPublicKey::FromPem("").has_value());
    EXPECT_FALSE(RsaPublicKey::FromPem(OneLinePem("AAAA")).has_value());
    EXPECT_FALSE(RsaPublicKey::FromPem(OneLinePem(test::kTestEcSpkiBase64)).has_value());
    EXPECT_FALSE(RsaPublicKey::FromPem(test::kTestRsaPrivatePem).has_value()) << "a private key is not a public key";
}

TEST(RsaPrivateKeyTest, GeneratesAKeyPairThatWorksThroughItsPemForms) {
    std::optional<RsaPrivateKey> generated = RsaPrivateKey::Generate(2048);
    ASSERT_TRUE(generated.has_value());
    const std::string pem = generated->ToPem();
    EXPECT_EQ(pem.rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
    std::optional<RsaPrivateKey> reread = RsaPrivateKey::FromPem(pem);
    ASSERT_TRUE(reread.has_value());

    const std::optional<RsaPublicKey> publicKey =
        RsaPublicKey::FromSubjectPublicKeyInfoBase64(generated->PublicKey()->ToSubjectPublicKeyInfoBase64());
    ASSERT_TRUE(publicKey.has_value());
    EXPECT_EQ(publicKey->Bits(), 2048);
    EXPECT_EQ(publicKey->ToSubjectPublicKeyInfoBase64().size(), 392u);
    const Bytes secret = TextBytes::ToBytes("session key wrapped for the server");
    EXPECT_EQ(reread->DecryptOaepSha1(*publicKey->EncryptOaepSha1(secret)), secret);
    EXPECT_EQ(publicKey->OpenPkcs1Block(*reread->SealPkcs1Block(secret)), secret);

    // A block from this key does not open under the fixed test key.
    const std::optional<RsaPublicKey> other = RsaPublicKey::FromSubjectPublicKeyInfoBase64(test::kTestRsaSpkiBase64);
    EXPECT_FALSE(other->OpenPkcs1Block(*reread->SealPkcs1Block(secret)).has_value());
    EXPECT_FALSE(RsaPrivateKey::Generate(512).has_value());
    EXPECT_FALSE(RsaPrivateKey::FromPem("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----").has_value());
}

}  // namespace
}  // namespace pimo::platform
