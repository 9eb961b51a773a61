/*
 * Switches the camera's effects by id: each change first turns every record off, then turns on
 * those whose id is listed, so records sharing an id light up together.
 */
#include "hero/CameraParticle.hpp"

#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

void CameraParticleModel::AcivateObject() {
    if (go) go->SetActive(true);
    if (ps) ps->Play();
}

void CameraParticleModel::DisableObject() {
    if (go) go->SetActive(false);
    if (ps) ps->Stop();
}

void CameraParticle::RemapReferences(const platform::CloneMap& map) {
    for (CameraParticleModel& model : particles) {
        map.RemapInPlace(model.ps);
        map.RemapInPlace(model.go);
    }
}

void CameraParticle::SetCameraParticleEffects(const std::vector<int>* ids) {
    DisableAllParticles();
    if (!ids) return;
    // An id that no record carries is passed over, and an effect that stays listed is still
    // stopped and started again.
    for (int id : *ids)
        for (CameraParticleModel& model : particles)
            if (model.ID() == id) model.AcivateObject();
}

void CameraParticle::DisableAllParticles() {
    for (CameraParticleModel& model : particles) model.DisableObject();
}

}  // namespace pimo
