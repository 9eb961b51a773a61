/*
 * Hands out the process-wide services, creating a local implementation the first time one is asked
 * for and none has been set. Set replaces what a slot holds and Reset empties them all, and both
 * destroy the old service, so references obtained earlier must not be used afterwards. Web views
 * are the exception: they are made anew on each call and belong to the caller.
 */
#include "platform/services/Services.hpp"

#include "platform/services/ads/LocalAdMediation.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/services/ads/LocalAdService.hpp"
#include "platform/services/analytics/LocalAnalyticsClient.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/services/bridge/LocalNativeBridge.hpp"
#include "platform/services/bridge/LocalPartnerAccount.hpp"
#include "platform/services/games/LocalGamesService.hpp"
#include "platform/services/push/LocalPushNotifications.hpp"
#include "platform/services/webview/LocalWebView.hpp"

namespace pimo::platform {

namespace {

// The single process-wide set of services.
struct ServiceSet {
    std::unique_ptr<IEngineAnalytics> engineAnalytics;
    std::unique_ptr<IAnalyticsClient> analytics;
    std::unique_ptr<IAdService> ads;
    std::unique_ptr<IAdNetworkClient> adNetwork;
    std::unique_ptr<IAdMediation> adMediation;
    std::unique_ptr<IPushNotifications> push;
    std::unique_ptr<IGamesService> games;
    std::unique_ptr<INativeBridge> nativeBridge;
    // While empty, CreateWebView makes a LocalWebView.
    Services::WebViewFactory webViewFactory;
};
// Built on the first call, so it is ready even for code that runs during static initialization.
ServiceSet& Slots() {
    static ServiceSet set;
    return set;
}

// Kept outside ServiceSet so that Reset cannot set it back. Starting at 1, a Set of the ad network
// makes it 2 and a following Reset 3.
std::uint64_t& AdNetworkGeneration() {
    static std::uint64_t generation = 1;
    return generation;
}

// The caller names Local, while Interface is deduced from the slot. Setting an empty pointer
// therefore brings the local implementation back on the next request.
template <class Local, class Interface>
Interface& GetOrMake(std::unique_ptr<Interface>& slot) {
    if (!slot) slot = std::make_unique<Local>();
    return *slot;
}

// The bridge needs the partner account attached before anyone sees it, which GetOrMake alone would
// not do.
std::unique_ptr<INativeBridge> MakeLocalBridge() {
    auto bridge = std::make_unique<LocalNativeBridge>();
    LocalPartnerAccount partner(*bridge);  // its handlers keep its state
    return bridge;
}

}  // namespace

IEngineAnalytics& Services::engineAnalytics() { return GetOrMake<LocalEngineAnalytics>(Slots().engineAnalytics); }
IAnalyticsClient& Services::analytics() { return GetOrMake<LocalAnalyticsClient>(Slots().analytics); }
IAdService& Services::ads() { return GetOrMake<LocalAdService>(Slots().ads); }
IAdNetworkClient& Services::adNetwork() { return GetOrMake<LocalAdNetworkClient>(Slots().adNetwork); }
IAdMediation& Services::adMediation() { return GetOrMake<LocalAdMediation>(Slots().adMediation); }
IPushNotifications& Services::push() { return GetOrMake<LocalPushNotifications>(Slots().push); }
IGamesService& Services::games() { return GetOrMake<LocalGamesService>(Slots().games); }

// Only a bridge made here gets the local partner account; one passed to Set is used as it comes.
INativeBridge& Services::nativeBridge() {
    if (!Slots().nativeBridge) Slots().nativeBridge = MakeLocalBridge();
    return *Slots().nativeBridge;
}

std::unique_ptr<IWebView> Services::CreateWebView() {
    // The factory's result is returned unchecked, so a null from it reaches the caller.
    if (Slots().webViewFactory) return Slots().webViewFactory();
    return std::make_unique<LocalWebView>();
}

void Services::Set(std::unique_ptr<IEngineAnalytics> service) { Slots().engineAnalytics = std::move(service); }
void Services::Set(std::unique_ptr<IAnalyticsClient> service) { Slots().analytics = std::move(service); }
void Services::Set(std::unique_ptr<IAdService> service) { Slots().ads = std::move(service); }
void Services::Set(std::unique_ptr<IAdNetworkClient> service) {
    Slots().adNetwork = std::move(service);
    // Creating the local client on first use does not count as a change; only Set and Reset
    // advance the number.
    ++AdNetworkGeneration();
}
void Services::Set(std::unique_ptr<IAdMediation> service) { Slots().adMediation = std::move(service); }
void Services::Set(std::unique_ptr<IPushNotifications> service) { Slots().push = std::move(service); }
void Services::Set(std::unique_ptr<IGamesService> service) { Slots().games = std::move(service); }
void Services::Set(std::unique_ptr<INativeBridge> service) { Slots().nativeBridge = std::move(service); }
void Services::SetWebViewFactory(WebViewFactory factory) { Slots().webViewFactory = std::move(factory); }

void Services::Reset() {
    // Drops the web view factory as well. Nothing is rebuilt here; each getter makes its local
    // service again when next called.
    Slots() = ServiceSet{};
    ++AdNetworkGeneration();
}

// A reference from adNetwork() stays valid for as long as this number is unchanged.
std::uint64_t Services::adNetworkGeneration() { return AdNetworkGeneration(); }

}  // namespace pimo::platform
