#pragma once
// The 2D screen manager, on the root of "Prefab/UI/GameUI" (the overlay
// canvas with its canvas group). It creates every screen once, as a child of
// its root, and addresses it by screen path from then on. Binding creates
// the start-up screens; InitializeAllUI creates the rest and brings the
// overlays and the connection screens to the front.
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTable.hpp"
#include "shell/UI3D.hpp"

namespace pimo {

namespace platform {
class CanvasGroup;
}

class UIManager final : public platform::Component, public IUIManager {
public:
    PIMO_COMPONENT(UIManager)

    UIManager() = default;
    // A copy starts unbound and empty.
    UIManager(const UIManager& other) : Component(other) {}

    // The alpha last set through SetUIAplha; kept across a scene reload.
    static inline float UIAlpha = 0.0f;
    // Nothing raises or subscribes to these two.
    static inline platform::Event<UI3D> show3DUI;
    static inline std::vector<std::string> UIStack;

    void SetMainGameManager(IMainGameManager& gm) override;
    platform::Routine InitializeAllUI() override;
    void HideAllUI() override {}
    using IUIManager::ShowUI;
    void ShowUI(std::string_view name) override;
    void HideUI(std::string_view name) override;
    // Hides the given screen.
    void HideUI(IChangeUI* screen);
    void DestroyUI(std::string_view name) override;
    void SetUIAplha(float alpha) override;
    IMainGameManager* GetMainGameManager() override { return m_mainGameManager; }
    const GameLanguage& GetLanguage() override;
    void ShowPopupNoInternetServer() override;
    void ShowPopupQuit() override;
    void ShowPopupNeedMoreDiamond() override;
    void ShowPopUpNeedMoreCoin() override;
    void ShowPopupConfirmBuying() override;
    void ShowPopupNeedMoreGachaCoin() override;
    void ShowPopupAdsNotAvailable() override;
    platform::Transform& GetTransform() override { return transform(); }
    IChangeUI* FindUI(std::string_view name) override { return m_showUI.Find(name); }

    // Creates the result screen and hands it the run controller.
    void InitializeGameOver();
    // Creates the old loading screen "[LEGACY]/Loading"; nothing calls it.
    void InitializeLoading();

    // How many screens are registered.
    std::size_t screenCount() const { return m_showUI.size(); }
    platform::CanvasGroup* canvasGroup() const { return m_canvasGroup; }

protected:
    // Step C: copies "Prefab/UI/" + path as the last child of the root,
    // deactivates it, binds and registers its screen component. A missing
    // template, a template without a screen component (left in the scene,
    // active and unregistered) or a path already taken give nullptr or the
    // screen already there, with a log line.
    IChangeUI* CreateUI(std::string_view path) override;

private:
    // Moves a created screen to the end of the root's children (drawn on top).
    void BringToFront(std::string_view path);
    // Shows a created screen by activating its object.
    void Activate(IChangeUI* screen);
    // The delayed clean-up after DestroyUI.
    platform::Routine FreeMemoryLater();

    ScreenTable<IChangeUI> m_showUI;
    IMainGameManager* m_mainGameManager = nullptr;
    platform::CanvasGroup* m_canvasGroup = nullptr;  // on the root, taken when bound
};

}  // namespace pimo
