#pragma once
// What every 3D screen (a preview drawn into a picture of a 2D screen)
// offers the 3D screen manager.
namespace pimo {

namespace platform {
class GameObject;
}

class IUIManager;
class IUI3DManager;

class IChangeUI3D {
public:
    virtual ~IChangeUI3D() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Both called once, in this order, when the 3D manager creates the screen.
    virtual void SetUI3DManager(IUI3DManager* ui3DManager) = 0;
    virtual void SetUIManager(IUIManager* uiManager) = 0;

    // The object of a screen component; nullptr for a screen that is not a component.
    static platform::GameObject* ObjectOf(const IChangeUI3D* screen);
};

}  // namespace pimo
