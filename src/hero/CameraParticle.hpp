#pragma once
// The particle effects carried by the run camera, switched on by id.
#include <vector>

#include "hero/CameraParticleModel.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class CameraParticle final : public platform::Component {
public:
    PIMO_COMPONENT(CameraParticle)

    void RemapReferences(const platform::CloneMap& map) override;

    // Everything off, then on every record whose id is in `ids` (nullptr: only off).
    void SetCameraParticleEffects(const std::vector<int>* ids);
    void SetCameraParticleEffects(const std::vector<int>& ids) { SetCameraParticleEffects(&ids); }
    void DisableAllParticles();

    std::vector<CameraParticleModel> particles;  // setting
};

}  // namespace pimo
