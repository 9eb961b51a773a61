/*
 * Gives track objects their pick-up behaviour: while spawned, an object measures its distance to
 * the hero each frame and calls OnPickUp once when he is in reach during a run. The managers are
 * reached through the track manager, so SetTrackManager has to come before a Spawn that is to find
 * the hero. Spawn resets the picked-up mark and Despawn stops the animator, which lets one object
 * be used repeatedly.
 */
#include "hero/APickableTrackObject.hpp"

#include <limits>

#include "core/GameplaySetting.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "hero/IMainCharacter.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

namespace {
// CheckPickUp falls back on this while TakeReferences has not found a gameplay manager.
const GameplaySetting kDefaultSetting;
const PowerUpScriptable kDefaultPowerUpSetting;
}  // namespace

void APickableTrackObject::RemapReferences(const platform::CloneMap& map) {
    ATrackObject::RemapReferences(map);
    // After cloning, the pointer still names the template's shadow. Without the remap, the copies
    // would all move that one shadow instead of their own.
    shadowSprite = map.Remap(shadowSprite);
}

void APickableTrackObject::Awake() {
    m_stoppedListener =
        IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) { CharacterStoppedListener(); });
}

// The listener's lambda holds a bare this, so it must be released here or the event would call
// into a destroyed object.
void APickableTrackObject::OnDestroy() { m_stoppedListener.Release(); }

void APickableTrackObject::SetTrackManager(ITrackManager* manager) {
    ATrackObject::SetTrackManager(manager);
    anim = gameObject().GetComponentInChildren<platform::Animator>(true);
    SetAnimatorState(false);
}

void APickableTrackObject::Spawn() {
    ATrackObject::Spawn();
    SetAnimatorState(true);
    IsPickedUp = false;
    // Tried again at each spawn until a hero is found, as the managers may not be linked up at the
    // first one.
    if (!MainCharacter) TakeReferences();
    if (shadowSprite) PlaceShadow();
}

void APickableTrackObject::Despawn() {
    ATrackObject::Despawn();
    SetAnimatorState(false);
}

void APickableTrackObject::TakeReferences() {
    IGameplayManager* gm = gameplay();
    if (!gm) return;
    if (ICharacterControl* control = gm->characterControl()) MainCharacter = control->mainCharacter();
    gameplaySetting = &gm->gameplaySetting();
    if (IMainGameManager* mgm = gm->mainGameManager()) {
        PowerUpSetting = &mgm->powerUpSetting();
        SharedPowerUpData = mgm->powerUpData();
    }
}

void APickableTrackObject::PlaceShadow() {
    static const platform::LayerMask layers = platform::LayerMask::GetMask({kShadowLayers[0], kShadowLayers[1]});
    platform::RaycastHit hit;
    // The ray goes 5 units straight down. From a height of 2 over ground at 0 it hits, and the
    // shadow goes there plus the adjustment; from a height of 6 it misses and the shadow is
    // hidden.
    if (platform::Physics::Raycast(transform().position(), platform::Vector3(0.0f, -1.0f, 0.0f), 5.0f, layers, hit)) {
        shadowSprite->transform().SetPosition(hit.point + ShadowVerticalAdjustment);
        shadowSprite->SetActive(true);
    } else {
        shadowSprite->SetActive(false);
    }
}

void APickableTrackObject::Update() {
    if (!Spawned()) return;
    OnUpdateWhileSpawned();
    IGameplayManager* gm = gameplay();
    // The mark is set before OnPickUp, so the object is not picked up again until the next Spawn.
    // Outside a run it stays unset, and an object in reach can still be picked up later.
    if (CheckPickUp() && gm && gm->isRunning) {
        IsPickedUp = true;
        OnPickUp();
    }
}

bool APickableTrackObject::CheckPickUp() {
    if (IsPickedUp) return false;
    const float reach = (gameplaySetting ? *gameplaySetting : kDefaultSetting).powerUpPickupDistance;
    // Squared values are compared to spare the root: a reach of 1.5 gives a limit of 2.25. With no
    // hero the distance is infinite and fails the test.
    return GetSqrDistanceToMainCharacter() <= reach * reach;
}

float APickableTrackObject::GetSqrDistanceToMainCharacter() const {
    const platform::Transform* body = heroBody();
    if (!body) return std::numeric_limits<float>::infinity();
    // Measured from 1 unit above the body's position: with the body at (0, 0, 0) and the object at
    // (1, 1, 0) the result is 1, not 2.
    const platform::Vector3 d = body->position() + platform::Vector3(0.0f, 1.0f, 0.0f) - transform().position();
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void APickableTrackObject::SetAnimatorState(bool enabled) {
    if (anim) anim->SetEnabled(enabled);
}

PowerUpLevelModel* APickableTrackObject::GetPowerUpModel(PowerUpType type) const {
    IMainGameManager* mgm = mainGameManager();
    // The table stored at spawn comes first, then the manager's. The manager is needed either way,
    // since the lookup takes its player session; without it the result is null.
    PowerUpData* table = SharedPowerUpData ? SharedPowerUpData : (mgm ? mgm->powerUpData() : nullptr);
    if (!table || !mgm) return nullptr;
    return table->GetPowerUp(type, mgm->playerSession());
}

IGameplayManager* APickableTrackObject::gameplay() const {
    ITrackManager* tm = TrackManager();
    ITreadmillManager* director = tm ? tm->GetTreadMillManager() : nullptr;
    return director ? director->GetGameplayManager() : nullptr;
}

IMainGameManager* APickableTrackObject::mainGameManager() const {
    IGameplayManager* gm = gameplay();
    return gm ? gm->mainGameManager() : nullptr;
}

platform::Transform* APickableTrackObject::heroBody() const {
    return MainCharacter ? &MainCharacter->transform() : nullptr;
}

}  // namespace pimo
