/*
 * Lifts the hero into flight for the length of the power and lays a trail of coins ahead of him.
 * OnPowerBegin restricts chunk indexes before the estimated landing, starts the ascent and
 * launches SpawnCoin, which runs beside the countdown and reads remainingPowerUpDuration to decide
 * how far the trail goes. GetRandomLanePosition draws the lane from noise and leaves its result in
 * lastOffset and lastHalf for SpawnCoin. IsActivated has to be set before OnPowerBegin, as the
 * base does, since the second part of the trail runs only while it holds.
 */
#include "hero/FriendshipPowerUpBrumo.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/Identifiers.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/PerlinNoise.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ATrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

// One second is taken off the flight time: at speed 20 for 11 s the hero covers 200 units, and the
// cast drops any part of a chunk.
int FriendshipPowerUpBrumo::LandingIndex(int currentIndex, float speed, float duration) {
    return currentIndex + static_cast<int>(speed * (duration - 1.0f) / kChunkLength);
}

void FriendshipPowerUpBrumo::OnFriendshipPowerUsed(DailyTaskType type, float, bool, bool) {
    if (type != DailyTaskType::FriendshipPowerUsed || !IsActivated) return;
    if (ActivatedPowerUpType == powerUpType) {
        remainingPowerUpDuration = PowerDuration();
        // A renewal runs the begin steps again for a new landing index and more coins, while the
        // running countdown goes on from the full duration.
        StartRoutine(OnPowerBegin());
        return;
    }
    StopAllRoutines();
    StartRoutine(EndPowerOnAnotherPickup());
}

Routine FriendshipPowerUpBrumo::OnPowerBegin() {
    IGameplayManager* gm = gameplay();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    ITrackManager* tm = TrackManager();
    ITreadmillManager* director = tm ? tm->GetTreadMillManager() : nullptr;
    const float speed = control ? control->totalSpeed() : 0.0f;
    const float duration = PowerDuration();
    int index = director ? director->GetCurrentIndex() : 0;
    if (gm) gm->isBru = true;
    GreyOutPowButtons();
    index = LandingIndex(index, speed, duration);
    // For a landing index of 12 these are 9 and 10, and also 11 above speed 20.
    ATrackManager::RestrictedIndexes.push_back(index - 3);
    ATrackManager::RestrictedIndexes.push_back(index - 2);
    if (control && control->totalSpeed() > 20.0f) ATrackManager::RestrictedIndexes.push_back(index - 1);
    if (tm) tm->SetRestrictM2AndM3(true);
    PlaySound("powerup_brumo");
    if (control) control->StartAscendToFlight();
    StartRoutine(SpawnCoin());
    ParkOutOfPlay();
    co_return;
}

Routine FriendshipPowerUpBrumo::OnPowerEnded() {
    co_await FriendshipPowerUp::OnPowerEnded();
    if (ITrackManager* tm = TrackManager()) tm->SetRestrictM2AndM3(false);
    IGameplayManager* gm = gameplay();
    if (!gm) co_return;
    if (ICharacterControl* control = gm->characterControl()) control->StartDescendFromFlight();
    gm->isBru = false;
    // isBru must be false by now, or the rule would count this power as another one and grey the
    // button.
    ApplyPowButtonRule();
}

Vector3 FriendshipPowerUpBrumo::GetRandomLanePosition(const Vector3& right, float coinForwardPos, bool first,
                                                      float perlinOffset) {
    lastHalf = false;
    lastOffset = Vector3(0.0f);
    const auto lane = [&](float x) {
        // Noise of 0.5 gives 0, the centre; 0.9 gives 0.8, the right lane if that is above the
        // threshold. The factor 0.03 brings neighbouring coins closer together in the noise.
        const float v = platform::Mathf::Lerp(-1.0f, 1.0f, platform::PerlinNoise(x * 0.03f, perlinOffset));
        if (v < -coinCenterLaneNoiseThreshold) return -1.0f;
        if (v > coinCenterLaneNoiseThreshold) return 1.0f;
        return 0.0f;
    };
    float a = lane(coinForwardPos);
    if (!first) {
        const float b = lane(coinForwardPos - interCoinDistance);
        if (a != b) {
            lastHalf = true;
            // A change of lane passes through a half step: from 0 to 1 gives 0.5, and from -1 to 0
            // gives -0.5.
            a = (a != 0.0f ? a : b) * 0.5f;
        }
    }
    lastOffset = right * a;
    return lastOffset;
}

