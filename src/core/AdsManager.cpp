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

void AdsManager::Awake() { s_instance = this; }

void AdsManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void AdsManager::Initialize() {
    platform::IAdNetworkClient& network = platform::Services::adNetwork();
    network.SetPauseAppWhileShowing(true);
    network.Initialize(ServiceSettings::Active().adNetworkAppId);
    m_initialized = true;
}

void AdsManager::RequestInterstitial() {
    m_interstitial = platform::Services::adNetwork().CreateInterstitial(ServiceSettings::Active().interstitialUnitId1);
    if (m_interstitial) m_interstitial->Load(platform::AdRequest{});
}

}  // namespace pimo
