/*
 * Sets the Nessa flag and the hero's jump and speed bonuses when the power begins, and takes them
 * back once the base class's ending has finished.
 */
#include "hero/FriendshipPowerUpNessa.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"

namespace pimo {

platform::Routine FriendshipPowerUpNessa::OnPowerBegin() {
    IGameplayManager* gm = gameplay();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    if (gm) gm->isNessa = true;
    PlaySound("powerup_nessa");
    if (control) control->SetJumpBonus(jumpBonus);
    GreyOutPowButtons();
    if (control) control->SetBikeSpeedBonus(kSpeedBonus);
    ParkOutOfPlay();
    co_return;
}

platform::Routine FriendshipPowerUpNessa::OnPowerEnded() {
    co_await FriendshipPowerUp::OnPowerEnded();
    IGameplayManager* gm = gameplay();
    if (!gm) co_return;
    gm->isNessa = false;
    if (ICharacterControl* control = gm->characterControl()) {
        // Zero removes the bonus whatever jumpBonus was, so no earlier value has to be remembered.
        control->SetJumpBonus(0.0f);
        control->SetBikeSpeedBonus(0.0f);
    }
    ApplyPowButtonRule();
}

}  // namespace pimo
