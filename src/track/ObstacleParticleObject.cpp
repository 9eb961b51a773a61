/*
 * Plays the subtree's particle effects and one sound when the hero comes near. SetTrackManager
 * collects the effects and warms them up, Spawn arms the trigger, and Update fires it and disarms
 * it. Despawn stops the effects and disarms a trigger that was never reached.
 */
#include "track/ObstacleParticleObject.hpp"

#include "core/ICharacterControl.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

void ObstacleParticleObject::SetTrackManager(ITrackManager* manager) {
    ObstacleObject::SetTrackManager(manager);
    m_particles = gameObject().GetComponentsInChildren<platform::ParticleSystem>(true);
    // Each effect's particle list takes its full room now, not in the middle of a run.
    for (platform::ParticleSystem* particle : m_particles) {
        particle->Emit(particle->main().maxParticles);
        // Removes the warm-up particles, so none of them show when the copy is placed.
        particle->Clear(false);
    }
}

void ObstacleParticleObject::Spawn() {
    ObstacleObject::Spawn();
    // The hero may not exist yet at an early placement, so the lookup is repeated until it
    // succeeds and then kept.
    if (!m_playerCharacter)
        if (ICharacterControl* hero = characterControl()) m_playerCharacter = &hero->transform();
    m_triggerReady = true;
}

void ObstacleParticleObject::Despawn() {
    ObstacleObject::Despawn();
    // Children are left out of the call because the list already holds the effects of the whole
    // subtree.
    for (platform::ParticleSystem* particle : m_particles) particle->Stop(false);
    m_triggerReady = false;
}

void ObstacleParticleObject::Update() {
    if (!m_triggerReady || !m_playerCharacter) return;
    const platform::Vector3 offset = m_playerCharacter->position() - transform().position();
    // Both sides are squares, which spares a root each frame. With 225, an offset of (9, 0, 12)
    // gives exactly 225 and does not fire, while (9, 0, 11) gives 202 and does.
    if (platform::Dot(offset, offset) >= triggerDistance) return;
    // Disarming here keeps the next frames from restarting effects and sound while the hero is
    // still in range.
    m_triggerReady = false;
    for (platform::ParticleSystem* particle : m_particles) particle->Play(false);
    switch (sound) {
        case ParticleObsSound::HydrantBurst: PlaySound("stage_sewer_hydrant_burst"); break;
        case ParticleObsSound::WaterFlow: PlaySound("water_flow_pipe"); break;
        case ParticleObsSound::WaterChannel: PlaySound("water_channeled"); break;
        case ParticleObsSound::GroundGas: PlaySound("stage_brackel_ground_gas"); break;
        case ParticleObsSound::ToxicSewage: PlaySound("stage_sewer_toxic_sewage"); break;
        case ParticleObsSound::WaterGeneral: PlaySound("stage_sewer_general_water"); break;
        case ParticleObsSound::None: break;
    }
}

}  // namespace pimo
