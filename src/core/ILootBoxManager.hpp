#pragma once
// The gacha data service as the start-up, the gacha screens and the coin jar
// upgrade reach it: the six gacha tables, the stored refill, jar and free-spin
// times, and the local grant of a spin the server has drawn.
#include <cstdint>

#include "core/GachaTables.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class ILootBoxManager {
public:
    virtual ~ILootBoxManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Loads the six tables; finishes in its first step.
    virtual platform::Routine LoadLootBoxData() = 0;
    virtual const GachaPriceNormalList& GetGachaPriceNormalList() const = 0;
    virtual const GachaPricePremiumList& GetGachaPricePremiumList() const = 0;
    virtual const GachaCoinJarList& GetGachaCoinJarList() const = 0;
    virtual const GachaCoinShakePriceList& GetGachaCoinShakePriceList() const = 0;
    virtual const GachaPremiumShakePriceList& GetGachaPremiumShakePriceList() const = 0;
    // Grants one spin answer: six item/amount pairs and the three currencies.
    // Nothing is granted without a table row (`gc` nullptr).
    virtual void NewGiveGachaReward(const GachaData* gc, int primary_item, int primary_value, int secondary_item,
                                    int secondary_value, int third_item, int third_value, int fourth_item,
                                    int fourth_value, int fifth_item, int fifth_value, int sixth_item, int sixth_value,
                                    int coin, int premium, int premium2) = 0;
    // The first row of the kind; nullptr when there is none.
    virtual const GachaData* GetGachaData(GachaType type) const = 0;
    // Marks the machines due for a refill once 7200 s have passed since the last one.
    virtual void CheckGachaBallRefillTime() = 0;
    // Records a refill now: both spin counts 0, the machines full.
    virtual void GachaBallRefilled() = 0;
    // The stored start of the coin jar's fill; 0 when none is stored.
    virtual std::int64_t GetCoinCollectorSavedTime() = 0;
    // Starts the jar's fill unless one runs; raises OnGachaCoinCollectorStart either way.
    virtual void OnStartCoinCollector() = 0;
    virtual void ResetCoinCollector() = 0;
    // The stored start of the free-spin count-down; 0 when none is stored.
    virtual std::int64_t GetCountdownGachaAdsSavedTime() = 0;
    virtual void OnStartCountdownGachaAds() = 0;
    virtual void ResetCountdownGachaAds() = 0;
    // Seconds since the last refill (storing now first when none is stored).
    virtual float GetTimeUntilNextRefillBall() = 0;
    // Whether a refill time is stored.
    virtual bool GetRefillPointer() = 0;
};

}  // namespace pimo
