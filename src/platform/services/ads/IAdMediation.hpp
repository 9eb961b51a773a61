#pragma once
// The ads mediation layer: initialised at start-up, its banner hidden, the
// player's personalised-ads consent, and rewarded videos from whichever
// network has one. Main thread; the completion arrives on the main thread
// in a later frame.
#include <functional>
#include <string>
#include <string_view>

namespace pimo::platform {

class IAdMediation {
public:
    // `completed`: watched to the end; `advertiser`: the network that served it.
    using Completion = std::function<void(bool completed, const std::string& advertiser)>;

    virtual ~IAdMediation() = default;
    virtual void Initialize(std::string_view appKey) = 0;
    virtual void HideBanner() = 0;
    virtual void SetConsent(bool personalisedAds) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Without an available video the completion reports not completed.
    virtual void ShowRewardedVideo(Completion onClosed) = 0;
};

}  // namespace pimo::platform
