#pragma once
// The player's whole saved state: account, currencies, owned parts and items,
// progress trackers, consent and tutorial flags, volumes, language, counters
// and a few server-event records. It is stored as one JSON text (see
// PlayerSessionStorage) whose keys are the stored field names below, letter
// for letter, in declaration order. The coin, unsynced-coin and diamond counts
// exist only as encrypted texts.
//
// Every nested record and list is owned by the session and handed out by
// reference to the subsystems that change it.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchievementProgressTracker.hpp"
#include "core/CostumePartsSession.hpp"
#include "core/CurrencyTransaction.hpp"
#include "core/DailyTaskConfiguration.hpp"
#include "core/DailyTaskProgressTracker.hpp"
#include "core/EventMissionSession.hpp"
#include "core/EventPartsSession.hpp"
#include "core/EventSession.hpp"
#include "core/FriendshipLevel.hpp"
#include "core/ItemsSession.hpp"
#include "core/LootBoxSession.hpp"
#include "core/PartsSession.hpp"
#include "core/PlayerAccount.hpp"
#include "core/StoredVector3.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/TimeSpan.hpp"

namespace pimo {

enum class CurrencyField;

class PlayerSession {
public:
    // --- currencies ---
    // Decrypted on every call; 0 when the text is empty, does not decrypt
    // (logged) or is not a whole number (logged).
    int Coin() const;
    int DeltaCoin() const;
    int Diamond() const;
    // Stores the value's decimal text encrypted; the same value always gives
    // the same text. A failed encryption is logged and keeps the old text.
    void SetCoin(int value);
    void SetDeltaCoin(int value);
    void SetDiamond(int value);
    int GachaCoin() const { return gachaCoin; }
    void SetGachaCoin(int value) { gachaCoin = value; }
    int DeltaGachaCoin() const { return deltaGachaCoin; }
    void SetDeltaGachaCoin(int value) { deltaGachaCoin = value; }
    std::vector<CurrencyTransaction>& CoinTransactions() { return coinTransactions; }
    std::vector<CurrencyTransaction>& DiamondTransactions() { return diamondTransactions; }
    std::vector<CurrencyTransaction>& GachaCoinTransactions() { return gachaCoinTransactions; }

    // --- scores and counters ---
    const std::string& AppVersion() const { return appVersion; }
    void SetAppVersion(std::string value) { appVersion = std::move(value); }
    const std::string& ScorePeriod() const { return scorePeriod; }
    void SetScorePeriod(std::string value) { scorePeriod = std::move(value); }
    int SentHighScore() const { return sentHighScore; }
    void SetSentHighScore(int value) { sentHighScore = value; }
    int HighScore() const { return highScore; }
    void SetHighScore(int value) { highScore = value; }
    float HighScoreTotalTime() const { return highScoreTotalTime; }
    void SetHighScoreTotalTime(float value) { highScoreTotalTime = value; }
    int PlayTimes() const { return playTimes; }
    void SetPlayTimes(int value) { playTimes = value; }
    // One more run started; the count stops at the largest int rather than wrap.
    void CountPlay() { playTimes = SaturatingIncrement(playTimes); }
    int HighestCoinInRun() const { return highestCoinInRun; }
    void SetHighestCoinInRun(int value) { highestCoinInRun = value; }
    float HighestMeterInRun() const { return highestMeterInRun; }
    void SetHighestMeterInRun(float value) { highestMeterInRun = value; }
    int TimesOpened() const { return timesOpened; }
    void SetTimesOpened(int value) { timesOpened = value; }
    // One more start-up; the count stops at the largest int rather than wrap.
    void CountOpening() { timesOpened = SaturatingIncrement(timesOpened); }
    // Units of 100 microseconds since 1970-01-01 00:00 on the local clock; written by every save.
    std::int64_t LastSaveTime() const { return lastSaveTime; }
    void SetLastSaveTime(std::int64_t value) { lastSaveTime = value; }

    // --- dates and spans kept as texts ---
    // The date part of the stored date text, read once and then cached; an
    // empty or unreadable text (logged) gives 1970-01-01. The setter keeps the
    // value as it is for later reads once cached, and stores its text
    // ("yyyy-MM-dd HH:mm:ss").
    platform::DateTime LastConnectedDate() const;
    void SetLastConnectedDate(const platform::DateTime& value);
    platform::DateTime LastGameActiveDate() const;
    void SetLastGameActiveDate(const platform::DateTime& value);
    platform::DateTime LastGameActiveMonth() const;
    void SetLastGameActiveMonth(const platform::DateTime& value);
    // The same with time spans; an empty or unreadable text gives zero.
    platform::TimeSpan LocalToServerDateOffset() const;
    void SetLocalToServerDateOffset(const platform::TimeSpan& value);
    platform::TimeSpan LocalTamperingCorrectionOffset() const;
    void SetLocalTamperingCorrectionOffset(const platform::TimeSpan& value);

