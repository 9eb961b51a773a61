#pragma once
// Meta-feature tuning, a plain record with the shipped defaults.
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct FeatureSetting {
    int maxGachaCoin = 999999;  // cap that pickups and trades respect
    int normalLootBoxCoinPrice = 2000;  // loot-box tuning, unused
    int normalLootBoxTimer = 10800;     // seconds, unused
    int freeLootBoxTimer = 18000;       // seconds, unused
    int lootBoxTimerTicks = 20;         // unused
    int openNowDiamondPricePerXMinutes = 1;  // unused
    int openNowDiamondMinutes = 10;     // unused
    int maxNewsToDisplay = 10;          // most news items listed
    bool enableAds = true;              // the shop's advert banner and popup

    PIMO_JSON_FIELDS(FeatureSetting, maxGachaCoin, normalLootBoxCoinPrice, normalLootBoxTimer, freeLootBoxTimer,
                     lootBoxTimerTicks, openNowDiamondPricePerXMinutes, openNowDiamondMinutes, maxNewsToDisplay,
                     enableAds)
};

}  // namespace pimo
