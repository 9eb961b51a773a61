/*
 * Implements the parts of the saved state that need more than a plain getter or setter. Currencies
 * are decrypted from their text on each read and encrypted again on each write, while dates and
 * spans are parsed once and then served from a cache beside the text. The account is completed on
 * access, and the inventory methods search small lists by id, treating a missing entry as 0.
 * Unreadable stored text is logged and replaced by a default value, so a damaged field does not
 * stop the rest from being used.
 */
#include "core/PlayerSession.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/CipherSettings.hpp"
#include "core/Constants.hpp"
#include "core/EncryptionManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/NumberParse.hpp"
#include "platform/text/NumberText.hpp"

namespace pimo {

namespace {

using platform::DateTime;
using platform::Log;
using platform::TimeSpan;

// Gives the stored field's name for log messages only. Coin leaves the switch and shares the final
// return, which also covers a value outside the enumerators.
std::string_view FieldName(CurrencyField field) {
    switch (field) {
        case CurrencyField::DeltaCoin: return "EncryptedDeltaCoin";
        case CurrencyField::Diamond: return "EncryptedDiamond";
        case CurrencyField::Coin: break;
    }
    return "EncryptedCoin";
}

// A template so that const and mutable lists both work, each giving its own iterator type. The
// search is linear and stops at the first match, so a later duplicate id is ignored.
template <class Entries>
auto FindById(Entries& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const ItemsSession& e) { return e.id == id; });
}

}  // namespace

// --- currencies ---

int PlayerSession::ReadCurrency(const std::string& text, CurrencyField field) const {
    // An empty text is a currency never written, so it gives 0 without the warnings used for the
    // failures below.
    if (text.empty()) return 0;
    // The field is part of the cipher call, so reading must pass the same one that WriteCurrency
    // used for this text.
    const std::optional<std::string> plain = EncryptionManager::Decrypt(text, CipherSettings::Active(), field);
    if (!plain) {
        Log::Warning("PlayerSession: " + std::string(FieldName(field)) + " does not decrypt; it reads as 0");
        return 0;
    }
    const std::optional<int32_t> value = platform::NumberParse::ToInt32(*plain);
    if (!value) {
        Log::Warning("PlayerSession: " + std::string(FieldName(field)) + " is not a whole number; it reads as 0");
        return 0;
    }
    return *value;
}

void PlayerSession::WriteCurrency(std::string& text, CurrencyField field, int value) {
    std::optional<std::string> sealed =
        EncryptionManager::Encrypt(platform::NumberText::ToString(value), CipherSettings::Active(), field);
    if (!sealed) {
        Log::Error("PlayerSession: " + std::string(FieldName(field)) + " could not be encrypted; kept as it was");
        return;
    }
    // Replaced only once encryption has succeeded, so a failure leaves the previous amount
    // readable.
    text = std::move(*sealed);
}

int PlayerSession::Coin() const { return ReadCurrency(EncryptedCoin, CurrencyField::Coin); }
int PlayerSession::DeltaCoin() const { return ReadCurrency(EncryptedDeltaCoin, CurrencyField::DeltaCoin); }
int PlayerSession::Diamond() const { return ReadCurrency(EncryptedDiamond, CurrencyField::Diamond); }
void PlayerSession::SetCoin(int value) { WriteCurrency(EncryptedCoin, CurrencyField::Coin, value); }
void PlayerSession::SetDeltaCoin(int value) { WriteCurrency(EncryptedDeltaCoin, CurrencyField::DeltaCoin, value); }
void PlayerSession::SetDiamond(int value) { WriteCurrency(EncryptedDiamond, CurrencyField::Diamond, value); }

// --- dates and spans ---

DateTime PlayerSession::ReadDate(const std::string& text, const DateCache& cache, std::string_view name) const {
    // After the first read the text is no longer consulted; a change made to it other than through
    // the setter would go unseen.
    if (cache.parsed) return cache.value;
    DateTime value = Constants::UnixStartTime.Date();
    if (!text.empty()) {
        if (const std::optional<DateTime> parsed = DateTime::Parse(text)) {
            // Only the day is kept: "2024-03-05 18:30:00" reads as 2024-03-05 00:00:00.
            value = parsed->Date();
        } else {
            Log::Warning("PlayerSession: " + std::string(name) + " \"" + text +
                         "\" is not a date; it reads as 1970-01-01");
        }
    }
    // The cache members are mutable, which lets a const getter fill them. The fallback is cached
    // too, so a bad text is logged once rather than on every read.
    cache.value = value;
    cache.parsed = true;
    return value;
}

// Leaves the parsed flag alone, so the result of the next read depends on whether one came before.
// Setting 2024-03-05 18:30:00 after a read gives back 18:30:00; before any read, the new text is
// parsed and the time of day is cut off.
void PlayerSession::WriteDate(std::string& text, DateCache& cache, const DateTime& value) {
    cache.value = value;
    text = value.ToString();
}

// Works like ReadDate, but the parsed span is kept whole and the fallback is a default-constructed
// span.
TimeSpan PlayerSession::ReadSpan(const std::string& text, const SpanCache& cache, std::string_view name) const {
    if (cache.parsed) return cache.value;
    TimeSpan value;
    if (!text.empty()) {
        if (const std::optional<TimeSpan> parsed = TimeSpan::Parse(text)) {
            value = *parsed;
        } else {
            Log::Warning("PlayerSession: " + std::string(name) + " \"" + text + "\" is not a time span; it reads as 0");
        }
    }
    cache.value = value;
    cache.parsed = true;
    return value;
}

