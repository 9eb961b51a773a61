#pragma once
// The run camera. The hero controller calls its follow step every physics
// step with the hero's lane offset, the tracked ground height and a forward
// offset; the camera eases its local position toward a point behind and
// above that, at a fixed pitch. Everything is local to the camera's parent
// (the controller's node).
#include "core/GameplaySetting.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class Camera;
class CloneMap;
class Routine;
}  // namespace pimo::platform

namespace pimo {

class CameraParticle;
class IMainCharacter;

class GameCamera final : public platform::Component {
public:
    PIMO_COMPONENT(GameCamera)

    static constexpr float kRestFieldOfView = 70.0f;

    void RemapReferences(const platform::CloneMap& map) override;

    // --- binding ---
    void SetMainCharacter(IMainCharacter* mainChara) { this->mainChara = mainChara; }
    // Borrowed and read live; the defaults of a new asset until set.
    void SetGameplaySetting(const GameplaySetting& gs) { setting = &gs; }

    // --- placement ---
    // One follow step toward (charX, height + ramp, depth + z) + TargetPositionOffset.
    void UpdateCamera(float charX, float ramp, float z);
    // The follow target at once.
    void InstantUpdateCamera(float charX, float ramp);
    void ResetToOpeningSceneState();

    // --- effects ---
    // Five 0.1 s phases of drift, down-left then up-right; each call runs its own.
    void ShakeCamera();
    // Eases the field of view from where it stands between the two values, over about a second.
    void SetFOV(float startFov, float newFov);
    // 70 at once; a running change ends without touching it.
    void ResetFOV();
    // Orbits about the hero by deathRotateSpeed degrees a frame until half a turn is done.
    platform::Routine RotateToFront();

    platform::Vector3 openingScenePosition{0.0f};  // local position of the opening scene (setting)
    platform::Vector3 openingSceneRotation{0.0f};  // local Euler angles of the opening scene (setting)
    platform::Vector3 TargetPositionOffset{0.0f};  // added to every follow target
    CameraParticle* cameraParticle = nullptr;      // the camera's particle effects (setting)
    platform::Camera* gameCamera = nullptr;        // whose field of view changes (setting)
    bool resetFOV = false;                         // stops a running change
    float deathRotateSpeed = 1.0f;                 // degrees per frame of the orbit

    const GameplaySetting* setting = nullptr;  // borrowed
    IMainCharacter* mainChara = nullptr;       // borrowed; only the orbit reads it

private:
    const GameplaySetting& Setting() const;
    platform::Routine Shake();
    platform::Routine ChangeFov(float startFov, float newFov);

    platform::RoutineHandle m_fovRoutine;
};

}  // namespace pimo
