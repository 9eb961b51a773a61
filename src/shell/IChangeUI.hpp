#pragma once
// What every 2D screen offers its screen manager: show, hide, and the
// binding to the manager that created it.
namespace pimo {

namespace platform {
class GameObject;
}

class IUIManager;

class IChangeUI {
public:
    virtual ~IChangeUI() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Called once, when the manager creates the screen.
    virtual void SetUIManager(IUIManager* uiManager) = 0;

    // The object of a screen component; nullptr for a screen that is not a component.
    static platform::GameObject* ObjectOf(const IChangeUI* screen);
};

}  // namespace pimo