// As with WriteDate, the parsed flag is unchanged: until a first read has happened, the value set
// here comes back by parsing its text.
void PlayerSession::WriteSpan(std::string& text, SpanCache& cache, const TimeSpan& value) {
    cache.value = value;
    text = value.ToString();
}

// Each getter and setter pair below must name the same text and the same cache, or reads would
// return another field's value. The name passed along serves only the warning.
DateTime PlayerSession::LastConnectedDate() const {
    return ReadDate(serializedLastConnectedDate, m_lastConnectedDate, "serializedLastConnectedDate");
}
void PlayerSession::SetLastConnectedDate(const DateTime& value) {
    WriteDate(serializedLastConnectedDate, m_lastConnectedDate, value);
}
DateTime PlayerSession::LastGameActiveDate() const {
    return ReadDate(serializedLastGameActiveDate, m_lastGameActiveDate, "serializedLastGameActiveDate");
}
void PlayerSession::SetLastGameActiveDate(const DateTime& value) {
    WriteDate(serializedLastGameActiveDate, m_lastGameActiveDate, value);
}
DateTime PlayerSession::LastGameActiveMonth() const {
    return ReadDate(serializedLastGameActiveMonth, m_lastGameActiveMonth, "serializedLastGameActiveMonth");
}
void PlayerSession::SetLastGameActiveMonth(const DateTime& value) {
    WriteDate(serializedLastGameActiveMonth, m_lastGameActiveMonth, value);
}
TimeSpan PlayerSession::LocalToServerDateOffset() const {
    return ReadSpan(serializedLocalToServerDateOffset, m_localToServerDateOffset, "serializedLocalToServerDateOffset");
}
void PlayerSession::SetLocalToServerDateOffset(const TimeSpan& value) {
    WriteSpan(serializedLocalToServerDateOffset, m_localToServerDateOffset, value);
}
TimeSpan PlayerSession::LocalTamperingCorrectionOffset() const {
    return ReadSpan(serializedLocalTamperingCorrectionOffset, m_localTamperingCorrectionOffset,
                    "serializedLocalTamperingCorrectionOffset");
}
void PlayerSession::SetLocalTamperingCorrectionOffset(const TimeSpan& value) {
    WriteSpan(serializedLocalTamperingCorrectionOffset, m_localTamperingCorrectionOffset, value);
}

// --- account ---

pimo::PlayerAccount& PlayerSession::PlayerAccount() {
    // The comparison covers all the account's fields, so a single changed one counts as set up and
    // protects the record from being initialised again. This getter can therefore modify the
    // session, and it returns the live record, not a copy.
    if (playerAccount == pimo::PlayerAccount{}) {
        playerAccount.Initialize();
    } else if (playerAccount.nickname.empty()) {
        // Only the nickname is missing: keep the real guest id, group and country.
        playerAccount.nickname = pimo::PlayerAccount::GetRandomName();
        Log::Info("PlayerSession: the account had no nickname; a default one was given");
    }
    return playerAccount;
}

// --- inventory ---

int PlayerSession::GetShopPurchase(int id) const {
    const auto found = FindById(shopPurchase, id);
    return found == shopPurchase.end() ? 0 : found->qty;
}

// The quantity is a change, not a total: with 2 stored, passing 3 gives 5, and passing -2 gives 0
// and drops the entry. A negative change for an unknown id is ignored.
void PlayerSession::UpdateShopPurchase(int id, int qty) {
    const auto found = FindById(shopPurchase, id);
    if (found == shopPurchase.end()) {
        // The braces fill ItemsSession by position, with qty fifth, so reordering its members
        // would break this line and the one in UpdatePowerUpLevel.
        if (qty > 0) shopPurchase.push_back(ItemsSession{id, {}, {}, {}, qty});
        return;
    }
    found->qty += qty;
    if (found->qty <= 0) shopPurchase.erase(found);
}

int PlayerSession::GetPowerUpLevel(int id) const {
    const auto found = FindById(powerUpData, id);
    return found == powerUpData.end() ? 0 : found->qty;
}

// Here the quantity is the new level itself, unlike in UpdateShopPurchase: with 2 stored, passing
// 3 gives 3. Zero or less removes the entry, which GetPowerUpLevel then reports as level 0.
void PlayerSession::UpdatePowerUpLevel(int id, int qty) {
    const auto found = FindById(powerUpData, id);
    if (found == powerUpData.end()) {
        if (qty > 0) powerUpData.push_back(ItemsSession{id, {}, {}, {}, qty});
        return;
    }
    found->qty = qty;
    if (found->qty <= 0) powerUpData.erase(found);
}

// Searches by powerup_id in a list of another type, so FindById, which compares the id of an
// ItemsSession, does not fit.
int PlayerSession::FriendshipLevelByPowerupId(int id) const {
    const auto found = std::find_if(friendshipLevelList.begin(), friendshipLevelList.end(),
                                    [id](const FriendshipLevel& f) { return f.powerup_id == id; });
    return found == friendshipLevelList.end() ? 0 : found->level;
}

}  // namespace pimo
