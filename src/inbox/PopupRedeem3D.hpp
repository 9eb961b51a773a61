#pragma once
// The redeem confetti ("PopupRedeem_3D"): a small scene with its own camera
// and particle systems that renders into a picture of the screen's size while
// the redeem dialog is open, and plays its confetti and two sounds when a code
// is redeemed.
#include <memory>
#include <vector>

#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI3D.hpp"

namespace pimo {

namespace platform {
class Camera;
class ParticleSystem;
class RenderTexture;
}  // namespace platform

class PopupRedeem3D final : public BasicScreenUI3D {
public:
    PIMO_COMPONENT(PopupRedeem3D)

    // Builds the template below `root`: the camera and the confetti.
    static void BuildTemplate(platform::GameObject& root);

    void SetUI3DManager(IUI3DManager* ui3DManager) override;
    void Show() override;
    void Hide() override;
    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return m_rt1; }
    // Stops hearing the redeem event, which outlives the scene.
    void ResetEventHandler() { m_onRedeem.Release(); }
    void OnCodeRedeem();

    void OnDestroy() override { ResetEventHandler(); }
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Camera* uiCamera1 = nullptr;
    std::vector<platform::ParticleSystem*> ps;

private:
    std::shared_ptr<platform::RenderTexture> m_rt1;
    platform::Subscription m_onRedeem;
};

}  // namespace pimo
