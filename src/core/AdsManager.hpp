#pragma once
// The ad service of the scene, on the main object, reached as
// AdsManager::instance(): the shared rewarded video and the four
// interstitial slots of the mobile ad network. The network's events may come
// on its own thread; they only set flags, and the per-frame step acts on them
// on the main thread (the caller's reward action, the "ads/log" reports).
//
// The video's flags, the interstitial slots and the current unit are
// class-wide: a scene reload keeps them, as the network keeps its ads. They
// start afresh when the ad network itself is replaced (tests).
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/AdTypes.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class IAdNetworkClient;
class IInterstitialAd;
}  // namespace platform

class IMainGameManager;

class AdsManager final : public platform::Component {
public:
    PIMO_COMPONENT(AdsManager)

    static constexpr int kInterstitialSlots = 4;

    AdsManager();
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    // The scene's ad service; nullptr (logged as an error) when there is none.
    static AdsManager* instance();

    // Initialises the ad network with the app id and applies the stored consent.
    void Initialize();
    bool initialized() const { return m_initialized; }

    // --- rewarded video ---
    // Loads the shared video for the Android unit (the iOS unit is not used;
    // development builds load the network's test unit). While that unit loads,
    // or is loaded and not shown, the earlier request's actions stay and
    // nothing happens. Once the video closes, the next frame runs onRewarded
    // when it paid its reward, else onSkipped.
    void RequestRewardBasedVideo(std::string_view aosAdUnitId, std::string_view iosAdUnitId,
                                 std::function<void()> onRewarded, std::function<void()> onSkipped,
                                 AdReference reference);
    // Shows the loaded video; the caller checks hasLoadedAds() first.
    void ShowRewardBasedVideo();
    // The last request has loaded (and no later one is pending).
    static bool hasLoadedAds();
    // A rewarded video is loading.
    static bool isLoadingAds();
    // Stops waiting: the network's load goes on, and its loaded event still counts.
    static void StopRequest();

    // --- interstitials: slot 1 a run's result, 2 friendship, 3 costumes, 4 gacha ---
    // Slot n (1..4): a new interstitial with the slot's unit, loaded now.
    void RequestInterstitial(int slot = 1);
    // Slot n: requested first when it is neither loaded nor shown; then shown
    // once when it is loaded and not shown since its request.
    void ShowInterstitial(int slot = 1);
    void RequestInterstitial2() { RequestInterstitial(2); }
    void RequestInterstitial3() { RequestInterstitial(3); }
    void RequestInterstitial4() { RequestInterstitial(4); }
    void ShowInterstitial2() { ShowInterstitial(2); }
    void ShowInterstitial3() { ShowInterstitial(3); }
    void ShowInterstitial4() { ShowInterstitial(4); }
    // Slot n was requested (since the ad network came).
    static bool hasInterstitial(int slot = 1);
    // Slot n was shown since its last request.
    static bool interstitialShown(int slot = 1);

    // The connecting popup over a wait for a video; the composition gives it
    // (nothing shows without one).
    void ShowConnectingDimmer();
    void HideConnectingDimmer();
    std::function<void(bool shown)> connectingDimmer;

    // Reports a status for the ad network with the current reference.
    void LogAdStatus(AdStatus status, std::string_view message);
    // Whether ads may be personalised (the player's consent); requests ask for
    // non-personalised ads while it is off. Off until the player agrees.
    static void SetPersonalizedAdsConsent(bool consent);
    static bool personalizedAdsConsent();

    // What the current rewarded video is for, and the unit of the last request of any kind.
    static AdReference reference();
    static std::string currentAdUnitId();
    // The text of the last load failure of the current request ("" when it has none).
    static std::string failureMessage();

    // The lower-case MD5 of the text's UTF-8 bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The class-wide state, kept across scene reloads.
    struct Shared;
    static Shared& State();

    void Report(AdStatus status, std::string_view message);

    static inline AdsManager* s_instance = nullptr;
    IMainGameManager* m_mainGameManager = nullptr;  // on the same object
    bool m_initialized = false;
};

}  // namespace pimo
