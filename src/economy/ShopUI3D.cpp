/*
 * Builds the shopkeeper from primitive shapes, films him into an off-screen picture and plays his
 * reactions to a sale. BuildTemplate assembles an inactive object tree; RemapReferences then
 * points a clone at its own camera and animator. Show creates the picture before activating the
 * tree and Hide undoes both, so GetRenderTexture has a new picture after each Show and none after
 * Hide. The two play methods reach the controller's states by name.
 */
#include "economy/ShopUI3D.hpp"

#include "core/FigurePieces.hpp"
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

// The function-local static is built on the first call, and later calls return the same
// controller. It is therefore shared by all figures that use it, and a change made to it through
// one would show in the others.
platform::RuntimeAnimatorControllerPtr TaviAnimations() {
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("Tavi");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "Idle";
        // The shopkeeper's whole figure moves: a happy hop on a sale, a sad droop on a failure.
        base.AddState("Idle", 2.0f, true).Animate("Animation/Figure/Idle");
        // At exit time the transition leads back to Idle, so callers start a reaction and never
        // have to end it. The state names here and below are the strings given to PlayOnce; rename
        // them together.
        base.AddState("OnBuySuccess", 1.2f, false).Animate("Animation/Figure/Happy").AddTransition("Idle").AtExitTime();
        base.AddState("OnBuyFailed", 1.2f, false).Animate("Animation/Figure/Sad").AddTransition("Idle").AtExitTime();
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

using platform::PrimitiveShape;
using platform::Vector3;

// Several colours serve more than one piece: kTaviBelly also paints the snout, kPupil the nose,
// kApronTrim the pocket and the cap's button, and kGold both the held coin and the pile.
constexpr platform::Color kTaviFur = platform::Color::FromBytes(132, 196, 120);
constexpr platform::Color kTaviBelly = platform::Color::FromBytes(226, 242, 200);
constexpr platform::Color kApron = platform::Color::FromBytes(236, 96, 84);
constexpr platform::Color kApronTrim = platform::Color::FromBytes(255, 246, 232);
constexpr platform::Color kCap = platform::Color::FromBytes(72, 112, 208);
constexpr platform::Color kCounter = platform::Color::FromBytes(176, 118, 70);
constexpr platform::Color kCounterTop = platform::Color::FromBytes(226, 176, 116);
constexpr platform::Color kEyeWhite = platform::Color::FromBytes(255, 255, 255);
constexpr platform::Color kPupil = platform::Color::FromBytes(34, 40, 60);
constexpr platform::Color kGold = platform::Color::FromBytes(255, 200, 50);

// The shopkeeper Tavi behind his counter, facing the camera (-z): a round green
// shopkeeper in a red apron and a blue cap. The parts are named for animation:
// "Figure" with "Body", "Belly", "Apron", "Head" (ears, eyes, "Snout", "Cap"),
// "LeftArm", "RightArm" (the right one waves, holding a "Coin"), and the
// "Counter" in front of him.
void BuildTavi(platform::GameObject& tavi) {
    using P = FigurePieces;
    platform::GameObject& figure = tavi.AddChild("Figure");
    // The pieces below are placed with the face towards +z, and this half turn points them at the
    // camera on the -z side. It also swaps the sides: a piece at x = 0.62 here ends up at x =
    // -0.62 under the root.
    figure.transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    P::Add(figure, "Body", PrimitiveShape::Capsule, {0.9f, 1.0f, 0.8f}, {0.0f, 1.0f, 0.0f}, kTaviFur);
    P::Add(figure, "Belly", PrimitiveShape::Sphere, {0.6f, 0.6f, 0.3f}, {0.0f, 0.98f, 0.28f}, kTaviBelly);
    platform::GameObject& apron =
        P::Add(figure, "Apron", PrimitiveShape::Box, {0.74f, 0.66f, 0.06f}, {0.0f, 0.86f, 0.42f}, kApron);
    P::Add(apron, "Pocket", PrimitiveShape::Box, {0.34f, 0.16f, 0.02f}, {0.0f, -0.12f, 0.04f}, kApronTrim);
    P::Add(figure, "ApronStrap", PrimitiveShape::Cylinder, {0.92f, 0.08f, 0.82f}, {0.0f, 1.2f, 0.0f}, kApron);
    P::Add(figure, "LeftArm", PrimitiveShape::Capsule, {0.24f, 0.64f, 0.24f}, {-0.56f, 1.04f, 0.0f}, kTaviFur,
           {0.0f, 0.0f, -24.0f});
    platform::GameObject& right = P::Add(figure, "RightArm", PrimitiveShape::Capsule, {0.24f, 0.64f, 0.24f},
                                         {0.62f, 1.42f, 0.06f}, kTaviFur, {0.0f, 0.0f, 150.0f});
    // A child of the arm, so its offset is measured from the arm and it follows when the arm is
    // animated.
    P::Add(right, "Coin", PrimitiveShape::Cylinder, {0.3f, 0.05f, 0.3f}, {0.0f, 0.38f, 0.0f}, kGold,
           {90.0f, 0.0f, 0.0f});
    platform::GameObject& head =
        P::Add(figure, "Head", PrimitiveShape::Sphere, {0.86f, 0.78f, 0.78f}, {0.0f, 1.72f, 0.0f}, kTaviFur);
    P::Add(head, "LeftEar", PrimitiveShape::Sphere, {0.2f, 0.34f, 0.12f}, {-0.3f, 0.36f, 0.0f}, kTaviFur,
           {0.0f, 0.0f, 20.0f});
    P::Add(head, "RightEar", PrimitiveShape::Sphere, {0.2f, 0.34f, 0.12f}, {0.3f, 0.36f, 0.0f}, kTaviFur,
           {0.0f, 0.0f, -20.0f});
    P::Add(head, "Snout", PrimitiveShape::Sphere, {0.4f, 0.26f, 0.2f}, {0.0f, -0.12f, 0.33f}, kTaviBelly);
    P::Add(head, "Nose", PrimitiveShape::Sphere, {0.12f, 0.08f, 0.08f}, {0.0f, -0.06f, 0.43f}, kPupil);
    // One pass per eye, mirrored by the sign: -1 gives "LeftEye" at x = -0.16, +1 gives "RightEye"
    // at x = 0.16. Each pupil hangs under its own eye.
    for (const float side : {-1.0f, 1.0f}) {
        platform::GameObject& eye = P::Add(head, side < 0.0f ? "LeftEye" : "RightEye", PrimitiveShape::Sphere,
                                           {0.16f, 0.2f, 0.08f}, {0.16f * side, 0.1f, 0.34f}, kEyeWhite);
        P::Add(eye, "Pupil", PrimitiveShape::Sphere, {0.09f, 0.12f, 0.05f}, {0.0f, -0.01f, 0.03f}, kPupil);
    }
    platform::GameObject& cap =
        P::Add(head, "Cap", PrimitiveShape::Sphere, {0.8f, 0.34f, 0.76f}, {0.0f, 0.28f, -0.02f}, kCap);
    P::Add(cap, "Peak", PrimitiveShape::Cylinder, {0.5f, 0.04f, 0.34f}, {0.0f, -0.06f, 0.38f}, kCap);
    P::Add(cap, "Button", PrimitiveShape::Sphere, {0.1f, 0.1f, 0.1f}, {0.0f, 0.17f, 0.0f}, kApronTrim);
    // The counter stands between him and the camera.
    platform::GameObject& counter =
        P::Add(figure, "Counter", PrimitiveShape::Box, {1.5f, 0.7f, 0.6f}, {0.0f, 0.35f, 0.8f}, kCounter);
    P::Add(counter, "CounterTop", PrimitiveShape::Box, {1.62f, 0.1f, 0.72f}, {0.0f, 0.39f, 0.0f}, kCounterTop);
    P::Add(counter, "CoinPile", PrimitiveShape::Cylinder, {0.3f, 0.14f, 0.3f}, {-0.48f, 0.5f, 0.0f}, kGold);
}

}  // namespace

