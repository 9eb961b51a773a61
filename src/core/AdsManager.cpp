#include "core/AdsManager.hpp"

#include "core/ServiceSettings.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/Services.hpp"

namespace pimo {

AdsManager::AdsManager() = default;
AdsManager::AdsManager(const AdsManager& other) : Component(other) {}
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::instance() {
    if (!s_instance) platform::Log::Error("No AdsManager exists in the scene");
    return s_instance;
}

void AdsManager::Awake() {
    s_instance = this;
    s_hasLoadedAds = false;
    s_isLoadingAds = false;
    platform::IRewardedVideo& video = platform::Services::adNetwork().rewardedVideo();
    m_videoEvents.push_back(video.onLoaded.Subscribe([this] { m_videoLoaded = true; }));
    m_videoEvents.push_back(video.onFailedToLoad.Subscribe([this](const std::string&) { m_videoFailed = true; }));
    m_videoEvents.push_back(video.onRewarded.Subscribe([this] { m_videoRewarded = true; }));
    m_videoEvents.push_back(video.onClosed.Subscribe([this] { m_videoClosed = true; }));
}

void AdsManager::OnDestroy() {
    m_videoEvents.clear();  // waits for a call in flight on the network's thread
    if (s_instance == this) s_instance = nullptr;
}

void AdsManager::Update() {
    if (m_videoLoaded.exchange(false)) {
        s_hasLoadedAds = true;
        s_isLoadingAds = false;
    }
    if (m_videoFailed.exchange(false)) {
        s_hasLoadedAds = false;
        s_isLoadingAds = false;
    }
    if (m_videoClosed.exchange(false)) {
        const bool rewarded = m_videoRewarded.exchange(false);
        s_hasLoadedAds = false;
        m_videoShown = false;
        // Taken first: the action may ask for the next video.
        auto action = rewarded ? std::move(m_onRewarded) : std::move(m_onSkipped);
        m_onRewarded = nullptr;
        m_onSkipped = nullptr;
        if (action) action();
    }
}

void AdsManager::ShowInterstitial() {
    if (m_interstitial && m_interstitial->IsLoaded() && !m_interstitialShown) {
        m_interstitial->Show();
        m_interstitialShown = true;
        return;
    }
    if (!m_interstitial || !m_interstitialShown) RequestInterstitial();
}

void AdsManager::RequestRewardBasedVideo(std::string_view aosAdUnitId, std::string_view /*iosAdUnitId*/,
                                         std::function<void()> onRewarded, std::function<void()> onSkipped,
                                         AdReference /*reference*/) {
    platform::IRewardedVideo& video = platform::Services::adNetwork().rewardedVideo();
    if (m_videoUnit == aosAdUnitId && (s_isLoadingAds || (video.IsLoaded() && !m_videoShown))) return;
    m_videoUnit = std::string(aosAdUnitId);
    m_onRewarded = std::move(onRewarded);
    m_onSkipped = std::move(onSkipped);
    m_videoShown = false;
    s_isLoadingAds = true;
    video.Load(platform::AdRequest{}, m_videoUnit);
}

void AdsManager::ShowRewardBasedVideo() {
    platform::IRewardedVideo& video = platform::Services::adNetwork().rewardedVideo();
    if (!video.IsLoaded()) return;
    m_videoShown = true;
    video.Show();
}

void AdsManager::ShowConnectingDimmer() {
    if (connectingDimmer) connectingDimmer(true);
}

void AdsManager::HideConnectingDimmer() {
    if (connectingDimmer) connectingDimmer(false);
}

void AdsManager::Initialize() {
    platform::IAdNetworkClient& network = platform::Services::adNetwork();
    network.SetPauseAppWhileShowing(true);
    network.Initialize(ServiceSettings::Active().adNetworkAppId);
    m_initialized = true;
}

void AdsManager::RequestInterstitial() {
    m_interstitialShown = false;
    m_interstitial = platform::Services::adNetwork().CreateInterstitial(ServiceSettings::Active().interstitialUnitId1);
    if (m_interstitial) m_interstitial->Load(platform::AdRequest{});
}

}  // namespace pimo
