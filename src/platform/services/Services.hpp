#pragma once
// Where the game finds the platform services. Each starts as the local
// implementation, made on first use; tests and the app may put another in
// its place. The single process-wide set; Reset() makes fresh local ones.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/services/ads/IAdMediation.hpp"
#include "platform/services/ads/IAdNetworkClient.hpp"
#include "platform/services/ads/IAdService.hpp"
#include "platform/services/analytics/IAnalyticsClient.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "platform/services/bridge/INativeBridge.hpp"
#include "platform/services/games/IGamesService.hpp"
#include "platform/services/push/IPushNotifications.hpp"
#include "platform/services/webview/IWebView.hpp"

namespace pimo::platform {

class Services {
public:
    static IEngineAnalytics& engineAnalytics();
    static IAnalyticsClient& analytics();
    static IAdService& ads();
    static IAdNetworkClient& adNetwork();
    static IAdMediation& adMediation();
    static IPushNotifications& push();
    static IGamesService& games();
    static INativeBridge& nativeBridge();
    // A new web view, from the factory (local web views by default).
    static std::unique_ptr<IWebView> CreateWebView();

    static void Set(std::unique_ptr<IEngineAnalytics> service);
    static void Set(std::unique_ptr<IAnalyticsClient> service);
    static void Set(std::unique_ptr<IAdService> service);
    static void Set(std::unique_ptr<IAdNetworkClient> service);
    static void Set(std::unique_ptr<IAdMediation> service);
    static void Set(std::unique_ptr<IPushNotifications> service);
    static void Set(std::unique_ptr<IGamesService> service);
    static void Set(std::unique_ptr<INativeBridge> service);
    using WebViewFactory = std::function<std::unique_ptr<IWebView>()>;
    static void SetWebViewFactory(WebViewFactory factory);

    static void Reset();
    // Changes whenever the ad network may have been replaced (Set or Reset), so
    // state kept for one network is not taken for another's.
    static std::uint64_t adNetworkGeneration();
};

}  // namespace pimo::platform
