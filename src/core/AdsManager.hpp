#pragma once
// The ad service of the scene, on the main object. So far it initialises the
// ad network and serves the interstitial slot that a run start requests;
// rewarded videos, the other slots and the "ads/log" reports come with the
// ads issue.
#include <memory>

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

    void Awake() override;
    void OnDestroy() override;

private:
    static inline AdsManager* s_instance = nullptr;
    bool m_initialized = false;
    std::unique_ptr<platform::IInterstitialAd> m_interstitial;
};

}  // namespace pimo
