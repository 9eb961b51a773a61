/*
 * Draws the posed hero into an off-screen picture while the result screen is up. Show creates the
 * texture, gives it to the camera, dresses the hero, then turns this view on and the run's follow
 * camera off. Hide undoes those steps in reverse and drops the texture, so GetRenderTexture gives
 * null outside that span.
 */
#include "run/GameOverUI3D.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "hero/GameCamera.hpp"
#include "hero/HeroFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/app/Application.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

void GameOverUI3D::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(uiCamera);
    map.RemapInPlace(pimoAnim);
    map.RemapInPlace(pimoHead);
    map.RemapInPlace(pimoBody);
}

// Walks from the UI manager to the run, the hero and its camera; a null at any link gives null,
// and Show then leaves the cameras as they are.
platform::GameObject* GameOverUI3D::FollowCamera() const {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    GameCamera* camera = hero ? hero->gameCamera() : nullptr;
    return camera ? &camera->gameObject() : nullptr;
}

void GameOverUI3D::Init3D() {
    m_rt = platform::RenderTexture::Create(kPictureSize, kPictureSize, 16, platform::RenderTextureFormat::ARGB32);
    m_rt->Create();
    if (uiCamera) uiCamera->SetTargetTexture(m_rt);
    SetCostumeSelected();
}

void GameOverUI3D::SetCostumeSelected() {
    m_costume = platform::Preferences::Instance().GetInt("CostumeSelected", 5001);
    if (pimoAnim)
        if (platform::Transform* figure = pimoAnim->transform().Find("Figure"))
            HeroFigure::Wear(HeroFigure::Find(figure->gameObject()), m_costume);
}

void GameOverUI3D::Show() {
    Init3D();
    gameObject().SetActive(true);
    if (platform::GameObject* follow = FollowCamera()) {
        m_followCamera = follow;
        follow->SetActive(false);
    }
}

void GameOverUI3D::Hide() {
    if (m_followCamera) m_followCamera->SetActive(true);
    gameObject().SetActive(false);
    // The camera lets go of the texture before it is released, so it never keeps a target that is
    // gone.
    if (uiCamera) uiCamera->SetTargetTexture(nullptr);
    if (m_rt) m_rt->Release();
    m_rt.reset();
    platform::Application::UnloadUnusedAssets();
}

void GameOverUI3D::PlayPimoAnimation(GameOverState state) {
    static constexpr const char* kStates[] = {GAME_OVER, GIVE_UP, HIGH_SCORE, DOUBLE_COIN};
    const int index = static_cast<int>(state);
    // The state's number is the position in kStates, so both must keep the same order; a number
    // outside 0 to 3 plays nothing.
    if (index < 0 || index > 3 || !pimoAnim) return;
    pimoAnim->Play(kStates[index]);
}

}  // namespace pimo
