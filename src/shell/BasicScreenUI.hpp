#pragma once
// A 2D screen that shows by activating its object and hides by deactivating
// it, and keeps the manager that created it. Base of the simple screens.
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

class BasicScreenUI : public platform::Component, public IChangeUI {
public:
    void Hide() override { gameObject().SetActive(false); }
    void Show() override { gameObject().SetActive(true); }
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }
    IUIManager* uiManager() const { return m_uiManager; }

protected:
    IUIManager* m_uiManager = nullptr;  // the manager that created the screen
};

}  // namespace pimo
