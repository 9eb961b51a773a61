#pragma once
// The older upgrade screen ("[LEGACY]/UpgradeUI"): one row per power-up of the
// power-up table. The screen manager creates no screen under its path, so
// nothing opens it; the current game raises levels on the friendship screen.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Transform;
}  // namespace platform

class UpgradeItemUI;

class UpgradeUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(UpgradeUI)

    static void BuildTemplate(platform::GameObject& root);

    // Keeps the manager and fills the list.
    void SetUIManager(IUIManager* uiManager) override;
    void ReturnToMenu();

    platform::Button* backButton = nullptr;
    platform::Transform* listContainer = nullptr;

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool m_bound = false;
};

}  // namespace pimo
