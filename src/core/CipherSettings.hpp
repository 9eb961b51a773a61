#pragma once
// Parameters of the cipher that keeps the session's currency counts unreadable
// in storage. They are settings rather than code: the game reads them from the
// built-in resource "Data/CipherSettings" (a deployment may ship other values
// of the same form), and a missing or unreadable resource falls back to the
// defaults below, so sessions stored by earlier builds still read back. The
// writer and the reader of a stored session must use the same values.
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

// The stored fields that go through the cipher, each with its own pass phrase.
enum class CurrencyField { Coin, DeltaCoin, Diamond };

struct CipherSettings {
    static constexpr std::string_view kResourcePath = "Data/CipherSettings";

    std::string coinPassword = "M7KQ4WTR2BNXHJ5DLF8E";       // the confirmed coin balance
    std::string deltaCoinPassword = "R3GYT8NUWK6ZQ1MAFB4D";  // coins not yet synchronised
    std::string diamondPassword = "J9HXE2VKP7URN4GDWT1S";    // the diamond balance
    std::string salt = "Bivalt";
    std::string hashAlgorithm = "SHA1";
    int passwordIterations = 2;
    std::string initialVector = "Tp4wq91L*rxh26Gv";  // 16 ASCII characters
    int keySize = 256;                               // bits

    const std::string& PasswordFor(CurrencyField field) const;

    // The settings in use: read once from kResourcePath on first use (missing
    // keys keep the defaults; a missing or unreadable resource is logged and
    // gives the defaults).
    static const CipherSettings& Active();
    // Replaces the settings in use (a "config" bundle, a test).
    static void SetActive(const CipherSettings& settings);
    // Forgets the settings in use; the next Active() reads the resource again.
    static void ResetActive();

    PIMO_JSON_FIELDS(CipherSettings, coinPassword, deltaCoinPassword, diamondPassword, salt, hashAlgorithm,
                     passwordIterations, initialVector, keySize)
};

}  // namespace pimo
