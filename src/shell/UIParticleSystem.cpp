#include "shell/UIParticleSystem.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/input/Input.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/UIParticleCamera.hpp"

namespace pimo {

namespace {
constexpr const char* kCameraPrefab = "Prefab/UI/UIParticleCamera";
}

void UIParticleSystem::Start() { Camera(); }

void UIParticleSystem::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(m_rtEffectImage); }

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

void UIParticleSystem::ShowParticleAtInputLocation(UIPID uiParticleId) {
    if (UIParticleCamera* camera = Camera()) camera->PlayOnce(uiParticleId);
    const platform::Vector2 position = platform::Input::touchCount() > 0 ? platform::Input::GetTouch(0).position
                                                                         : platform::Input::mousePosition();
    if (m_rtEffectImage) m_rtEffectImage->transform().SetPosition(platform::Vector3(position, 0.0f));
}

void UIParticleSystem::Place(UIPID id, const platform::Vector2& position, float size) {
    if (UIParticleCamera* camera = Camera()) camera->PlayOnce(id);
    if (!m_rtEffectImage) return;
    m_rtEffectImage->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size);
    m_rtEffectImage->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size);
    m_rtEffectImage->transform().SetPosition(platform::Vector3(position, 0.0f));
}

}  // namespace pimo