void ShopUI3D::BuildTemplate(platform::GameObject& root) {
    ShopUI3D& scene = root.AddComponent<ShopUI3D>();
    // Far from the world the home camera sees (and from the other 3D views).
    root.transform().SetLocalPosition(platform::Vector3(-120.0f, -500.0f, 0.0f));
    platform::GameObject& view = root.AddChild("Camera");
    // Relative to the root, as Tavi is, so moving the whole scene elsewhere leaves the framing
    // unchanged.
    view.transform().SetLocalPosition(platform::Vector3(0.0f, 1.15f, -8.5f));
    scene.uiCamera = &view.AddComponent<platform::Camera>();
    // A clear background: Tavi stands on the shelf's own.
    scene.uiCamera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    scene.uiCamera->SetBackgroundColor(platform::Color::Clear);
    // The narrow angle from 8.5 units away keeps the perspective flat. Angle and distance set the
    // framing together, so adjust one with the other.
    scene.uiCamera->SetFieldOfView(24.0f);
    platform::GameObject& tavi = root.AddChild("Tavi");
    // The animator sits on "Tavi", the parent of "Figure", so the pieces it moves are all beneath
    // it.
    scene.taviAnim = &tavi.AddComponent<platform::Animator>(TaviAnimations());
    BuildTavi(tavi);
    // Left inactive so that the camera films nothing until Show has given it a picture.
    root.SetActive(false);
}

