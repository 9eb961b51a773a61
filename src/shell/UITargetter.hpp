#pragma once
// A button part that opens a screen at a given entry: the friendship screen
// on a friend's page.
#include <string>

#include "platform/scene/Component.hpp"
#include "platform/ui/UiEvent.hpp"

namespace pimo {

namespace platform {
class Button;
}

class IUIManager;

class UITargetter final : public platform::Component {
public:
    PIMO_COMPONENT(UITargetter)

    // Editor reset: the first button among its children.
    void Reset();
    // Takes the 2D screen manager of the object tagged "MainGameManager" and
    // wires ShowTarget to the button.
    void Awake() override;
    // Opens the friendship screen at `uiPath` on the entry `indexInPage`;
    // nothing when it is no ITargettableUI.
    void ShowTarget();
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // --- template data ---
    void SetTarget(std::string uiPath, int indexInPage) {
        _uiPath = std::move(uiPath);
        _indexInPage = indexInPage;
    }
    void SetButton(platform::Button* button) { _button = button; }
    platform::Button* button() const { return _button; }
    const std::string& uiPath() const { return _uiPath; }
    int indexInPage() const { return _indexInPage; }
    IUIManager* uiManager() const { return _uiManager; }

private:
    IUIManager* _uiManager = nullptr;
    std::string _uiPath;
    int _indexInPage = 0;
    platform::Button* _button = nullptr;  // in this object's tree
};

}  // namespace pimo
