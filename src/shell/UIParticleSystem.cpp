/*
 * Shows an effect by playing it in a separate particle camera and displaying that camera's target
 * texture in a UI image. Each request gets the camera, starts the effect, enables the picture and
 * moves it to the wanted position. Update disables the picture when the camera is no longer busy,
 * so the image is visible only around an effect.
 */
#include "shell/UIParticleSystem.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/UIParticleCamera.hpp"

namespace pimo {

namespace {
constexpr const char* kCameraPrefab = "Prefab/UI/UIParticleCamera";
}

// Creates the camera ahead of time, so the first effect need not wait for it.
void UIParticleSystem::Start() { Camera(); }

void UIParticleSystem::Update() {
    auto* picture = m_rtEffectImage ? m_rtEffectImage->gameObject().GetComponent<platform::RawImage>() : nullptr;
    if (picture && picture->enabled() && m_camera && !m_camera->Busy()) picture->SetEnabled(false);
}

void UIParticleSystem::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(m_rtEffectImage); }

// Once created, the camera is reused. After a failure m_camera stays empty, so the next request
// tries again and logs again.
UIParticleCamera* UIParticleSystem::Camera() {
    if (m_camera) return m_camera.get();
    platform::GameObject* object = platform::Prefabs::Instantiate(kCameraPrefab);
    UIParticleCamera* camera = object ? object->GetComponent<UIParticleCamera>() : nullptr;
    if (!camera) PimoDebugger::PrintError(std::string(kCameraPrefab) + " has no UIParticleCamera");
    m_camera = camera;
    return camera;
}

void UIParticleSystem::Show() { gameObject().SetActive(true); }

void UIParticleSystem::ShowParticle(UIPID uiParticleId, const platform::Vector2& position) {
    Place(uiParticleId, position, kParticleSize);
}

void UIParticleSystem::ShowLargeParticle(UIPID uiParticleId, const platform::Vector2& position) {
    Place(uiParticleId, position, kLargeParticleSize);
}

void UIParticleSystem::ShowPicture(UIParticleCamera* camera) {
    auto* picture = m_rtEffectImage ? m_rtEffectImage->gameObject().GetComponent<platform::RawImage>() : nullptr;
    const auto* lens = camera ? camera->gameObject().GetComponent<platform::Camera>() : nullptr;
    // Without a picture or a lens nothing is enabled, so no image appears without a texture
    // source.
    if (!picture || !lens) return;
    picture->SetTexture(lens->targetTexture());
    picture->SetEnabled(true);
}

void UIParticleSystem::ShowParticleAtInputLocation(UIPID uiParticleId) {
    UIParticleCamera* camera = Camera();
    // Played before the picture is enabled, since Update hides the picture whenever the camera is
    // idle. An id without a model leaves the camera idle, and the next update hides the picture
    // again unless another effect is running.
    if (camera) camera->PlayOnce(uiParticleId);
    ShowPicture(camera);
    const platform::Vector2 position = platform::Input::touchCount() > 0 ? platform::Input::GetTouch(0).position
                                                                         : platform::Input::mousePosition();
    // Only the position is set; the size stays as the last Place left it, for example 512 after a
    // large particle.
    if (m_rtEffectImage) m_rtEffectImage->transform().SetPosition(platform::Vector3(position, 0.0f));
}

void UIParticleSystem::Place(UIPID id, const platform::Vector2& position, float size) {
    UIParticleCamera* camera = Camera();
    if (camera) camera->PlayOnce(id);
    if (!m_rtEffectImage) return;
    ShowPicture(camera);
    // Both axes get the same size, which keeps the picture square like the camera's.
    m_rtEffectImage->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size);
    m_rtEffectImage->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size);
    m_rtEffectImage->transform().SetPosition(platform::Vector3(position, 0.0f));
}

}  // namespace pimo
