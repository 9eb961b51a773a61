#pragma once
// The confetti layer of the reward popup "PopUp/PopupRedeem": while a
// redeemed code is celebrated it lays the confetti scene's picture over the
// popup, and clears it once the reward is confirmed.
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class RawImage;
}

class PopupRedeem final : public platform::Component {
public:
    PIMO_COMPONENT(PopupRedeem)

    // Builds the popup template below `root`: the shared popup window with its
    // collect-all counter, and the confetti picture over it.
    static void BuildTemplate(platform::GameObject& root);

    void OnCodeRedeemStart();
    void OnCodeRedeemDone();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::RawImage* confettiRawImage = nullptr;

private:
    platform::Subscription m_start;
    platform::Subscription m_done;
};

}  // namespace pimo
