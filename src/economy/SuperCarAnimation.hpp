#pragma once
// On a super car ride object: dresses the riding hero in the costume in use,
// shows the festive effect during snow events, drives the car along its path
// while the ride plays and tells the run controller when the ride has ended
// (the ride animation calls OnAnimationFinished at its end).
#include <memory>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class AudioClip;
class Renderer;
class Transform;
}  // namespace platform

class SuperCarAnimation final : public platform::Component {
public:
    PIMO_COMPONENT(SuperCarAnimation)

    static constexpr float kRideSeconds = 4.0f;

    // Reads "CostumeSelected" (5001 when absent) and gives its material to
    // the rider's head and body; then the festive effect while it snows.
    void SetCostumeSelected();
    void OnAnimationFinished() { isFinished = true; }
    bool IsFinished() const { return isFinished; }
    float GetAnimationDelay() const { return kRideSeconds; }

    bool isFinished = false;
    std::shared_ptr<const platform::AudioClip> engineSound;  // played once as the ride starts
    platform::Renderer* pimoHead = nullptr;
    platform::Renderer* pimoBody = nullptr;
    platform::GameObject* Xmas_VFX = nullptr;
    platform::Transform* car = nullptr;  // moves from the path's start to its finish

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    float m_elapsed = 0.0f;  // seconds of the ride
};

}  // namespace pimo
