#pragma once
// Speed lines: a mesh that turns about its own z axis every few frames and
// drifts forward, jumping back to where it started every few steps. It
// freezes while the game is paused.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class MeshRenderer;
}

namespace pimo {

class EffectSpeed final : public platform::Component {
public:
    PIMO_COMPONENT(EffectSpeed)

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;
    // Toggles the mesh on or off.
    void Blinking();

    platform::MeshRenderer* meshRenderer = nullptr;  // setting
    float rotationSpeed = 4.0f;                      // degrees per rotation step about local z
    float moveSpeed = 0.1f;                          // world units per movement step along forward
    int skipFrame = 1;                               // frames skipped between rotation steps
    int resetPosition = 0;                           // movement steps before the jump back (setting)
    int _skipFrame = 0;                              // frames still to skip
    int _resetPosition = 0;                          // movement steps since the last jump back
    platform::Vector3 initialPosition{0.0f};         // local; taken at creation when left at zero (setting)
    bool rotate = false;                             // setting
    bool moving = false;                             // setting
};

}  // namespace pimo
