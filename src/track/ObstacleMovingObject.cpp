/*
 * Drives a child model toward the hero while the obstacle's own node stays put. Binding the copy
 * measures the start point and trigger range, Spawn puts the model at its start and fixes its
 * speed, and Update waits for the hero to come in range, then starts Move and schedules the sound.
 * m_startAnimation arms this once per placement, and Despawn disarms it.
 */
#include "track/ObstacleMovingObject.hpp"

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

using platform::Vector3;

namespace {
// A trigger range of zero would make the model infinitely fast; it then
// starts at rest and waits for the hero there.
constexpr float kMinTriggerDistance = 1e-3f;
}  // namespace

ObstacleMovingObject::ObstacleMovingObject(const ObstacleMovingObject& other)
    : ObstacleObject(other),
      obsModel(other.obsModel),
      triggerGrid(other.triggerGrid),
      starterDistance(other.starterDistance),
      movingSound(other.movingSound) {}

void ObstacleMovingObject::RemapReferences(const platform::CloneMap& map) { obsModel = map.Remap(obsModel); }

// The registered name must match the string that Update passes to Invoke.
void ObstacleMovingObject::Awake() {
    // Captures one pointer only, so a delayed call copies it without allocating.
    RegisterMethod("PlayCarSound", Method([this](const std::string&) { PlayCarSound(); }));
}

// Runs while the copy is bound, before any move, so the model's local position is still its
// resting place. Resting at z 0 with a starterDistance of 40, it starts at z 40. Without a model
// the method returns early and the range keeps its initial 8.
void ObstacleMovingObject::OnStart() {
    if (!obsModel) {
        PimoDebugger::PrintError(gameObject().name() + " obsModel is missing");
        return;
    }
    m_defaultPosition = obsModel->localPosition() + Vector3(0.0f, 0.0f, starterDistance);
    m_pimoTriggerDistance = triggerGrid * GameConfigs::GridLength;
}

void ObstacleMovingObject::SetTrackManager(ITrackManager* manager) {
    // The base call also runs OnStart, so range and start point are known before the first Spawn.
    ObstacleObject::SetTrackManager(manager);
    m_anim = gameObject().GetComponentInChildren<platform::Animator>(true);
    if (m_anim) m_anim->SetEnabled(false);
}

void ObstacleMovingObject::Spawn() {
    ObstacleObject::Spawn();
    ICharacterControl* hero = characterControl();
    if (!m_playerCharacter && hero) m_playerCharacter = &hero->transform();
    const float heroSpeed = hero ? hero->totalSpeed() : 0.0f;
    const bool hasRange = m_pimoTriggerDistance > kMinTriggerDistance;
    // Hero and model need the same time: with range 8, hero speed 10 and starterDistance 40, the
    // hero takes 0.8 s and the model gets 40 * 10 / 8 = 50 units per second. The hero's speed is
    // read at placement and not again for the model.
    m_speed = hasRange ? starterDistance * heroSpeed / m_pimoTriggerDistance : 0.0f;
    // An earlier placement may have left the model anywhere along its path, so it is put back each
    // time.
    if (obsModel)
        obsModel->SetLocalPosition(hasRange ? m_defaultPosition
                                            : m_defaultPosition - Vector3(0.0f, 0.0f, starterDistance));
    m_startAnimation = true;
    if (m_anim) m_anim->SetEnabled(true);
}

void ObstacleMovingObject::Despawn() {
    ObstacleObject::Despawn();
    m_startAnimation = false;
    if (m_anim) m_anim->SetEnabled(false);
}

void ObstacleMovingObject::Update() {
    if (!m_startAnimation || !obsModel || !m_playerCharacter) return;
    // Measured from the obstacle's node, not from the model, which stands further ahead.
    if (platform::Distance(transform().position(), m_playerCharacter->position()) >= m_pimoTriggerDistance) return;
    m_startAnimation = false;
    ICharacterControl* hero = characterControl();
    const float heroSpeed = hero ? hero->totalSpeed() : 0.0f;
    // A standing hero never hears the engine; a moving one when the model arrives.
    if (heroSpeed > 0.0f) Invoke("PlayCarSound", m_pimoTriggerDistance / heroSpeed);
    StartRoutine(Move());
}

// Ends when the copy is despawned or the run stops. A pause is told apart by its zero time scale:
// the loop then lives on and moves the model by nothing. There is no stop at the resting place, so
// the model drives on past it.
platform::Routine ObstacleMovingObject::Move() {
    for (;;) {
        co_await platform::WaitForEndOfFrame();
        const bool paused = platform::Time::timeScale() == 0.0f;
        if (!Spawned() || !(isRunning() || paused)) co_return;
        // Back along the obstacle's own forward axis, toward the oncoming hero.
        obsModel->SetLocalPosition(obsModel->localPosition() -
                                   Vector3(0.0f, 0.0f, m_speed * platform::Time::deltaTime()));
    }
}

void ObstacleMovingObject::PlayCarSound() {
    // The call arrives after a delay, in which the run may have ended.
    if (!isRunning()) return;
    switch (movingSound) {
        case MovingObsSound::Car: PlaySound("stage_ambrel_car_accelerating"); break;
        case MovingObsSound::RollingStone: PlaySound("object_rolling"); break;
        case MovingObsSound::None: break;
    }
}

}  // namespace pimo