    // --- settings and consent ---
    float SFXVolume() const { return sfxVolume; }  // 0..1
    void SetSFXVolume(float value) { sfxVolume = value; }
    float BGMVolume() const { return bgmVolume; }  // 0..1
    void SetBGMVolume(float value) { bgmVolume = value; }
    const std::string& LanguageCode() const { return languageCode; }  // "EN", "ID", "KR"
    void SetLanguageCode(std::string value) { languageCode = std::move(value); }
    bool EulaRead() const { return eulaRead; }
    void SetEulaRead(bool value) { eulaRead = value; }
    bool EulaAgreed() const { return eulaAgreed; }
    void SetEulaAgreed(bool value) { eulaAgreed = value; }
    bool TncAgreed() const { return tncAgreed; }
    void SetTncAgreed(bool value) { tncAgreed = value; }
    bool AnalyticalFormFilled() const { return analyticalFormFilled; }
    void SetAnalyticalFormFilled(bool value) { analyticalFormFilled = value; }
    bool PersonalConsentFilled() const { return personalConsentFilled; }
    void SetPersonalConsentFilled(bool value) { personalConsentFilled = value; }
    bool PersonalConsentAccept() const { return personalConsentAccept; }
    void SetPersonalConsentAccept(bool value) { personalConsentAccept = value; }
    bool ProfileSent() const { return profileSent; }
    void SetProfileSent(bool value) { profileSent = value; }
    bool NicknameSent() const { return nicknameSent; }
    void SetNicknameSent(bool value) { nicknameSent = value; }
    bool GroupSent() const { return groupSent; }
    void SetGroupSent(bool value) { groupSent = value; }
    bool CountrySent() const { return countrySent; }
    void SetCountrySent(bool value) { countrySent = value; }
    bool UseSocialID() const { return useSocialID; }
    void SetUseSocialID(bool value) { useSocialID = value; }

    // --- account ---
    // The account record. One that was never set up (all fields at their
    // defaults) is given its first-run values; one that only lacks its
    // nickname gets a default nickname and keeps everything else (guest id,
    // group, country).
    pimo::PlayerAccount& PlayerAccount();
    void SetPlayerAccount(pimo::PlayerAccount value) { playerAccount = std::move(value); }

    // --- daily tasks and achievements ---
    std::vector<DailyTaskConfiguration>& DailyTaskConfigurations() { return dailyTaskConfigurations; }
    std::vector<AchievementProgressTracker>& AchievementProgressTrackers() { return achievementProgressTrackers; }
    DailyTaskProgressTracker& CurrentDailyTaskTracker() { return currentDailyTaskTracker; }
    void SetCurrentDailyTaskTracker(DailyTaskProgressTracker value) { currentDailyTaskTracker = std::move(value); }
    std::vector<DailyTaskProgressTracker>& UnrewardedDailyTaskTrackers() { return unrewardedDailyTaskTrackers; }
    int CurrentDailyTaskIndex() const { return currentDailyTaskIndex; }
    void SetCurrentDailyTaskIndex(int value) { currentDailyTaskIndex = value; }
    bool CurrentDailyTaskCompleted() const { return dailyTaskCompleted; }
    void SetCurrentDailyTaskCompleted(bool value) { dailyTaskCompleted = value; }
    int DailyTaskStreak() const { return dailyTaskStreak; }
    void SetDailyTaskStreak(int value) { dailyTaskStreak = value; }
    int LastFriendshipTutorialGrantedCoin() const { return lastFriendshipTutorialGrantedCoin; }
    void SetLastFriendshipTutorialGrantedCoin(int value) { lastFriendshipTutorialGrantedCoin = value; }
    int LastFriendshipTutorialGrantedParts() const { return lastFriendshipTutorialGrantedParts; }
    void SetLastFriendshipTutorialGrantedParts(int value) { lastFriendshipTutorialGrantedParts = value; }

    // --- inventory ---
    std::vector<PartsSession>& PartsSessionsList() { return partsSessionsList; }  // indexed by PartsType
    std::vector<CostumePartsSession>& CostumesPartSessionList() { return costumesPartSessionList; }
    std::vector<EventPartsSession>& EventPartsSessionsList() { return eventPartsSessionsList; }
    std::vector<ItemsSession>& ItemsSessionList() { return itemsSessionList; }
    std::vector<EventSession>& EventSessionsList() { return eventSessionsList; }
    pimo::LootBoxSession& LootBoxSession() { return lootBoxSession; }
    std::vector<FriendshipLevel>& FriendshipLevelList() { return friendshipLevelList; }
    // Not stored: after every load its counts are 0.
    pimo::EventMissionSession& EventMissionSession() { return eventMissionSession; }
    // Per daily-shop slot, the step reached today in its price list.
    std::vector<int>& DailyShopItemPriceTracker() { return dailyShopItemPriceTracker; }

