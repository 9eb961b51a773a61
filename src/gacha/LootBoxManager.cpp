/*
 * Turns the gacha tables into lookup rows, books a finished spin into the player's session and
 * wallet, and runs three timers that live as text in Preferences. SetMainGameManager has to come
 * first, since the grant and the refill reach the session through the pointer it stores.
 * LoadLootBoxData fills the tables; until then GetGachaData finds no row, and NewGiveGachaReward
 * refuses a null row. The timers are written by StoreNow and read back by StoredTime.
 * onGachaBallOpened, OnBallRefill and the two start events are raised last, so their listeners
 * meet state that is already stored.
 */
#include "gacha/LootBoxManager.hpp"

#include <charconv>
#include <cmath>

#include "core/Extensions.hpp"
#include "core/Paths.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "gacha/GachaponUI.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/Clocks.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using platform::Preferences;

// The two managers are copied once, so the game manager must already have them when this is
// called; a later change there is not picked up.
void LootBoxManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGame = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

template <class Table>
bool LootBoxManager::ReadTable(std::string_view resource, Table& into) {
    const auto text = platform::Resources::LoadText(resource);
    if (!text) return false;  // a missing table stays empty
    // Parsed into a separate object first, so a text that fails halfway leaves the old rows of the
    // target untouched.
    auto parsed = platform::json::FromJson<Table>(*text);
    if (!parsed) {
        platform::Log::Warning("Gacha table " + std::string(resource) + " could not be read; it stays empty");
        return false;
    }
    into = std::move(*parsed);
    return true;
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here; a new table type needs its own line.
template bool LootBoxManager::ReadTable(std::string_view, GachaDataList&);
template bool LootBoxManager::ReadTable(std::string_view, GachaPriceNormalList&);
template bool LootBoxManager::ReadTable(std::string_view, GachaPricePremiumList&);
template bool LootBoxManager::ReadTable(std::string_view, GachaCoinJarList&);
template bool LootBoxManager::ReadTable(std::string_view, GachaCoinShakePriceList&);
template bool LootBoxManager::ReadTable(std::string_view, GachaPremiumShakePriceList&);

// The results of the reads are ignored on purpose of order: one table that is missing or
// unreadable does not keep the later ones from loading.
platform::Routine LootBoxManager::LoadLootBoxData() {
    ReadTable("GachaData", m_gachaDataList);
    ReadTable("GachaPriceNormal", m_gachaPriceNormalList);
    ReadTable("GachaPricePremium", m_gachaPricePremiumList);
    ReadTable("GachaCoinJar", m_gachaCoinjarList);
    ReadTable("GachaCoinShakePrice", m_gachaCoinShakePriceList);
    ReadTable("GachaPremiumShakePrice", m_gachaPremiumShakePriceList);
    co_return;
}

// The first row whose id equals the enum's number wins. The pointer leads into m_gachaDataList and
// stops being valid when that table is loaded again.
const GachaData* LootBoxManager::GetGachaData(GachaType type) const {
    for (const GachaData& row : m_gachaDataList.rows)
        if (row.id == static_cast<int>(type)) return &row;
    return nullptr;
}

// Books a spin that is already drawn: achievement and colour events, spin counter, parts, wallet,
// save, and last the event with the amounts. A null row or a missing game manager ends it before
// anything is changed or raised.
void LootBoxManager::NewGiveGachaReward(const GachaData* gc, int primary_item, int primary_value, int secondary_item,
                                        int secondary_value, int third_item, int third_value, int fourth_item,
                                        int fourth_value, int fifth_item, int fifth_value, int sixth_item,
                                        int sixth_value, int coin, int premium, int premium2) {
    if (!gc) {
        platform::Log::Warning("Gacha: a spin answer for a ball kind without a table row is not granted");
        return;
    }
    if (!m_mainGame) return;
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::GachaSpin, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    changeLootBoxMaterial.Raise(gc->color);

    std::string costType;
    int costValue = 0;
    // The cost is read from the open screen. Without that screen costType matches no branch below,
    // so no spin is counted and no cost is taken off, while the rewards are still added.
    if (GachaponUI* screen = m_uiManager ? m_uiManager->GetUI<GachaponUI>(Paths::UI_GACHAPON) : nullptr) {
        costType = screen->costType;
        costValue = screen->costValue;
    }
    PlayerSession& session = m_mainGame->playerSession();
    if (costType == "coin")
        session.SetGachaNormalCount(session.GachaNormalCount() + 1);
    else if (costType == "premium" || costType == "premium2")
        session.SetGachaPremiumCount(session.GachaPremiumCount() + 1);

    const std::pair<int, int> pairs[6] = {{primary_item, primary_value}, {secondary_item, secondary_value},
                                          {third_item, third_value},     {fourth_item, fourth_value},
                                          {fifth_item, fifth_value},     {sixth_item, sixth_value}};
    // Each pair goes to the first session entry with its item_id, and a pair without such an entry
    // is passed over. The same item in two pairs adds up: 2 and 3 give 5.
    for (const auto& [item, value] : pairs)
        for (PartsSession& part : session.PartsSessionsList())
            if (part.item_id == item) {
                part.qty += value;
                break;
            }

    // The server has granted and charged already: the confirmed balances move by exactly these amounts.
    if (CurrencyServerManager* wallet = CurrencyServerManager::instance()) {
        wallet->GrantCoin(coin);
        // SetDiamond takes the new balance, not a difference, so the current one is read first;
        // the other two currencies are moved by a signed amount.
        wallet->SetDiamond(wallet->diamond() + premium);
        wallet->GrantGachaCoin(premium2);
        // The cost leaves the currency it was paid in. A coin spin costing 200 that wins 50 coins
        // moves the balance by 50 - 200 = -150.
        if (costType == "coin")
            wallet->GrantCoin(-costValue);
        else if (costType == "premium")
            wallet->SetDiamond(wallet->diamond() - costValue);
        else if (costType == "premium2")
            wallet->GrantGachaCoin(-costValue);
    }
    m_mainGame->SaveSession();
    onGachaBallOpened.Raise(primary_item, primary_value, secondary_item, secondary_value, third_item, third_value,
                            fourth_item, fourth_value, fifth_item, fifth_value, sixth_item, sixth_value, coin, premium,
                            premium2);
}

double LootBoxManager::NowSeconds() { return Extensions::UnixTotalSeconds(platform::Clocks::LocalNow()); }

// Rounding down keeps a stored moment at or before the clock reading it came from: 100.9 is stored
// as 100, and the elapsed time then starts at 0.9, not below zero.
std::int64_t LootBoxManager::NowWholeSeconds() { return static_cast<std::int64_t>(std::floor(NowSeconds())); }

std::optional<std::int64_t> LootBoxManager::StoredTime(std::string_view key) {
    Preferences& prefs = Preferences::Instance();
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach to the end of the text: "12a" parses as 12 but stops early, so it is
    // rejected like an out-of-range value.
    if (error != std::errc() || end != text.data() + text.size()) {
        platform::Log::Warning("Gacha: the stored time " + std::string(key) + " is not a number; it reads as absent");
        return std::nullopt;
    }
    return value;
}

// Returns the very value it wrote, so a caller's member and the stored text agree.
std::int64_t LootBoxManager::StoreNow(std::string_view key) {
    const std::int64_t now = NowWholeSeconds();
    Preferences& prefs = Preferences::Instance();
    prefs.SetString(key, std::to_string(now));
    prefs.Save();
    return now;
}

void LootBoxManager::CheckGachaBallRefillTime() {
    const std::optional<std::int64_t> stored = StoredTime(kRefillPointerKey);
    if (!stored || !m_mainGame) return;
    // A moment stored at 1000 clears the flag from 8200 on. The stored moment itself stays, so
    // later calls clear the flag again until GachaBallRefilled writes a new one.
    if (NowSeconds() - static_cast<double>(*stored) >= kRefillSeconds)
        m_mainGame->playerSession().SetGachaBallHasRefill(false);
    m_mainGame->SaveSession();
}

// Starts a new refill period. The moment is stored and the event raised even without a game
// manager; only the session's flag and its two spin counters depend on one.
void LootBoxManager::GachaBallRefilled() {
    m_lastGachaRefillPointer = StoreNow(kRefillPointerKey);
    if (m_mainGame) {
        PlayerSession& session = m_mainGame->playerSession();
        session.SetGachaBallHasRefill(true);
        session.SetGachaNormalCount(0);
        session.SetGachaPremiumCount(0);
        m_mainGame->SaveSession();
    }
    OnBallRefill.Raise(this);
}

// 0 means that no readable start is stored.
std::int64_t LootBoxManager::GetCoinCollectorSavedTime() { return StoredTime(kCoinCollectorKey).value_or(0); }

void LootBoxManager::OnStartCoinCollector() {
    // A start that is already stored is kept, so calling this again does not restart the fill; the
    // event below is raised on each call all the same.
    if (!StoredTime(kCoinCollectorKey)) m_lastCoinCollectorStarted = StoreNow(kCoinCollectorKey);
    OnGachaCoinCollectorStart.Raise(this);
}

// Deleting the key is what lets the next OnStartCoinCollector store a fresh moment.
void LootBoxManager::ResetCoinCollector() {
    Preferences::Instance().DeleteKey(kCoinCollectorKey);
    Preferences::Instance().Save();
}

std::int64_t LootBoxManager::GetCountdownGachaAdsSavedTime() { return StoredTime(kCountdownAdsKey).value_or(0); }

void LootBoxManager::OnStartCountdownGachaAds() {
    // Same rule as for the coin collector: a running count-down keeps its first start until
    // ResetCountdownGachaAds removes the key.
    if (!StoredTime(kCountdownAdsKey)) m_lastCountdownGachaAdsStarted = StoreNow(kCountdownAdsKey);
    OnCountdownGachaAdsStart.Raise(this);
}

void LootBoxManager::ResetCountdownGachaAds() {
    Preferences::Instance().DeleteKey(kCountdownAdsKey);
    Preferences::Instance().Save();
}

// Returns the seconds passed since the stored refill, a figure that grows. The subtraction is done
// in double because a float near 1.7 billion moves in steps of 128 seconds.
float LootBoxManager::GetTimeUntilNextRefillBall() {
    if (const std::optional<std::int64_t> stored = StoredTime(kRefillPointerKey))
        return static_cast<float>(NowSeconds() - static_cast<double>(*stored));
    // With nothing readable stored, asking for the time also starts the period, and the answer is
    // below one second.
    m_lastGachaRefillPointer = StoreNow(kRefillPointerKey);
    return static_cast<float>(NowSeconds() - static_cast<double>(m_lastGachaRefillPointer));
}

// Unlike GetTimeUntilNextRefillBall, this only looks and stores nothing.
bool LootBoxManager::GetRefillPointer() { return StoredTime(kRefillPointerKey).has_value(); }

}  // namespace pimo
