#pragma once
// Values the ad service and the ad-result log share.
namespace pimo {

enum class AdStatus { LoadFailed = -2, ShowFailed = -1, ShowSkipped = 0, ShowSuccess = 1, LoadSuccess = 2 };
// 0: the engine's own ad service, 1: the mobile ad network.
enum class AdProvider { EngineAds = 0, AdNetwork = 1 };
enum class AdReference { FreeRevive = 0, DoubleCoin = 1, FreeCoin = 2, FreeGacha = 3, FreeToken = 4, DoubleGacha = 5 };

}  // namespace pimo
