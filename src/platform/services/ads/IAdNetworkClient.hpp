#pragma once
// The mobile ad network's client: one shared rewarded video and interstitial
// slots, each loaded for an ad unit. The network raises its events on a
// thread of its own: listeners must only set flags (atomics) or post to the
// main thread, and the game acts on them in its per-frame step.
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/ads/AdTypes.hpp"
#include "platform/services/common/CrossThreadEvent.hpp"

namespace pimo::platform {

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual void Load(const AdRequest& request, std::string_view unitId) = 0;
    // Readable from any thread. Showing uses the loaded video up.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    CrossThreadEvent<> onLoaded;
    CrossThreadEvent<const std::string&> onFailedToLoad;  // the network's message
    CrossThreadEvent<> onRewarded;
    CrossThreadEvent<> onClosed;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual const std::string& unitId() const = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;  // any thread
    virtual void Show() = 0;

    CrossThreadEvent<> onLoaded;
    CrossThreadEvent<const std::string&> onFailedToLoad;
    CrossThreadEvent<> onClosed;
};

class IAdNetworkClient {
public:
    virtual ~IAdNetworkClient() = default;
    virtual void Initialize(std::string_view appId) = 0;
    // Whether the app pauses while an ad covers it (one platform only).
    virtual void SetPauseAppWhileShowing(bool pause) = 0;
    virtual IRewardedVideo& rewardedVideo() = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
    // The network's test unit, which development builds load instead of real units.
    virtual std::string testRewardedUnitId() const = 0;
};

}  // namespace pimo::platform
