#pragma once
// Nessa's power: every jump is a super jump with extra height, and the hero
// runs 6 units per second above his capped speed.
#include "hero/FriendshipPowerUp.hpp"

namespace pimo {

class FriendshipPowerUpNessa final : public FriendshipPowerUp {
public:
    PIMO_COMPONENT(FriendshipPowerUpNessa)

    static constexpr float kSpeedBonus = 6.0f;

    FriendshipPowerUpNessa() { powerUpType = PowerUpType::Nessa; }
    FriendshipPowerUpNessa(const FriendshipPowerUpNessa& other) : FriendshipPowerUp(other), jumpBonus(other.jumpBonus) {}

    platform::Routine OnPowerBegin() override;
    platform::Routine OnPowerEnded() override;

    float jumpBonus = 1.5f;  // extra jump height, on the template
};

}  // namespace pimo