    // `qty` of the first shopPurchase entry with `id`, else 0.
    int GetShopPurchase(int id) const;
    // Adds qty to the first entry with `id`, removing it when the sum is 0 or
    // less; without an entry, appends one only when qty is above 0.
    void UpdateShopPurchase(int id, int qty);
    void ResetShopPurchase() { shopPurchase.clear(); }
    // `qty` of the first powerUpData entry with `id`, else 0.
    int GetPowerUpLevel(int id) const;
    // Sets the first entry's qty (removing it when 0 or less); without an
    // entry, appends one only when qty is above 0.
    void UpdatePowerUpLevel(int id, int qty);
    // `level` of the first friendship entry with that powerup_id, else 0.
    int FriendshipLevelByPowerupId(int id) const;

    // --- gacha, tutorial, news ---
    int GachaNormalCount() const { return gachaNormalCount; }
    void SetGachaNormalCount(int value) { gachaNormalCount = value; }
    int GachaPremiumCount() const { return gachaPremiumCount; }
    void SetGachaPremiumCount(int value) { gachaPremiumCount = value; }
    int CoinCollectorLevel() const { return coinCollectorLevel; }
    void SetCoinCollectorLevel(int value) { coinCollectorLevel = value; }
    bool TutorialFinished() const { return tf; }
    void SetTutorialFinished(bool value) { tf = value; }
    bool GachaBallHasRefill() const { return gachaBallHasRefill; }
    void SetGachaBallHasRefill(bool value) { gachaBallHasRefill = value; }
    bool GachaRefillNew() const { return gachaRefillNew; }
    void SetGachaRefillNew(bool value) { gachaRefillNew = value; }
    int LastNewsID() const { return lastNewsID; }
    void SetLastNewsID(int value) { lastNewsID = value; }
    int NewsFromServerID() const { return newsFromServerID; }
    void SetNewsFromServerID(int value) { newsFromServerID = value; }
    int NewMessages() const { return newMessages; }
    void SetNewMessages(int value) { newMessages = value; }
    const std::string& LastDateCheckEvent() const { return lastDateCheckEvent; }  // UTC date text
    void SetLastDateCheckEvent(std::string value) { lastDateCheckEvent = std::move(value); }
    std::vector<std::string>& CompletedTutorials() { return completedTutorials; }

    // Stored but read by nothing.
    int redBallCoinCount = 0;
    int blueBallCoinCount = 0;
    int greenBallCoinCount = 0;
    int purpleBallCoinCount = 0;
    int silverBallCoinCount = 0;
    std::vector<StoredVector3> redBallCoinVector;
    std::vector<StoredVector3> blueBallCoinVector;
    std::vector<StoredVector3> greenBallCoinVector;
    std::vector<StoredVector3> purpleBallCoinVector;
    std::vector<StoredVector3> silverBallCoinVector;

    PIMO_JSON_FIELDS(PlayerSession, appVersion, EncryptedCoin, EncryptedDeltaCoin, EncryptedDiamond, gachaCoin,
                     deltaGachaCoin, coinTransactions, diamondTransactions, gachaCoinTransactions, scorePeriod,
                     sentHighScore, highScore, highScoreTotalTime, playTimes, highestCoinInRun, highestMeterInRun,
                     serializedLocalToServerDateOffset, serializedLocalTamperingCorrectionOffset, timesOpened,
                     lastSaveTime, serializedLastConnectedDate, serializedLastGameActiveDate,
                     serializedLastGameActiveMonth, sfxVolume, bgmVolume, languageCode, eulaRead, eulaAgreed,
                     tncAgreed, analyticalFormFilled, personalConsentFilled, personalConsentAccept, profileSent,
                     nicknameSent, groupSent, countrySent, useSocialID, playerAccount, dailyTaskConfigurations,
                     achievementProgressTrackers, currentDailyTaskTracker, dailyTaskTrackers,
                     unrewardedDailyTaskTrackers, currentDailyTaskIndex, dailyTaskCompleted, dailyTaskStreak,
                     lastFriendshipTutorialGrantedCoin, lastFriendshipTutorialGrantedParts, partsSessionsList,
                     costumesPartSessionList, eventPartsSessionsList, itemsSessionList, eventSessionsList,
                     powerUpData, shopPurchase, lootBoxSession, friendshipLevelList, dailyShopItemPriceTracker,
                     gachaNormalCount, gachaPremiumCount, coinCollectorLevel, tf, gachaBallHasRefill, gachaRefillNew,
                     lastNewsID, newsFromServerID, newMessages, lastDateCheckEvent, completedTutorials,
                     redBallCoinCount, blueBallCoinCount, greenBallCoinCount, purpleBallCoinCount,
                     silverBallCoinCount, redBallCoinVector, blueBallCoinVector, greenBallCoinVector,
                     purpleBallCoinVector, silverBallCoinVector)

private:
    static int SaturatingIncrement(int count) {
        return count < std::numeric_limits<int>::max() ? count + 1 : count;
    }

