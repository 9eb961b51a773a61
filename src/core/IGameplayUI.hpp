#pragma once
// The run's HUD as the run controller, the hero, the pickups and the powers
// drive it. GameplayUI ("Gameplay/GameplayUI") implements it.
#include <memory>

#include "platform/engine/Routine.hpp"

namespace pimo {

namespace platform {
class Sprite;
}

class IGameplayUI {
public:
    virtual ~IGameplayUI() = default;

    // The score text changes on every sixth call only.
    virtual void UpdateScore(int score) = 0;
    virtual void UpdateCoin(int coin) = 0;
    virtual void SetPauseButton(bool enabled) = 0;
    // The pre-run power-up offer.
    virtual void ShowBuyPowerUpMenu() = 0;

    // The power bar of the running timed power.
    virtual void SetActivePower(bool active) = 0;
    virtual void SetPowerIconSprite(std::shared_ptr<const platform::Sprite> sprite) = 0;
    // Fill of the bar = 1 - progress; the seconds are not shown.
    virtual void SetPowerUpProgress(float progress, float progressSeconds) = 0;
    virtual void SetPowerFillAmount(float amount) = 0;
    // A new blink routine; the caller starts it on itself and stops it when the power ends.
    virtual platform::Routine StartBlinkBlinkPowerUp() = 0;
    virtual void SetMultiplierText() = 0;

    // The fade-in of the whole HUD after `delay` seconds of game time.
    virtual platform::Routine PerformFadeIn(float delay, bool startOver) = 0;
    virtual void FadeIn(float hold, bool startOver) = 0;

    // The POW item buttons: usable, or greyed out (flight, boss alert).
    virtual void SetPowBtn() = 0;
    virtual void UnsetPowBtn() = 0;
    // The owned counts on the bike, coin-blaster and magnet POW buttons.
    virtual void SetPowPimoText() = 0;
    virtual void SetPowLuText() = 0;
    virtual void SetPowMagnetText() = 0;
};

}  // namespace pimo
