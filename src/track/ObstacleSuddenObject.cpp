/*
 * Arms an obstacle at each Spawn and fires it from Update when the hero is near: dust, sound and
 * animation start together. OnStart prepares the trigger range and the dust, and keeps the
 * animator off until a placement needs it. Despawn puts the animator back to its stop state and
 * switches it off.
 */
#include "track/ObstacleSuddenObject.hpp"

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/Identifiers.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo {

// Takes the template's settings but not its armed flag or cached hero, so a copy starts unarmed.
// The animator and dust pointers still name the template's parts until RemapReferences runs.
ObstacleSuddenObject::ObstacleSuddenObject(const ObstacleSuddenObject& other)
    : ObstacleObject(other),
      animator(other.animator),
      triggerGrid(other.triggerGrid),
      sound(other.sound),
      dust(other.dust) {}

void ObstacleSuddenObject::RemapReferences(const platform::CloneMap& map) {
    animator = map.Remap(animator);
    dust = map.Remap(dust);
}

void ObstacleSuddenObject::OnStart() {
    // The default 5 grid units of 4 world units give a range of 20.
    m_triggerDistance = triggerGrid * GameConfigs::GridLength;
    if (dust) {
        // The dust's particle list takes its full room now, not in the middle of a run.
        dust->Emit(dust->main().maxParticles);
        dust->Clear(false);
    }
    if (animator) animator->SetEnabled(false);
}

void ObstacleSuddenObject::Spawn() {
    ObstacleObject::Spawn();
    if (animator) animator->SetEnabled(true);
    m_startAnimation = true;
    // The hero is looked up once and kept; while none is found, Update does nothing and the next
    // Spawn tries again.
    if (!m_playerCharacter)
        if (ICharacterControl* hero = characterControl()) m_playerCharacter = &hero->transform();
}

void ObstacleSuddenObject::Despawn() {
    ObstacleObject::Despawn();
    if (animator) {
        animator->Play(Identifiers::STOP);
        animator->SetEnabled(false);
    }
}

void ObstacleSuddenObject::Update() {
    if (!m_startAnimation || !m_playerCharacter) return;
    // Exactly at the range does not fire yet; the hero must be nearer.
    if (platform::Distance(transform().position(), m_playerCharacter->position()) >= m_triggerDistance) return;
    // Disarmed before the effects start, so later frames cannot repeat them until Spawn arms it
    // again.
    m_startAnimation = false;
    if (dust) dust->Play(false);
    switch (sound) {
        case SuddenObsSound::RockFall: PlaySound("stage_brackel_rock_fall"); break;
        case SuddenObsSound::Excavator: PlaySound("stage_ambrel_moving_excavator"); break;
        case SuddenObsSound::SewerWorker: PlaySound("stage_ambrel_sewer_worker"); break;
        case SuddenObsSound::None: break;
    }
    if (animator) animator->Play(Identifiers::PLAY);
}

}  // namespace pimo
