/*
 * Switches the camera component on its own object on and off around the effects. PlayOnce enables
 * it and starts an effect, and Update disables it when Busy reports that none is left. Awake must
 * have found the camera first; until then PlayOnce starts the effect but enables nothing.
 */
#include "shell/UIParticleCamera.hpp"

#include "platform/log/Log.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo {

UIPModel* UIParticleCamera::Get(UIPID id) {
    for (UIPModel& model : m_particles)
        if (model.id == id) return &model;
    return nullptr;
}

void UIParticleCamera::PlayOnce(UIPID id) {
    UIPModel* model = Get(id);
    if (!model || !model->ps) return;
    if (m_lens) m_lens->SetEnabled(true);
    model->ps->Play();
}

bool UIParticleCamera::Busy() const {
    // A system that has stopped playing may still have particles: with three left it counts as
    // busy, so they are not cut off.
    for (const UIPModel& model : m_particles)
        if (model.ps && (model.ps->isPlaying() || model.ps->particleCount() > 0)) return true;
    return false;
}

void UIParticleCamera::Awake() {
    m_lens = gameObject().GetComponent<platform::Camera>();
    // An effect already playing at this point keeps the camera on.
    if (m_lens && !Busy()) m_lens->SetEnabled(false);
}

// The camera draws nothing between effects.
void UIParticleCamera::Update() {
    if (m_lens && m_lens->enabled() && !Busy()) m_lens->SetEnabled(false);
}

void UIParticleCamera::PlayLoop(UIPID) { platform::Log::Error("UIParticleCamera.PlayLoop: not implemented"); }

void UIParticleCamera::StopPlayLoop(UIPID) { platform::Log::Error("UIParticleCamera.StopPlayLoop: not implemented"); }

void UIParticleCamera::RemapReferences(const platform::CloneMap& map) {
    for (UIPModel& model : m_particles) map.RemapInPlace(model.ps);
}

}  // namespace pimo
