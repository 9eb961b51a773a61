/*
 * Moves the hero's body onto a boss's stick point and back again, and plays the particle sets kept
 * with the model. SetGameplayManager supplies the controller through which the body, shadow and
 * depth are reached; until then BodyNode falls back to this object's parent. Attach and detach
 * share originalParent, which Start fills first and each attach refreshes.
 */
#include "hero/PimoAnimation.hpp"

#include "core/IBossCharacter.hpp"
#include "core/IBossSystem.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/PimoDebugger.hpp"
#include "hero/IMainCharacter.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Vector3;

void PimoAnimation::Awake() { RegisterMethod("OnStickingToBoss", [this] { OnStickingToBoss(); }); }

void PimoAnimation::Start() {
    if (platform::Transform* body = BodyNode()) originalParent = body->parent();
}

// The loops take each pointer by reference, so the entries in the vectors themselves are rewritten
// for the clone.
void PimoAnimation::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(pimoBody);
    map.RemapInPlace(pimoHead);
    for (auto*& ps : electricParticle) map.RemapInPlace(ps);
    for (auto*& ps : nessaParticles) map.RemapInPlace(ps);
}

void PimoAnimation::SetGameplayManager(IGameplayManager* gm) {
    gameplayManager = gm;
    iCharacterControl = gm ? gm->characterControl() : nullptr;
}

platform::Transform* PimoAnimation::BodyNode() const {
    if (iCharacterControl && iCharacterControl->mainCharacter()) return &iCharacterControl->mainCharacter()->transform();
    return transform().parent();
}

void PimoAnimation::OnStickingToBoss() {
    IBossSystem* bosses = gameplayManager ? gameplayManager->bossSystem() : nullptr;
    IBossCharacter* boss = bosses ? bosses->GetBossCharacter() : nullptr;
    platform::Transform* stickPoint = boss ? boss->StickPoint() : nullptr;
    platform::Transform* body = BodyNode();
    // A missing controller, boss system, boss or stick point ends up as a null here. The test
    // comes before any change, so a failed attach leaves the body, shadow and depth as they were.
    if (!stickPoint || !body) {
        PimoDebugger::PrintWarning("No boss to stick to");
        return;
    }
    // Read before SetParent, or the stick point itself would be remembered as the parent to return
    // to.
    originalParent = body->parent();
    body->SetParent(stickPoint, true);
    // A local z of 1 becomes 4; the controller gets the same 3 as its target depth, and
    // RemoveFromBoss sets that back to 0.
    body->SetLocalPosition(body->localPosition() + Vector3(0.0f, 0.0f, 3.0f));
    IMainCharacter* character = iCharacterControl ? iCharacterControl->mainCharacter() : nullptr;
    if (character && character->shadow()) character->shadow()->SetActive(false);
    if (iCharacterControl) iCharacterControl->SetTargetPositionZ(3.0f);
    boss->StartRewardCountdown();
}

void PimoAnimation::RemoveFromBoss() {
    if (iCharacterControl) {
        iCharacterControl->SetTargetPositionZ(0.0f);
        iCharacterControl->SetGravityActive(true);
        iCharacterControl->SetLanePosition(PlayerLanePosition::Mid);
        iCharacterControl->SetPlayerControlActive(true);
    }
    IMainCharacter* character = iCharacterControl ? iCharacterControl->mainCharacter() : nullptr;
    if (character && character->shadow()) character->shadow()->SetActive(true);
    if (platform::Transform* body = BodyNode()) {
        // The parent goes back first, because the zero position and rotation below are relative to
        // it. With no parent remembered, the body is only reset where it hangs.
        if (originalParent) body->SetParent(originalParent, true);
        body->SetLocalPosition(Vector3(0.0f));
        body->SetLocalRotation(platform::kIdentity);
    }
    if (character) character->PlayAnimation("JumpFromBoss");
}

void PimoAnimation::SetElectrified() {
    for (platform::ParticleSystem* ps : electricParticle)
        if (ps) ps->Play();
}

void PimoAnimation::StopElectricParticle() {
    for (platform::ParticleSystem* ps : electricParticle)
        if (ps) ps->Stop();
}

void PimoAnimation::SetNessaEffect() {
    for (platform::ParticleSystem* ps : nessaParticles)
        if (ps) ps->Play();
}

}  // namespace pimo
