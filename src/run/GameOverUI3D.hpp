#pragma once
// The result screen's 3D view ("Gameplay/GameOverUI_3D"): a camera draws the
// hero playing a result animation into a 1024 x 1024 picture that the 2D
// result screen shows. While it shows, the run's follow camera is off.
#include <memory>

#include "core/IGameOver.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Camera;
class RenderTexture;
class SkinnedMeshRenderer;
}  // namespace platform

class IUIManager;

class GameOverUI3D final : public platform::Component, public IChangeUI, public IGameOver3D {
public:
    PIMO_COMPONENT(GameOverUI3D)

    static constexpr const char* GAME_OVER = "ResultScreenGameOver";
    static constexpr const char* GIVE_UP = "ResultScreenGiveUp";
    static constexpr const char* HIGH_SCORE = "ResultScreenHighscore";
    static constexpr const char* DOUBLE_COIN = "ResultScreenDoubleCoin";
    static constexpr int kPictureSize = 1024;

    platform::Camera* uiCamera = nullptr;
    platform::Animator* pimoAnim = nullptr;
    platform::SkinnedMeshRenderer* pimoHead = nullptr;
    platform::SkinnedMeshRenderer* pimoBody = nullptr;

    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }

    void Init3D();
    // Dresses the hero in the costume in use ("CostumeSelected", 5001 by default).
    void SetCostumeSelected();
    void PlayPimoAnimation(GameOverState state) override;
    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return m_rt; }
    int costumeShown() const { return m_costume; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::GameObject* FollowCamera() const;

    IUIManager* m_uiManager = nullptr;
    platform::GameObject* m_followCamera = nullptr;  // switched off while the view shows
    std::shared_ptr<platform::RenderTexture> m_rt;  // only while shown
    int m_costume = 0;
};

}  // namespace pimo
