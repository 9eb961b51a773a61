#pragma once
// The run camera as the run controller and the result screen reach it: its
// opening pose, the field of view and the object it sits on. Neutral defaults.
namespace pimo::platform {
class GameObject;
}

namespace pimo {

class IGameCamera {
public:
    virtual ~IGameCamera() = default;
    // The camera's object (switched off while the result screen's 3D view shows).
    virtual platform::GameObject* cameraObject() const = 0;
    // The pose of the home scene's opening.
    virtual void ResetToOpeningSceneState() {}
    // Field of view straight back to 70.
    virtual void ResetFOV() {}
};

}  // namespace pimo
