#pragma once
// The shop's 3D scene ("Shop/ShopUI_3D"): the shopkeeper Tavi, filmed by a
// camera of its own into a 1024 x 1024 picture that the shop shows behind
// its tiles. While it shows, the run camera is off.
#include <memory>

#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Camera;
class RenderTexture;
}  // namespace platform

class ShopUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopUI3D)
    // Where the shop screen's daily shelf shows the picture, and its size (the layout's units).
    static constexpr float kPictureX = 370.0f, kPictureY = -30.0f;
    static constexpr int kPictureWidth = 240, kPictureHeight = 440;

    static void BuildTemplate(platform::GameObject& root);

    void Show() override;
    void Hide() override;
    void Init3D();
    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return m_rt; }
    // Tavi's reactions; neither restarts itself while it plays.
    void PlayTaviBuySuccessAnimation();
    void PlayTaviBuyFailedAnimation();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::Camera* uiCamera = nullptr;
    platform::Animator* taviAnim = nullptr;

private:
    void PlayOnce(const char* state);
    void SetRunCameraActive(bool active);

    std::shared_ptr<platform::RenderTexture> m_rt;
};

}  // namespace pimo
