#include "shell/UIParticleCamera.hpp"

#include "platform/log/Log.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo {

UIPModel* UIParticleCamera::Get(UIPID id) {
    for (UIPModel& model : m_particles)
        if (model.id == id) return &model;
    return nullptr;
}

void UIParticleCamera::PlayOnce(UIPID id) {
    UIPModel* model = Get(id);
    if (model && model->ps) model->ps->Play();
}

void UIParticleCamera::PlayLoop(UIPID) { platform::Log::Error("UIParticleCamera.PlayLoop: not implemented"); }

void UIParticleCamera::StopPlayLoop(UIPID) { platform::Log::Error("UIParticleCamera.StopPlayLoop: not implemented"); }

void UIParticleCamera::RemapReferences(const platform::CloneMap& map) {
    for (UIPModel& model : m_particles) map.RemapInPlace(model.ps);
}

}  // namespace pimo