// BuildTemplate stored pointers to the template's own components. Without this step a clone would
// film and animate the template instead of itself.
void ShopUI3D::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(uiCamera);
    map.RemapInPlace(taviAnim);
}

void ShopUI3D::Awake() {
    // The shop message popup, in a lower folder, asks for the failed look by name.
    RegisterMethod("PlayTaviBuyFailedAnimation", [this] { PlayTaviBuyFailedAnimation(); });
}

// Each call replaces m_rt with a new picture, so whoever displays it must fetch it again after
// every Show; a pointer kept from before still refers to the old one.
void ShopUI3D::Init3D() {
    m_rt = platform::RenderTexture::Create(kPictureWidth, kPictureHeight, 16,
                                           platform::RenderTextureFormat::ARGB32);
    m_rt->Create();
    if (uiCamera) uiCamera->SetTargetTexture(m_rt);
}

// Does nothing when the UI manager, the main manager or the gameplay manager is absent, so the
// shop can also open with no run behind it.
void ShopUI3D::SetRunCameraActive(bool active) {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (IGameplayManager* run = game ? game->gameplayManager() : nullptr) run->SetRunCameraActive(active);
}

// The picture comes first, so the camera already has its target when the object becomes active.
void ShopUI3D::Show() {
    Init3D();
    gameObject().SetActive(true);
    SetRunCameraActive(false);
}

// The camera lets go of the picture before m_rt drops its share, and the unload comes last so that
// it can find what this scene no longer uses. Another holder of the shared pointer still keeps the
// picture alive.
void ShopUI3D::Hide() {
    SetRunCameraActive(true);
    gameObject().SetActive(false);
    if (uiCamera) uiCamera->SetTargetTexture(nullptr);
    m_rt.reset();
    platform::Application::UnloadUnusedAssets();
}

// A request for the state already playing is ignored, so quick repeated taps don't restart it. A
// different state cuts in at once: a failure during the happy hop switches straight to
// "OnBuyFailed".
void ShopUI3D::PlayOnce(const char* state) {
    if (!taviAnim) return;
    if (taviAnim->GetCurrentAnimatorStateInfo(0).IsName(state)) return;
    taviAnim->Play(state);
}

void ShopUI3D::PlayTaviBuySuccessAnimation() { PlayOnce("OnBuySuccess"); }
void ShopUI3D::PlayTaviBuyFailedAnimation() { PlayOnce("OnBuyFailed"); }

}  // namespace pimo
