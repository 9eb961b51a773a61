/*
 * Runs a timed power as one chain of routines: OnPickUp records the new type and reports it, then
 * ActivatePowerUp awaits warm-up, begin steps, countdown and end steps in turn. Power objects
 * affect one another through ActivatedPowerUpType and the pickup event: the type is written before
 * the event goes out, and a listening power compares it with its own to renew or to end.
 * Subclasses can supply the begin and end steps and replace the reaction to the event. IsActivated
 * holds from the end of the warm-up until the end steps are done.
 */
#include "hero/FriendshipPowerUp.hpp"

#include "core/GameConfigs.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IGameplayUI.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/RunEffects.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"

namespace pimo {

using platform::Routine;

void FriendshipPowerUp::Awake() {
    APickableTrackObject::Awake();
    // Both handlers capture this, so OnDestroy releases the subscriptions before the object goes.
    m_powerUsedListener = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [this](DailyTaskType type, float value, bool singleRun, bool save) {
            OnFriendshipPowerUsed(type, value, singleRun, save);
        });
    m_bossListener = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [this](AchievementActionType type, float, AchievementProgressionType) { OnBossEncounter(type); });
}

void FriendshipPowerUp::OnDestroy() {
    APickableTrackObject::OnDestroy();
    m_powerUsedListener.Release();
    m_bossListener.Release();
}

bool FriendshipPowerUp::IsInvalid(int currentIndex) const {
    return APickableTrackObject::IsInvalid(currentIndex) && !IsActivated;
}

float FriendshipPowerUp::GetSqrDistanceToMainCharacter() const {
    const platform::Transform* body = heroBody();
    // Without a body the distance is infinite, so no test for nearness can pass.
    if (!body) return std::numeric_limits<float>::infinity();
    return platform::SqrDistance(body->position(), transform().position());
}

void FriendshipPowerUp::OnUpdateWhileSpawned() {
    if (IsActivated) OnUpdateWhileActivated();
}

float FriendshipPowerUp::PowerDuration() const {
    const PowerUpLevelModel* model = GetPowerUpModel(powerUpType);
    return model ? model->duration : 0.0f;
}

IGameplayUI* FriendshipPowerUp::hud() const {
    IGameplayManager* gm = gameplay();
    return gm ? gm->gameplayUI() : nullptr;
}

void FriendshipPowerUp::GreyOutPowButtons() const {
    if (IGameplayUI* ui = hud()) ui->UnsetPowBtn();
}

void FriendshipPowerUp::ApplyPowButtonRule() const {
    IGameplayManager* gm = gameplay();
    IGameplayUI* ui = hud();
    if (!gm || !ui) return;
    const bool otherPower = gm->IsMagnetized() || gm->isBike || gm->isNessa || gm->isBru || gm->isZeph || gm->isLu;
    if (otherPower || gm->isBossSpawned())
        ui->UnsetPowBtn();
    else
        ui->SetPowBtn();
}

void FriendshipPowerUp::ParkOutOfPlay() {
    SetPosition(GameConfigs::HIDDEN, 0);
    Despawn();
}

void FriendshipPowerUp::PlaySound(const char* name) const {
    if (IGameplayManager* gm = gameplay()) gm->PlayGameplaySound(name);
}

void FriendshipPowerUp::OnPickUp() {
    if (!GetPowerUpModel(powerUpType)) {
        // Without a table record there is no power to give.
        PimoDebugger::PrintError("No power-up record for the item " + std::string(gameObject().name()));
        ParkOutOfPlay();
        return;
    }
    // The old type is kept for the choice at the end. The new one and IsPickedUp are set before
    // the events, because the listeners, this object among them, read both.
    const PowerUpType previous = ActivatedPowerUpType;
    ActivatedPowerUpType = powerUpType;
    IsPickedUp = true;
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    ++SingleRunPowerUpUsage;
    // The achievement gets the running count and the daily task one unit: the third pickup of a
    // run sends 3 and 1.
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::FriendshipPowerUsed,
                                                 static_cast<float>(SingleRunPowerUpUsage),
                                                 AchievementProgressionType::SingleRun);
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::FriendshipPowerUsed, 1.0f, false, true);
    if (previous != powerUpType)
        StartRoutine(ActivatePowerUp());
    else
        ParkOutOfPlay();
}

Routine FriendshipPowerUp::ActivatePowerUp() {
    if (ITrackManager* tm = TrackManager()) tm->SetRestrictM4(true);
    // This waits for the object's own flag, not for another power to finish.
    co_await platform::WaitUntil([this] { return !IsActivated; });
    co_await OnPowerWarmup();
    IsActivated = true;
    if (const platform::Transform* body = heroBody()) RunEffects::At(RunEffects::Burst::PowerStart, body->position());
    if (IGameplayUI* ui = hud()) {
        ui->SetPowerIconSprite(iconSprite);
        ui->SetActivePower(true);
    }
    co_await OnPowerBegin();
    co_await WaitForPowerUpDuration();
    co_await OnPowerEnded();
    if (const platform::Transform* body = heroBody()) RunEffects::At(RunEffects::Burst::PowerEnd, body->position());
    // The flag falls only after the end steps, which keeps the object from being recycled while
    // they run.
    IsActivated = false;
    ActivatedPowerUpType = PowerUpType::None;
}

