#pragma once
// The ad service of the scene, on the main object. So far it initialises the
// ad network, serves the interstitial slot that a run start requests and the
// result screen shows, and the shared rewarded video that the revive offer
// asks for; the other slots and the "ads/log" reports come later.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AdTypes.hpp"
#include "platform/events/Event.hpp"

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class IInterstitialAd;
}

class AdsManager final : public platform::Component {
public:
    PIMO_COMPONENT(AdsManager)

    AdsManager();
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    // The scene's ad service; nullptr (logged) when there is none.
    static AdsManager* instance();

    // Initialises the ad network with the app id.
    void Initialize();
    bool initialized() const { return m_initialized; }
    // Slot 1: a new interstitial, loaded now, shown later by the result screen.
    void RequestInterstitial();
    // Slot 1 was requested since the scene started.
    bool hasInterstitial() const { return m_interstitial != nullptr; }
    // Shows slot 1 when it is loaded and not yet shown since it was
    // requested; when it is neither, requests it instead.
    void ShowInterstitial();
    bool interstitialShown() const { return m_interstitialShown; }

    // Loads the shared rewarded video for the Android unit (the iOS unit is
    // not used); returns at once while that unit loads, or is loaded and not
    // yet shown. Later runs onRewarded when the video paid its reward, or
    // onSkipped when it was closed without one.
    void RequestRewardBasedVideo(std::string_view aosAdUnitId, std::string_view iosAdUnitId,
                                 std::function<void()> onRewarded, std::function<void()> onSkipped,
                                 AdReference reference);
    // Shows the loaded video and marks it shown.
    void ShowRewardBasedVideo();
    // A rewarded video is loaded and the last load did not fail.
    static bool hasLoadedAds() { return s_hasLoadedAds; }
    // A load runs.
    static bool isLoadingAds() { return s_isLoadingAds; }
    // Clears the loading flag, so callers waiting for a load stop waiting.
    void StopRequest() { s_isLoadingAds = false; }
    // The connecting popup over a wait for a video; the game composition
    // gives the popup (nothing shows without one).
    void ShowConnectingDimmer();
    void HideConnectingDimmer();
    std::function<void(bool shown)> connectingDimmer;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline AdsManager* s_instance = nullptr;
    static inline bool s_hasLoadedAds = false;
    static inline bool s_isLoadingAds = false;
    bool m_initialized = false;
    std::unique_ptr<platform::IInterstitialAd> m_interstitial;
    bool m_interstitialShown = false;

    // The network's rewarded-video events arrive on its thread: flags only.
    std::atomic<bool> m_videoLoaded{false}, m_videoFailed{false}, m_videoRewarded{false}, m_videoClosed{false};
    std::vector<platform::Subscription> m_videoEvents;
    std::string m_videoUnit;
    bool m_videoShown = false;
    std::function<void()> m_onRewarded, m_onSkipped;
};

}  // namespace pimo
