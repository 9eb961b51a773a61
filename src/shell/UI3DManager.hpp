#pragma once
// The 3D screen manager, on the root of "Prefab/UI/GameUI3D": creates the
// 3D previews once, as children of its root, and addresses them by screen
// path. Binding only stores the game manager; InitializeAllUI creates them.
#include <string_view>

#include "platform/scene/Component.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/ScreenTable.hpp"

namespace pimo {

class UI3DManager final : public platform::Component, public IUI3DManager {
public:
    PIMO_COMPONENT(UI3DManager)

    UI3DManager() = default;
    // A copy starts unbound and empty.
    UI3DManager(const UI3DManager& other) : Component(other) {}

    void SetMainGameManager(IMainGameManager& gm) override { m_mainGameManager = &gm; }
    using IUI3DManager::ShowUI;
    void ShowUI(std::string_view name) override;
    void HideUI(std::string_view name) override;
    void HideUI(IChangeUI3D* screen);
    platform::Routine InitializeAllUI() override;
    IMainGameManager* GetMainGameManager() override { return m_mainGameManager; }
    const GameLanguage& GetLanguage() override;
    IChangeUI3D* FindUI(std::string_view name) override { return m_showUI.Find(name); }

    std::size_t screenCount() const { return m_showUI.size(); }

private:
    // The 3D form of the 2D manager's creation step: binds the 3D manager
    // first, then the game manager's 2D manager.
    IChangeUI3D* CreateUI(std::string_view path);

    ScreenTable<IChangeUI3D> m_showUI;
    IMainGameManager* m_mainGameManager = nullptr;
};

}  // namespace pimo
