#pragma once
// One effect of the run camera: a particle system and an object, either may be absent.
#include "hero/CameraParticleID.hpp"

namespace pimo::platform {
class GameObject;
class ParticleSystem;
}  // namespace pimo::platform

namespace pimo {

struct CameraParticleModel {
    CameraParticleID particleId = CameraParticleID::None;
    platform::ParticleSystem* ps = nullptr;  // borrowed, may be absent
    platform::GameObject* go = nullptr;      // borrowed, may be absent

    int ID() const { return static_cast<int>(particleId); }
    // The object on, then the system played.
    void AcivateObject();
    // The object off, then the system stopped.
    void DisableObject();
};

}  // namespace pimo
