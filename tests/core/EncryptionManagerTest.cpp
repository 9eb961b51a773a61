/*
 * Checks how currency values are encrypted for storage and read back, along with the MD5 helper
 * and the cipher settings resource. Most tests go through the form that takes the settings and a
 * currency field, which selects the pass phrase. The damaged input test uses the longer form,
 * where each parameter is passed separately. Failures come back as an empty optional with a log
 * line.
 */
#include "core/EncryptionManager.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/CipherSettings.hpp"
#include "support/LogCapture.hpp"

namespace pimo {
namespace {

using test::LogCapture;

const CipherSettings kSettings;

TEST(EncryptionManager, EmptyTextStaysEmptyInBothDirections) {
    // Empty text skips the cipher; with padding it would otherwise become a whole block.
    EXPECT_EQ(EncryptionManager::Encrypt("", kSettings, CurrencyField::Coin), "");
    EXPECT_EQ(EncryptionManager::Decrypt("", kSettings, CurrencyField::Coin), "");
}

TEST(EncryptionManager, MatchesTheStoredFormatAndOnlyItsOwnPassPhraseOpensIt) {
    // Key: SHA-1 stretch of the pass phrase and "Bivalt"; IV "Tp4wq91L*rxh26Gv"; worked out independently.
    const std::optional<std::string> sealed = EncryptionManager::Encrypt("1200", kSettings, CurrencyField::Coin);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(*sealed, "0HnWHQgSmWCQQ169SeyKOQ==");
    // The same input gives the same text again, since nothing random goes into it. Changing the
    // key derivation or the IV would make values already stored unreadable.
    EXPECT_EQ(EncryptionManager::Encrypt("1200", kSettings, CurrencyField::Coin), sealed);
    EXPECT_EQ(EncryptionManager::Decrypt(*sealed, kSettings, CurrencyField::Coin), "1200");

    LogCapture log;
    // A wrong key may fail outright or yield other text, and the comparison accepts both. The
    // capture takes up a log line if there is one.
    EXPECT_NE(EncryptionManager::Decrypt(*sealed, kSettings, CurrencyField::Diamond), "1200");
}

TEST(EncryptionManager, AFifteenCharacterValueFillsOneBlockAndSixteenTwo) {
    // Padding adds at least one byte: 15 characters become 16 bytes, or 24 in Base64, while 16
    // characters need a second block, 32 bytes, or 44 in Base64.
    EXPECT_EQ(EncryptionManager::Encrypt("-12345678901234", kSettings, CurrencyField::Coin)->size(), 24u);
    EXPECT_EQ(EncryptionManager::Encrypt("1234567890123456", kSettings, CurrencyField::Coin)->size(), 44u);
}

TEST(EncryptionManager, UnusableParametersAndDamagedTextsFailWithALogLine) {
    struct Case {
        std::string cipherText;
        std::string hash;
        int keySize;
        std::string iv;
        const char* why;
    };
    // Each row spoils one thing and leaves the rest usable. In the last, 12 Base64 characters
    // decode to 9 bytes, which is no multiple of 16.
    const Case cases[] = {
        {"0HnWHQgSmWCQQ169SeyKOQ==", "MD5", 256, kSettings.initialVector, "a hash other than SHA1"},
        {"0HnWHQgSmWCQQ169SeyKOQ==", "SHA1", 128, kSettings.initialVector, "a key size other than 256"},
        {"0HnWHQgSmWCQQ169SeyKOQ==", "SHA1", 256, "short", "an IV that is not 16 bytes"},
        {"0HnWHQgSmWCQQ169SeyKOQ", "SHA1", 256, kSettings.initialVector, "Base64 without its padding"},
        {"0HnWHQgSmWCQQ169SeyKO====", "SHA1", 256, kSettings.initialVector, "misplaced padding"},
        {"0HnWHQgSmWCQ", "SHA1", 256, kSettings.initialVector, "not whole blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Created anew for each row, so a line from an earlier row cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(EncryptionManager::Decrypt(c.cipherText, kSettings.coinPassword, kSettings.salt, c.hash,
                                             kSettings.passwordIterations, c.iv, c.keySize),
                  std::nullopt);
        EXPECT_FALSE(log.lines.empty());
    }
}

TEST(EncryptionManager, Md5IsThirtyTwoLowerCaseHexDigits) {
    EXPECT_EQ(EncryptionManager::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptionManager::GetMd5Hash("피모"), "306a623e23804f41e00400ed20788806");
}

TEST(CipherSettings, TheShippedSettingsResourceHoldsTheDefaults) {
    // Forces a fresh load, so the empty log below speaks for this load. Comparing the JSON covers
    // all serialized fields at once.
    CipherSettings::ResetActive();
    LogCapture log;
    const CipherSettings& active = CipherSettings::Active();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(platform::json::ToJson(active), platform::json::ToJson(CipherSettings{}));
}

}  // namespace
}  // namespace pimo
