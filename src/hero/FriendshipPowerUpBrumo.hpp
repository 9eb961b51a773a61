#pragma once
// Brumo's power: the hero flies for the power's duration over a trail of
// coins laid ahead at flight height, weaving between the lanes along a
// Perlin-noise curve. The chunks where he comes down get no obstacles or
// pickups, and the special next-chunk modes wait while he flies.
#include "hero/FriendshipPowerUp.hpp"

namespace pimo {

class FriendshipPowerUpBrumo final : public FriendshipPowerUp {
public:
    PIMO_COMPONENT(FriendshipPowerUpBrumo)

    static constexpr float kChunkLength = 80.0f;
    static constexpr float kTrailHeight = 16.0f;

    FriendshipPowerUpBrumo() { powerUpType = PowerUpType::Brumo; }
    FriendshipPowerUpBrumo(const FriendshipPowerUpBrumo& other)
        : FriendshipPowerUp(other),
          coinStartDistance(other.coinStartDistance),
          interCoinDistance(other.interCoinDistance),
          coinCenterLaneNoiseThreshold(other.coinCenterLaneNoiseThreshold) {}

    // Reacts only while active: the same power lays a second trail, another ends this one.
    void OnFriendshipPowerUsed(DailyTaskType type, float value, bool singleRun, bool save) override;
    platform::Routine OnPowerBegin() override;
    platform::Routine OnPowerEnded() override;

    // The sideways offset of the coin `coinForwardPos` along the trail.
    platform::Vector3 GetRandomLanePosition(const platform::Vector3& right, float coinForwardPos, bool first,
                                            float perlinOffset);
    // The chunk indexes kept free for the landing of a flight of `duration` s at `speed`.
    static int LandingIndex(int currentIndex, float speed, float duration);

    float coinStartDistance = 50.0f;
    float interCoinDistance = 2.0f;
    float coinCenterLaneNoiseThreshold = 0.2f;
    bool lastHalf = false;
    platform::Vector3 lastOffset{0.0f};

private:
    platform::Routine SpawnCoin();
};

}  // namespace pimo