Routine FriendshipPowerUpBrumo::SpawnCoin() {
    IGameplayManager* gm = gameplay();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    ITrackManager* tm = TrackManager();
    ITreadmillManager* director = tm ? tm->GetTreadMillManager() : nullptr;
    if (!control || !tm) co_return;
    const std::string_view coin = Identifiers::COIN;
    const float speed = control->totalSpeed();
    const float duration = PowerDuration();
    float playerForwardPos = 0.0f;
    // Nine tenths of the expected flight: 25 units a second for 10 s gives 225.
    const float predictedDistance = static_cast<float>(static_cast<int>(speed * duration)) * 0.9f;
    float coinForwardPos = coinStartDistance;
    // A random row of the noise varies the course from trail to trail.
    const float perlinOffset = platform::Random::Value() * 10000.0f;
    const int startIndex = (director ? director->GetCurrentIndex() : 0) + 1;
    int currentIndex = startIndex;
    const platform::Transform& root = control->transform();
    const Vector3 forward = root.forward();
    const Vector3 right = root.right() * 2.8f;
    Vector3 coinCenterPos = root.position() + Vector3(0.0f, kTrailHeight, 0.0f) + forward * coinStartDistance;

    const auto advance = [&] {
        // Place, distance and chunk index move on together, and only after a coin is laid, so a
        // wait leaves no gap in the trail.
        coinCenterPos += forward * interCoinDistance;
        coinForwardPos += interCoinDistance;
        currentIndex = startIndex + static_cast<int>(coinForwardPos / kChunkLength);
    };
    // The hero's progress is estimated from his speed, so this has to run once for each physics
    // step waited.
    const auto stepPlayer = [&] { playerForwardPos += control->totalSpeed() * platform::Time::fixedDeltaTime(); };

    // The first part, laid at once while coins are free.
    int j = 0;
    for (float i = coinStartDistance; i < predictedDistance; i += interCoinDistance, ++j) {
        const Vector3 position = coinCenterPos + GetRandomLanePosition(right, coinForwardPos, j == 0, perlinOffset);
        if (tm->CheckObject(coin)) {
            tm->SpawnObjectInstantly(coin, position, currentIndex);
            advance();
            continue;
        }
        while (!tm->CheckObject(coin)) {
            stepPlayer();
            co_await platform::WaitForFixedUpdate();
        }
    }
    // Then one coin per physics step, as far as the hero gets before the power ends.
    while (IsActivated) {
        // If he is 100 units along at speed 20 with 4 s left, he will reach 180; with the trail at
        // 150 that leaves 30. A renewal raises the time left and so lengthens the trail.
        const float ahead = playerForwardPos + control->totalSpeed() * remainingPowerUpDuration - coinForwardPos;
        if (ahead > interCoinDistance) {
            // Over the last five gaps the trail keeps its lane, unless the last coin lay between
            // two lanes; then a lane is drawn once more.
            const Vector3 position = !lastHalf && ahead <= 5.0f * interCoinDistance
                                         ? coinCenterPos + lastOffset
                                         : coinCenterPos + GetRandomLanePosition(right, coinForwardPos, false, perlinOffset);
            if (tm->CheckObject(coin)) {
                tm->SpawnObjectInstantly(coin, position, currentIndex);
                advance();
            } else {
                while (!tm->CheckObject(coin)) {
                    stepPlayer();
                    co_await platform::WaitForFixedUpdate();
                }
                continue;
            }
        }
        stepPlayer();
        co_await platform::WaitForFixedUpdate();
    }
}

}  // namespace pimo
