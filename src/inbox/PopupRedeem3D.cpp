/*
 * Renders confetti with a camera of its own into a texture that PopupRedeem lays over the reward
 * popup. Show creates the texture and activates the scene, the redeem event starts the particles
 * and sounds, and Hide gives the texture up. Because the texture lives only between Show and Hide,
 * the scene has to be shown before a listener asks for it.
 */
#include "inbox/PopupRedeem3D.hpp"

#include "core/EffectLooks.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "inbox/RedeemCodeUI.hpp"
#include "platform/app/Application.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IUI3DManager.hpp"

namespace pimo {

using platform::GameObject;

void PopupRedeem3D::BuildTemplate(GameObject& root) {
    PopupRedeem3D& screen = root.AddComponent<PopupRedeem3D>();
    // Far from the world the home camera sees (and from the other 3D views).
    root.transform().SetLocalPosition(platform::Vector3(120.0f, -500.0f, 0.0f));
    GameObject& view = root.AddChild("Camera");
    screen.uiCamera1 = &view.AddComponent<platform::Camera>();
    // A clear picture over the popup: only the confetti shows.
    screen.uiCamera1->SetClearFlags(platform::CameraClearFlags::SolidColor);
    screen.uiCamera1->SetBackgroundColor(platform::Color::Clear);
    // Three bursts of confetti above the popup.
    for (int i = 0; i < 3; ++i) {
        GameObject& burst = root.AddChild("Confetti" + std::to_string(i));
        // The bursts stand side by side at x = -2, 0 and 2.
        burst.transform().SetLocalPosition(platform::Vector3(-2.0f + 2.0f * static_cast<float>(i), 3.0f, 6.0f));
        auto& particles = burst.AddComponent<platform::ParticleSystem>();
        // Nothing plays on activation: each burst waits for OnCodeRedeem and, without looping,
        // ends by itself.
        particles.main().playOnAwake = false;
        particles.main().loop = false;
        particles.main().duration = 1.5f;
        particles.main().maxParticles = 80;
        // The shared look goes on first; the settings below then adjust it for this scene.
        EffectLooks::Give(particles, EffectLook::Confetti);
        // Thrown up over the popup's top edge, to tumble down across it.
        particles.look().startSpeed = platform::MinMaxCurve(3.0f, 6.0f);
        particles.look().coneAngle = 55.0f;
        particles.look().gravity = 5.0f;
        EffectLooks::SetBurst(particles, 60);
        // Seeds 17, 48 and 79 keep the three bursts from being copies of each other.
        particles.SetRandomSeed(static_cast<std::uint32_t>(17 + 31 * i));
        screen.ps.push_back(&particles);
    }
    root.SetActive(false);
}

void PopupRedeem3D::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(uiCamera1);
    for (platform::ParticleSystem*& system : ps) map.RemapInPlace(system);
}

// Subscribes here, so the scene listens from the moment it has its manager; OnDestroy ends the
// subscription.
void PopupRedeem3D::SetUI3DManager(IUI3DManager* ui3DManager) {
    BasicScreenUI3D::SetUI3DManager(ui3DManager);
    m_onRedeem = RedeemCodeUI::onCodeRedeemStart.Subscribe([this] { OnCodeRedeem(); });
}

// The particles need no manager, so they start first. Without a game both sounds are skipped;
// without a gameplay manager only the first one is.
void PopupRedeem3D::OnCodeRedeem() {
    for (platform::ParticleSystem* system : ps)
        if (system) system->Play();
    IMainGameManager* game = m_ui3DManager ? m_ui3DManager->GetMainGameManager() : nullptr;
    if (!game) return;
    if (IGameplayManager* run = game->gameplayManager()) run->PlayGameplaySound("powerup_bike_crash", false);
    game->PlayUISound(Paths::SFX_UI_MISSIONS_STAR);
}

void PopupRedeem3D::Show() {
    // Sized from the screen at each Show. The format has an alpha channel, which the camera's
    // clear background needs to stay see-through.
    m_rt1 = platform::RenderTexture::Create(platform::Screen::width(), platform::Screen::height(), 16,
                                            platform::RenderTextureFormat::ARGB32);
    m_rt1->Create();
    // The camera gets its target before the scene is activated, so it does not draw to the display
    // itself.
    if (uiCamera1) uiCamera1->SetTargetTexture(m_rt1);
    gameObject().SetActive(true);
}

void PopupRedeem3D::Hide() {
    gameObject().SetActive(false);
    if (uiCamera1) uiCamera1->SetTargetTexture(nullptr);
    // Drops only this object's share, after the camera has let go. GetRenderTexture returns null
    // from here until the next Show.
    m_rt1.reset();
    platform::Application::UnloadUnusedAssets();
}

}  // namespace pimo