    // A date-time kept as text, with its parsed value cached after the first read.
    struct DateCache {
        mutable bool parsed = false;
        mutable platform::DateTime value;
    };
    struct SpanCache {
        mutable bool parsed = false;
        mutable platform::TimeSpan value;
    };

    int ReadCurrency(const std::string& text, CurrencyField field) const;
    void WriteCurrency(std::string& text, CurrencyField field, int value);
    platform::DateTime ReadDate(const std::string& text, const DateCache& cache, std::string_view name) const;
    void WriteDate(std::string& text, DateCache& cache, const platform::DateTime& value);
    platform::TimeSpan ReadSpan(const std::string& text, const SpanCache& cache, std::string_view name) const;
    void WriteSpan(std::string& text, SpanCache& cache, const platform::TimeSpan& value);

    // Stored fields, in stored order.
    std::string appVersion;
    std::string EncryptedCoin;
    std::string EncryptedDeltaCoin;
    std::string EncryptedDiamond;
    int gachaCoin = 0;
    int deltaGachaCoin = 0;
    std::vector<CurrencyTransaction> coinTransactions;
    std::vector<CurrencyTransaction> diamondTransactions;
    std::vector<CurrencyTransaction> gachaCoinTransactions;
    std::string scorePeriod;
    int sentHighScore = 0;
    int highScore = 0;
    float highScoreTotalTime = 0;
    int playTimes = 0;
    int highestCoinInRun = 0;
    float highestMeterInRun = 0;
    std::string serializedLocalToServerDateOffset;
    std::string serializedLocalTamperingCorrectionOffset;
    int timesOpened = 0;
    std::int64_t lastSaveTime = 0;
    std::string serializedLastConnectedDate;
    std::string serializedLastGameActiveDate;
    std::string serializedLastGameActiveMonth;
    float sfxVolume = 1;
    float bgmVolume = 1;
    std::string languageCode;
    bool eulaRead = false;
    bool eulaAgreed = false;
    bool tncAgreed = false;
    bool analyticalFormFilled = false;
    bool personalConsentFilled = false;
    bool personalConsentAccept = false;
    bool profileSent = false;
    bool nicknameSent = false;
    bool groupSent = false;
    bool countrySent = false;
    bool useSocialID = false;
    pimo::PlayerAccount playerAccount;
    std::vector<DailyTaskConfiguration> dailyTaskConfigurations;
    std::vector<AchievementProgressTracker> achievementProgressTrackers;
    DailyTaskProgressTracker currentDailyTaskTracker;
    std::vector<DailyTaskProgressTracker> dailyTaskTrackers;  // nothing uses it
    std::vector<DailyTaskProgressTracker> unrewardedDailyTaskTrackers;
    int currentDailyTaskIndex = 0;
    bool dailyTaskCompleted = false;
    int dailyTaskStreak = 0;
    int lastFriendshipTutorialGrantedCoin = 0;
    int lastFriendshipTutorialGrantedParts = 0;
    std::vector<PartsSession> partsSessionsList;
    std::vector<CostumePartsSession> costumesPartSessionList;
    std::vector<EventPartsSession> eventPartsSessionsList;
    std::vector<ItemsSession> itemsSessionList;
    std::vector<EventSession> eventSessionsList;
    std::vector<ItemsSession> powerUpData;    // qty = level
    std::vector<ItemsSession> shopPurchase;   // qty = bought count
    pimo::LootBoxSession lootBoxSession;
    std::vector<FriendshipLevel> friendshipLevelList;
    pimo::EventMissionSession eventMissionSession;  // not stored
    std::vector<int> dailyShopItemPriceTracker = {0, 0};
    int gachaNormalCount = 0;
    int gachaPremiumCount = 0;
    int coinCollectorLevel = 1;
    bool tf = false;  // the first-run tutorial is finished
    bool gachaBallHasRefill = false;
    bool gachaRefillNew = false;
    int lastNewsID = -1;
    int newsFromServerID = 0;
    int newMessages = 0;
    std::string lastDateCheckEvent;
    std::vector<std::string> completedTutorials;

    // Not stored: parsed forms of the text-backed dates and spans.
    SpanCache m_localToServerDateOffset;
    SpanCache m_localTamperingCorrectionOffset;
    DateCache m_lastConnectedDate;
    DateCache m_lastGameActiveDate;
    DateCache m_lastGameActiveMonth;
};

}  // namespace pimo
