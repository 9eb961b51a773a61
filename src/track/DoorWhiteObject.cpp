/*
 * Turns the hero's approach to a door into a screen fade. The trigger records the squared distance
 * at entry and finds the screen; Update then raises the fade on each new closest distance, until
 * he is near and no longer gaining, when the god-ray fade takes over. Spawn must run before a
 * pooled door can trigger again.
 */
#include "track/DoorWhiteObject.hpp"

#include <algorithm>

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/IFadeScreen.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

float DoorWhiteObject::FadeValue(float sqrDistance, float startSqrDistance) {
    // The negated test also catches NaN, so the division below only sees a positive start.
    if (!(startSqrDistance > 0.0f)) return 1.0f;
    // Works on squared distances: entered at 4 units (16) and now at 2 (4), the fade is 1 - 4/16 =
    // 0.75, not 0.5.
    return std::clamp(1.0f - sqrDistance / startSqrDistance, 0.0f, 1.0f);
}

void DoorWhiteObject::Awake() { col = gameObject().GetComponent<platform::Collider>(); }

void DoorWhiteObject::Spawn() {
    if (col) col->SetEnabled(true);
    fading = false;
    ATrackObject::Spawn();
}

void DoorWhiteObject::Despawn() {
    if (col) col->SetEnabled(false);
    fading = false;
    ATrackObject::Despawn();
}

bool DoorWhiteObject::HeroSqrDistance(float& out) const {
    ITrackManager* manager = TrackManager();
    ITreadmillManager* tm = manager ? manager->GetTreadMillManager() : nullptr;
    IGameplayManager* gm = tm ? tm->GetGameplayManager() : nullptr;
    ICharacterControl* hero = gm ? gm->characterControl() : nullptr;
    if (!hero) return false;
    out = platform::SqrDistance(hero->transform().position(), transform().position());
    return true;
}

bool DoorWhiteObject::RunIsRunning() const {
    ITrackManager* manager = TrackManager();
    ITreadmillManager* tm = manager ? manager->GetTreadMillManager() : nullptr;
    IGameplayManager* gm = tm ? tm->GetGameplayManager() : nullptr;
    return gm && gm->isRunning;
}

void DoorWhiteObject::OnTriggerEnter(platform::Collider& /*other*/) {
    float d = 0.0f;
    if (!HeroSqrDistance(d)) return;
    fading = true;
    // One entry per spawn: a second one would overwrite startDistance and make the fade jump back.
    if (col) col->SetEnabled(false);
    fadeScreen = FindFadeScreen ? FindFadeScreen() : nullptr;
    startDistance = closestDistance = d;
}

void DoorWhiteObject::Update() {
    if (!fading || !RunIsRunning()) return;
    float d = 0.0f;
    if (!HeroSqrDistance(d)) return;
    // Only a new minimum moves the fade, so stepping back never lowers it. At 9 or more without
    // progress, the door just keeps waiting.
    if (d < closestDistance) {
        closestDistance = d;
        if (fadeScreen) fadeScreen->SetFade(FadeValue(d, startDistance));
    } else if (d < NearSqrDistance) {
        fading = false;
        if (fadeScreen) fadeScreen->GodrayFade(GodrayFadeSeconds);
    }
}

}  // namespace pimo
