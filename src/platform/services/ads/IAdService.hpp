#pragma once
// The engine's own ads service: placements that are ready or not, and shown
// content that ends as failed, skipped or finished. Main thread; results
// arrive on the main thread in a later frame.
#include <functional>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/services/ads/AdTypes.hpp"

namespace pimo::platform {

class IAdService {
public:
    static constexpr const char* kFreeRevive = "FreeRevive";
    static constexpr const char* kDoubleCoin = "DoubleCoin";
    static constexpr const char* kFreeCoin = "FreeCoin";
    static constexpr const char* kFreeToken = "FreeToken";
    static constexpr const char* kFreeGacha = "FreeGacha";

    virtual ~IAdService() = default;

    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // Shows the placement's content; `onFinish` gets its result. A placement
    // that is not ready fails (in a later frame, never inside the call).
    virtual void Show(std::string_view placementId, std::function<void(ShowResult)> onFinish) = 0;
    virtual bool isShowing() const = 0;

    // The content shown last reported that it rewarded the player (cleared by Show).
    virtual bool lastShowRewarded() const = 0;
    // Raised on the main thread with the placement when shown content rewards,
    // before its finish callback.
    Event<const std::string&> onRewardReported;
};

}  // namespace pimo::platform
