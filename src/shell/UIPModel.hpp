#pragma once
// One screen particle effect of the particle camera.
#include "shell/UIPID.hpp"

namespace pimo {

namespace platform {
class ParticleSystem;
}

struct UIPModel {
    UIPID id = UIPID::Bubble;
    platform::ParticleSystem* ps = nullptr;  // in the particle camera's tree
};

}  // namespace pimo