Routine FriendshipPowerUp::WaitForPowerUpDuration() {
    const float duration = PowerDuration();
    // The time left is a member because a renewal writes the full duration back while this loop
    // counts.
    remainingPowerUpDuration = duration;
    bool warned = false;
    bool faster = false;
    // Zero, negative and NaN durations leave here, before the division by duration below.
    if (!(remainingPowerUpDuration > 0.0f)) co_return;
    co_await platform::NextFrame();
    for (;;) {
        remainingPowerUpDuration -= platform::Time::deltaTime();
        IGameplayUI* ui = hud();
        // With 10 s in the table and 7 s left the bar gets 0.7. The end test comes after this
        // call, so the bar also receives the last value, at or below zero.
        if (ui) ui->SetPowerUpProgress(remainingPowerUpDuration / duration, remainingPowerUpDuration);
        if (remainingPowerUpDuration < 3.0f && !warned) {
            if (ui) m_blink = StartRoutine(ui->StartBlinkBlinkPowerUp());
            IMainGameManager* mgm = mainGameManager();
            if (IAudioSourceSoundManager* sound = mgm ? mgm->soundManager() : nullptr)
                powerOffCountSoundIndex = sound->PlayGameplaySoundLooped("powerup_off_countdown");
            warned = true;
        }
        if (remainingPowerUpDuration < 1.0f && !faster) {
            blinkBlinkFaster.Raise(this);
            faster = true;
        }
        if (!(remainingPowerUpDuration > 0.0f)) break;
        co_await platform::NextFrame();
    }
}

void FriendshipPowerUp::OnFriendshipPowerUsed(DailyTaskType type, float, bool, bool) {
    if (type != DailyTaskType::FriendshipPowerUsed || !IsPickedUp) return;
    if (ActivatedPowerUpType != powerUpType) {
        // Stopping comes first, or it would also stop the end routine. It halts ActivatePowerUp
        // too, before that can reset ActivatedPowerUpType, which by now names the new power.
        StopAllRoutines();
        m_blink = {};
        StartRoutine(EndPowerOnAnotherPickup());
        return;
    }
    StopRoutine(m_blink);
    m_blink = {};
    continuePowerUp.Raise(this);
    remainingPowerUpDuration = PowerDuration();
}

Routine FriendshipPowerUp::EndPowerOnAnotherPickup() {
    // ActivatedPowerUpType is left alone here: it belongs to the new power, or OnBossEncounter has
    // already cleared it.
    co_await OnPowerEnded();
    IsActivated = false;
    IsPickedUp = false;
}

void FriendshipPowerUp::OnBossEncounter(AchievementActionType actionType) {
    if (actionType != AchievementActionType::BossEncounter || !IsPickedUp) return;
    // The count stops with the power, so nothing of it comes back during the fight.
    StopAllRoutines();
    m_blink = {};
    // The shared type is cleared only by an object of that type, so another power's entry is not
    // wiped.
    if (ActivatedPowerUpType == powerUpType) ActivatedPowerUpType = PowerUpType::None;
    StartRoutine(EndPowerOnAnotherPickup());
}

Routine FriendshipPowerUp::OnPowerWarmup() { co_return; }

Routine FriendshipPowerUp::OnPowerBegin() { co_return; }

Routine FriendshipPowerUp::OnPowerEnded() {
    StopRoutine(m_blink);
    m_blink = {};
    StopPowerOffCountSound();
    if (ITrackManager* tm = TrackManager()) tm->SetRestrictM4(false);
    if (IGameplayUI* ui = hud()) ui->SetActivePower(false);
    co_return;
}

void FriendshipPowerUp::StopPowerOffCountSound() {
    // An index of -1 means there is no sound to stop, so a repeated call does nothing.
    if (powerOffCountSoundIndex == -1) return;
    IMainGameManager* mgm = mainGameManager();
    if (IAudioSourceSoundManager* sound = mgm ? mgm->soundManager() : nullptr) sound->StopGameplaySound(powerOffCountSoundIndex);
    powerOffCountSoundIndex = -1;
}

void FriendshipPowerUp::CharacterStoppedListener() {
    IsActivated = false;
    // Stopping the routines also ends an activation still in warm-up, which would otherwise set
    // IsActivated again.
    StopAllRoutines();
    m_blink = {};
    transform().SetPosition(GameConfigs::HIDDEN);
    SingleRunPowerUpUsage = 0;
    ActivatedPowerUpType = PowerUpType::None;
}

}  // namespace pimo
