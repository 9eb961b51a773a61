#pragma once
// Ids the game gives the platform services at start-up: the push app id, the
// ads service's game id, the mediation app key, the ad network's app id and
// the interstitial units. They are configuration, read from the built-in
// resource "Data/ServiceSettings"; missing keys keep the defaults below.
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ServiceSettings {
    static constexpr std::string_view kResourcePath = "Data/ServiceSettings";

    std::string pushAppId = "pimo-push";
    std::string adsGameId = "pimo-ads";
    std::string mediationAppKey = "pimo-mediation";
    std::string adNetworkAppId = "pimo-ad-network";
    std::string interstitialUnitId1;
    std::string interstitialUnitId2;
    std::string interstitialUnitId3;
    std::string interstitialUnitId4;
    // The names the ad results give the engine's ad service and the mobile ad network.
    std::string engineAdsProviderName = "EngineAds";
    std::string adNetworkProviderName = "AdNetwork";

    // The settings in use, read on first use.
    static const ServiceSettings& Active();
    static void SetActive(ServiceSettings settings);
    static void ResetActive();

    PIMO_JSON_FIELDS(ServiceSettings, pushAppId, adsGameId, mediationAppKey, adNetworkAppId, interstitialUnitId1,
                     interstitialUnitId2, interstitialUnitId3, interstitialUnitId4, engineAdsProviderName,
                     adNetworkProviderName)
};

}  // namespace pimo
