#include "economy/ShopUI3D.hpp"

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/app/Application.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

namespace {

platform::RuntimeAnimatorControllerPtr TaviAnimations() {
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("Tavi");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "Idle";
        // The shopkeeper's whole figure moves: a happy hop on a sale, a sad droop on a failure.
        base.AddState("Idle", 2.0f, true).Animate("Animation/Figure/Idle");
        base.AddState("OnBuySuccess", 1.2f, false).Animate("Animation/Figure/Happy").AddTransition("Idle").AtExitTime();
        base.AddState("OnBuyFailed", 1.2f, false).Animate("Animation/Figure/Sad").AddTransition("Idle").AtExitTime();
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

}  // namespace

void ShopUI3D::BuildTemplate(platform::GameObject& root) {
    ShopUI3D& scene = root.AddComponent<ShopUI3D>();
    platform::GameObject& view = root.AddChild("Camera");
    view.transform().SetLocalPosition(platform::Vector3(0.0f, 1.5f, -4.0f));
    scene.uiCamera = &view.AddComponent<platform::Camera>();
    platform::GameObject& tavi = root.AddChild("Tavi");
    scene.taviAnim = &tavi.AddComponent<platform::Animator>(TaviAnimations());
    root.SetActive(false);
}

void ShopUI3D::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(uiCamera);
    map.RemapInPlace(taviAnim);
}

void ShopUI3D::Awake() {
    // The shop message popup, in a lower folder, asks for the failed look by name.
    RegisterMethod("PlayTaviBuyFailedAnimation", [this] { PlayTaviBuyFailedAnimation(); });
}

void ShopUI3D::Init3D() {
    m_rt = platform::RenderTexture::Create(1024, 1024, 16, platform::RenderTextureFormat::ARGB32);
    if (uiCamera) uiCamera->SetTargetTexture(m_rt);
}

void ShopUI3D::SetRunCameraActive(bool active) {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (IGameplayManager* run = game ? game->gameplayManager() : nullptr) run->SetRunCameraActive(active);
}

void ShopUI3D::Show() {
    Init3D();
    gameObject().SetActive(true);
    SetRunCameraActive(false);
}

void ShopUI3D::Hide() {
    SetRunCameraActive(true);
    gameObject().SetActive(false);
    if (uiCamera) uiCamera->SetTargetTexture(nullptr);
    m_rt.reset();
    platform::Application::UnloadUnusedAssets();
}

void ShopUI3D::PlayOnce(const char* state) {
    if (!taviAnim) return;
    if (taviAnim->GetCurrentAnimatorStateInfo(0).IsName(state)) return;
    taviAnim->Play(state);
}

void ShopUI3D::PlayTaviBuySuccessAnimation() { PlayOnce("OnBuySuccess"); }
void ShopUI3D::PlayTaviBuyFailedAnimation() { PlayOnce("OnBuyFailed"); }

}  // namespace pimo
