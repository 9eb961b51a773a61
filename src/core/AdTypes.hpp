#pragma once
// Values the ad service and the ad-result log share.
#include <string_view>

namespace pimo {

// An ad result, sent to the server as its number.
enum class AdStatus { LoadFailed = -2, LoadSuccess = 2, ShowFailed = -1, ShowSuccess = 1, ShowSkipped = 0 };
// Who served the ad: 0 the engine's own ad service, 1 the mobile ad network.
enum class AdProvider { EngineAds = 0, AdNetwork = 1 };
// What a rewarded ad pays, sent to the server by its value name.
enum class AdReference { FreeRevive = 0, DoubleCoin = 1, FreeGacha = 2, DoubleGacha = 3, FreeToken = 4, FreeCoin = 5 };

constexpr std::string_view ToString(AdStatus status) {
    switch (status) {
        case AdStatus::LoadFailed: return "LoadFailed";
        case AdStatus::LoadSuccess: return "LoadSuccess";
        case AdStatus::ShowFailed: return "ShowFailed";
        case AdStatus::ShowSuccess: return "ShowSuccess";
        case AdStatus::ShowSkipped: return "ShowSkipped";
    }
    return "LoadFailed";
}

constexpr std::string_view ToString(AdReference reference) {
    switch (reference) {
        case AdReference::FreeRevive: return "FreeRevive";
        case AdReference::DoubleCoin: return "DoubleCoin";
        case AdReference::FreeGacha: return "FreeGacha";
        case AdReference::DoubleGacha: return "DoubleGacha";
        case AdReference::FreeToken: return "FreeToken";
        case AdReference::FreeCoin: return "FreeCoin";
    }
    return "FreeRevive";
}

}  // namespace pimo
