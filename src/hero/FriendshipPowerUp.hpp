#pragma once
// Base of the five friendship powers. Picked up, the power warms up,
// begins, counts its table duration down on the HUD's power bar (a blink
// and a looped warning sound in the last 3 s, a faster blink in the last
// second) and ends. One timed power runs at a time: a second pickup of the
// running power renews its time, any other power pickup (or the bike, or a
// boss fight) ends it, and a crash stops it without its end steps.
#include <memory>

#include "core/AchievementActionType.hpp"
#include "core/AchievementProgressionType.hpp"
#include "core/DailyTaskType.hpp"
#include "hero/APickableTrackObject.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"

namespace pimo::platform {
class Sprite;
}

namespace pimo {

class IGameplayUI;

class FriendshipPowerUp : public APickableTrackObject {
public:
    // The timed power running now (a friendship power or the bike).
    static inline PowerUpType ActivatedPowerUpType = PowerUpType::None;
    // Less than a second of the running power is left (the HUD blinks faster).
    static inline platform::Event<FriendshipPowerUp*> blinkBlinkFaster;
    // The running power was renewed (the HUD restores the bar's colours).
    static inline platform::Event<FriendshipPowerUp*> continuePowerUp;

    // Recycled like any pickup, but never while its power is active.
    bool IsInvalid(int currentIndex) const override;
    // The hero stopped: the power stops where it stands, without its end steps.
    void CharacterStoppedListener() override;
    void OnUpdateWhileSpawned() override;
    void OnPickUp() override;
    void Awake() override;
    void OnDestroy() override;
    // Measured from the hero's feet.
    float GetSqrDistanceToMainCharacter() const override;

    // A power pickup was reported (every power object hears every pickup).
    virtual void OnFriendshipPowerUsed(DailyTaskType type, float value, bool singleRun, bool save);
    virtual platform::Routine OnPowerWarmup();
    virtual platform::Routine OnPowerBegin();
    virtual void OnUpdateWhileActivated() {}
    // Ends the power early: end steps, then idle.
    virtual platform::Routine EndPowerOnAnotherPickup();
    // The base end steps: blink and warning sound stopped, boss mode allowed, bar hidden.
    virtual platform::Routine OnPowerEnded();

    void StopPowerOffCountSound();

    std::shared_ptr<const platform::Sprite> iconSprite;  // on the template
    PowerUpType powerUpType = PowerUpType::None;         // on the template
    // Picked and not ended by another pickup or a boss (the normal end leaves
    // it set); separate from the pickup base's flag of the same name.
    bool IsPickedUp = false;
    bool IsActivated = false;
    float remainingPowerUpDuration = 0.0f;
    int powerOffCountSoundIndex = -1;

protected:
    FriendshipPowerUp() = default;
    FriendshipPowerUp(const FriendshipPowerUp& other)
        : APickableTrackObject(other), iconSprite(other.iconSprite), powerUpType(other.powerUpType) {}

    // The duration at the player's level; 0 when the table has none.
    float PowerDuration() const;
    // The HUD, or nullptr.
    IGameplayUI* hud() const;
    void GreyOutPowButtons() const;
    // After a power cleared its own flag: greyed while another power or a boss fight runs, else usable.
    void ApplyPowButtonRule() const;
    // Parks the item and takes it out of play.
    void ParkOutOfPlay();
    void PlaySound(const char* name) const;

private:
    platform::Routine ActivatePowerUp();
    platform::Routine WaitForPowerUpDuration();
    void OnBossEncounter(AchievementActionType actionType);

    platform::RoutineHandle m_blink;
    platform::Subscription m_powerUsedListener;
    platform::Subscription m_bossListener;
};

}  // namespace pimo
