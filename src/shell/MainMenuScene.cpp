/*
 * Runs the opening of the house scene through events of its sequence. Awake registers three
 * methods by name; the sequence calls them to play the crash sound, to start fading the 2D
 * interface in, and to hand over to the menu and start the clean-up. m_menuShown links the two
 * routines: FadeIn sets it at full alpha and CleanUp waits for it. Scene objects are held weakly,
 * so each use first checks that the object still exists.
 */
#include "shell/MainMenuScene.hpp"

#include "core/AudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/animation/SequencePlayer.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/GC.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/scene/CloneMap.hpp"
#include "shell/IUIManager.hpp"
#include "shell/UIManager.hpp"

namespace pimo {

void MainMenuScene::SetParts(const Parts& parts) {
    m_houseAnimator = parts.houseAnimator;
    m_opcamera = parts.opcamera;
    m_pimoAnim = parts.pimoAnim;
    m_ghost = parts.ghost;
    m_cleanDoor = parts.cleanDoor;
    m_cleanWall = parts.cleanWall;
    m_xmasVfx = parts.xmasVfx;
    m_animator = parts.animator;
    m_soundManager = parts.soundManager;
}

void MainMenuScene::RemapReferences(const platform::CloneMap& map) {
    m_houseAnimator = map.Remap(m_houseAnimator.get());
    m_opcamera = map.Remap(m_opcamera.get());
    m_pimoAnim = map.Remap(m_pimoAnim.get());
    m_ghost = map.Remap(m_ghost.get());
    m_cleanDoor = map.Remap(m_cleanDoor.get());
    m_cleanWall = map.Remap(m_cleanWall.get());
    m_xmasVfx = map.Remap(m_xmasVfx.get());
    m_animator = map.Remap(m_animator.get());
}

void MainMenuScene::Awake() {
    // The strings are what the sequence's events call, so a renamed method has to keep its string.
    RegisterMethod("PlayCrashingSound", [this] { PlayCrashingSound(); });
    RegisterMethod("FadeInMenu", [this] { FadeInMenu(); });
    RegisterMethod("OpeningAnimationFinished", [this] { OpeningAnimationFinished(); });
}

void MainMenuScene::Start() {
    if (platform::SequencePlayer* player = m_houseAnimator.get()) player->RebuildGraph();
}

void MainMenuScene::PlayOpeningAnimation() {
    if (platform::SequencePlayer* player = m_houseAnimator.get())
        player->Play();
    else
        platform::Log::Warning("The home scene has no opening sequence");
}

void MainMenuScene::PlayCrashingSound() {
    if (m_soundManager) m_soundManager->PlayGameplaySoundSingle(kCrashSound, false);
}

void MainMenuScene::FadeInMenu() { StartRoutine(FadeIn()); }

platform::Routine MainMenuScene::FadeIn() {
    float a = 0.0f;
    IMainGameManager* game = IMainGameManager::Instance();
    IUIManager* ui = game ? game->uiManager() : nullptr;
    m_menuShown = false;
    if (!ui) co_return;
    ui->SetUIAplha(0.0f);
    // Each step closes a share of the gap to 1: at 60 frames a second a goes 0, 0.05, 0.0975. The
    // steps shrink, so the loop stops at 0.95 and full alpha is set after it. It also ends early
    // when the shared UIAlpha is already 1.
    while (a < 0.95f && UIManager::UIAlpha < 1.0f) {
        a = platform::Mathf::Lerp(a, 1.0f, platform::Time::deltaTime() * 3.0f);
        ui->SetUIAplha(a);
        co_await platform::NextFrame();
    }
    ui->SetUIAplha(1.0f);
    m_menuShown = true;
    if (game->snowOn())
        if (platform::GameObject* snow = m_xmasVfx.get()) snow->SetActive(true);
}

void MainMenuScene::OpeningAnimationFinished() {
    if (!m_onFinish) return;
    // The menu takes over while the opening's objects are still active; they are switched off
    // afterwards.
    m_onFinish();
    if (platform::GameObject* object = m_pimoAnim.get()) object->SetActive(false);
    if (platform::GameObject* object = m_opcamera.get()) object->SetActive(false);
    if (platform::GameObject* object = m_ghost.get()) object->SetActive(false);
    StartRoutine(CleanUp());
}

platform::Routine MainMenuScene::CleanUp() {
    if (platform::GameObject* door = m_cleanDoor.get()) platform::Destroy(*door);
    if (platform::GameObject* wall = m_cleanWall.get()) platform::Destroy(*wall);
    if (platform::Component* animator = m_animator.get()) platform::Destroy(*animator);
    // Gives the destroyed objects until the end of the frame to go, so their assets can count as
    // unused.
    co_await platform::WaitForEndOfFrame();
    platform::Application::UnloadUnusedAssets();
    // The collection may pause the game, so it waits until the fade is over.
    co_await platform::WaitUntil([this] { return m_menuShown; });
    platform::GC::Collect();
}

}  // namespace pimo
