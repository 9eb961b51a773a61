#pragma once
// The friendship screen's 3D view ("Friendship/FriendshipUI_3D"): six character
// models, one per screen entry, seen by the view's own camera into a picture
// the friendship screen shows; the tap and crafted animations; the level-up
// effect.
#include <memory>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Camera;
class GameObject;
class RenderTexture;
}  // namespace platform

class FriendshipPowerUpEffect;
class IFriendshipManager;
class IMainGameManager;

class FriendshipUI3D final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(FriendshipUI3D)
    // The size of the picture the camera films, as the screen shows it.
    static constexpr int kPictureWidth = 560;
    static constexpr int kPictureHeight = 480;

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;

    const std::shared_ptr<platform::RenderTexture>& GetRenderTexture() const { return m_rt; }
    // Shows model `index` alone.
    void ChangeCharacter(int index);
    // Returns model `index` to its "Default" state.
    void PlayCharacterDefaultAnimation(int index);
    // The tap animation: a state drawn from those the friendship `level` opens, only from "Idle".
    void PlayCharacterAnimation(int index, int friendshipLevel);
    void PlayUpgradeParticle();
    // The chosen entry's own celebration, only from "Idle".
    void PlayCraftedAnimation();

    // The state a tap at `level` draws, from n in 1..level and, for n = 1, a letter.
    static std::string TapState(int index, int n, int letter);
    static std::string_view CraftedState(int index);

    const std::vector<platform::GameObject*>& models() const { return friendshipCharacterModelList; }
    platform::Animator* ModelAnimator(int index) const;
    FriendshipPowerUpEffect* effect() const { return friendshipUpgradeParticle; }

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildModelList();

    IUIManager* m_uiManager = nullptr;                      // borrowed
    IMainGameManager* m_mainGameManager = nullptr;          // borrowed
    IFriendshipManager* m_friendshipManager = nullptr;      // borrowed
    platform::Camera* uiCamera = nullptr;
    std::shared_ptr<platform::RenderTexture> m_rt;
    std::vector<platform::GameObject*> friendshipCharacterModelList;
    FriendshipPowerUpEffect* friendshipUpgradeParticle = nullptr;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
