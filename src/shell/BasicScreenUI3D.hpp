#pragma once
// A 3D screen that shows by activating its object and hides by deactivating
// it, and keeps both screen managers. Base of the simple 3D screens.
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/IChangeUI3D.hpp"

namespace pimo {

class BasicScreenUI3D : public platform::Component, public IChangeUI3D {
public:
    void Hide() override { gameObject().SetActive(false); }
    void Show() override { gameObject().SetActive(true); }
    void SetUI3DManager(IUI3DManager* ui3DManager) override { m_ui3DManager = ui3DManager; }
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }
    IUI3DManager* ui3DManager() const { return m_ui3DManager; }
    IUIManager* uiManager() const { return m_uiManager; }

protected:
    IUI3DManager* m_ui3DManager = nullptr;  // the manager that created the screen
    IUIManager* m_uiManager = nullptr;      // the game manager's 2D manager
};

}  // namespace pimo
