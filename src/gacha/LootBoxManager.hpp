#pragma once
// The gacha data service: the six gacha tables (built-in resources), the
// stored moments of the last refill, the jar's fill and the free-spin
// count-down ("GachaBallRefillPointer", "CoinCollectorStartTime",
// "CountdonwGachaAdsStartTime": whole Unix seconds of the local clock as
// text), and the local grant of a spin the server has drawn. The spin's cost
// is the gacha screen's `costType` and `costValue`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ILootBoxManager.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class LootBoxManager final : public ILootBoxManager {
public:
    static constexpr std::string_view kRefillPointerKey = "GachaBallRefillPointer";
    static constexpr std::string_view kCoinCollectorKey = "CoinCollectorStartTime";
    static constexpr std::string_view kCountdownAdsKey = "CountdonwGachaAdsStartTime";
    // Seconds between two refills of the machines.
    static constexpr double kRefillSeconds = 7200.0;

    using PlainEvent = platform::Event<const void*>;
    // (primary_item, primary_value, ... sixth_value, coin, premium, premium2)
    using BallOpenedEvent =
        platform::Event<int, int, int, int, int, int, int, int, int, int, int, int, int, int, int>;
    // Class-wide events: listeners leave them when destroyed or at a restart.
    static inline PlainEvent OnBallRefill;
    static inline PlainEvent OnGachaCoinCollectorStart;
    static inline PlainEvent OnCountdownGachaAdsStart;
    static inline platform::Event<const std::string&> changeLootBoxMaterial;
    static inline BallOpenedEvent onGachaBallOpened;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadLootBoxData() override;
    const GachaPriceNormalList& GetGachaPriceNormalList() const override { return m_gachaPriceNormalList; }
    const GachaPricePremiumList& GetGachaPricePremiumList() const override { return m_gachaPricePremiumList; }
    const GachaCoinJarList& GetGachaCoinJarList() const override { return m_gachaCoinjarList; }
    const GachaCoinShakePriceList& GetGachaCoinShakePriceList() const override { return m_gachaCoinShakePriceList; }
    const GachaPremiumShakePriceList& GetGachaPremiumShakePriceList() const override {
        return m_gachaPremiumShakePriceList;
    }
    const GachaDataList& GetGachaDataList() const { return m_gachaDataList; }
    void NewGiveGachaReward(const GachaData* gc, int primary_item, int primary_value, int secondary_item,
                            int secondary_value, int third_item, int third_value, int fourth_item, int fourth_value,
                            int fifth_item, int fifth_value, int sixth_item, int sixth_value, int coin, int premium,
                            int premium2) override;
    const GachaData* GetGachaData(GachaType type) const override;
    void CheckGachaBallRefillTime() override;
    void GachaBallRefilled() override;
    std::int64_t GetCoinCollectorSavedTime() override;
    void OnStartCoinCollector() override;
    void ResetCoinCollector() override;
    std::int64_t GetCountdownGachaAdsSavedTime() override;
    void OnStartCountdownGachaAds() override;
    void ResetCountdownGachaAds() override;
    float GetTimeUntilNextRefillBall() override;
    bool GetRefillPointer() override;

    // Reads one table text into its wrapper; false (logged, the wrapper kept) when it is not one.
    template <class Table>
    static bool ReadTable(std::string_view resource, Table& into);

    // The device's local clock in Unix seconds, with and without the fraction.
    static double NowSeconds();
    static std::int64_t NowWholeSeconds();
    // A stored moment; nullopt when it is absent or not a whole number (logged).
    static std::optional<std::int64_t> StoredTime(std::string_view key);

    std::int64_t lastGachaRefillPointer() const { return m_lastGachaRefillPointer; }

private:
    std::int64_t StoreNow(std::string_view key);

    IMainGameManager* m_mainGame = nullptr;            // borrowed
    IUIManager* m_uiManager = nullptr;                 // borrowed
    IGameplayManager* m_gameplayManager = nullptr;     // borrowed; kept, not used here
    GachaDataList m_gachaDataList;
    GachaPriceNormalList m_gachaPriceNormalList;
    GachaPricePremiumList m_gachaPricePremiumList;
    GachaCoinJarList m_gachaCoinjarList;
    GachaCoinShakePriceList m_gachaCoinShakePriceList;
    GachaPremiumShakePriceList m_gachaPremiumShakePriceList;
    std::int64_t m_lastGachaRefillPointer = 0;
    std::int64_t m_lastCoinCollectorStarted = 0;
    std::int64_t m_lastCountdownGachaAdsStarted = 0;
};

}  // namespace pimo
