/*
 * Makes the run magnetic while the power lasts, with the item riding above the hero and his
 * electric particles playing. The power steps run as warmup, begin and end;
 * CharacterStoppedListener undoes the magnetism when the hero stops. The begin step stores
 * oriParent, which both ways out use.
 */
#include "hero/PowerMagnet.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Routine;

void PowerMagnet::RemapReferences(const platform::CloneMap& map) {
    FriendshipPowerUp::RemapReferences(map);
    for (platform::GameObject*& effect : powerUpParticle) effect = map.Remap(effect);
}

void PowerMagnet::ShowEffects(bool shown) {
    for (platform::GameObject* effect : powerUpParticle)
        if (effect) effect->SetActive(shown);
}

void PowerMagnet::SetElectrified(bool on) {
    PimoAnimation* animation = MainCharacter ? MainCharacter->GetPimoAnimation() : nullptr;
    if (!animation) return;
    if (on)
        animation->SetElectrified();
    else
        animation->StopElectricParticle();
}

void PowerMagnet::Spawn() {
    ShowEffects(true);
    if (anim) {
        anim->SetTrigger("Spawned");
        // Clears a trigger left from an earlier use, so a recycled item does not go straight to
        // its finished state.
        anim->ResetTrigger("Finished");
    }
    FriendshipPowerUp::Spawn();
}

Routine PowerMagnet::OnPowerWarmup() {
    ShowEffects(false);
    co_await FriendshipPowerUp::OnPowerWarmup();
}

Routine PowerMagnet::OnPowerBegin() {
    PlaySound("powerup_tansy");
    // Stored before the item moves under the hero, as the way back.
    oriParent = transform().parent();
    if (platform::Transform* body = heroBody()) {
        transform().SetParent(body, false);
        transform().SetLocalPosition(platform::Vector3(0.0f, 2.0f, 0.0f));
    }
    if (IGameplayManager* gm = gameplay()) {
        gm->SetIsMagnetized(true);
        GreyOutPowButtons();
    }
    SetElectrified(true);
    if (anim) anim->SetTrigger("Finished");
    co_return;
}

Routine PowerMagnet::OnPowerEnded() {
    // Drops the item 100 units along its own down axis before it leaves the hero.
    transform().SetPosition(transform().position() - transform().up() * 100.0f);
    transform().SetParent(oriParent, true);
    // Magnetism and sparks are switched off only after the base ending has run to its end.
    co_await FriendshipPowerUp::OnPowerEnded();
    ShowEffects(false);
    if (IGameplayManager* gm = gameplay()) gm->SetIsMagnetized(false);
    SetElectrified(false);
    ApplyPowButtonRule();
}

void PowerMagnet::CharacterStoppedListener() {
    FriendshipPowerUp::CharacterStoppedListener();
    // oriParent stays null until a power has begun, so a stop before that leaves the item where it
    // hangs.
    if (oriParent) transform().SetParent(oriParent, true);
    if (IGameplayManager* gm = gameplay()) gm->SetIsMagnetized(false);
    SetElectrified(false);
}

}  // namespace pimo
