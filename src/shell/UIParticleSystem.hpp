#pragma once
// The screen particles "UIParticle": plays an effect of the particle camera
// and places the picture it is drawn into at a screen position.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/UIPID.hpp"

namespace pimo {

namespace platform {
class RectTransform;
}

class UIParticleCamera;

class UIParticleSystem final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(UIParticleSystem)

    static constexpr float kParticleSize = 200.0f;       // pixels
    static constexpr float kLargeParticleSize = 512.0f;  // pixels

    // Plays the effect and centres a 200 x 200 picture on `position` (pixels).
    void ShowParticle(UIPID uiParticleId, const platform::Vector2& position);
    // The same with a 512 x 512 picture.
    void ShowLargeParticle(UIPID uiParticleId, const platform::Vector2& position);
    // Plays the effect at the first touch, or at the mouse without a touch.
    void ShowParticleAtInputLocation(UIPID uiParticleId);

    void Show() override;
    void Hide() override {}
    void SetUIManager(IUIManager*) override {}

    // The particle camera, created when the screen first runs; nullptr before.
    UIParticleCamera* particleCamera() const { return m_camera.get(); }
    // Template data: the rectangle of the effect picture.
    platform::RectTransform* effectImage() const { return m_rtEffectImage; }
    void SetEffectImage(platform::RectTransform* rect) { m_rtEffectImage = rect; }

    void Start() override;
    // Hides the picture once the effect is over.
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // The camera, created as a root object of the scene when missing.
    UIParticleCamera* Camera();
    void Place(UIPID id, const platform::Vector2& position, float size);
    // Shows the camera's picture in the effect image.
    void ShowPicture(UIParticleCamera* camera);

    platform::Weak<UIParticleCamera> m_camera;
    platform::RectTransform* m_rtEffectImage = nullptr;
};

}  // namespace pimo
