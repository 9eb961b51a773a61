/*
 * Flies copies of a missile template along a curved path and ends each flight with a burst and an
 * event. PlayPowerUpEffect records the copy and starts Fly for it, so several flights can overlap.
 * Fly drops its own missile on arrival, while the routine handles stay listed until
 * StopPowerUpEffect clears them.
 */
#include "social/FriendshipPowerUpEffect.hpp"

#include <algorithm>

#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector3;

void FriendshipPowerUpEffect::PlayPowerUpEffect() {
    platform::Scene* scene = gameObject().scene();
    if (!missileTemplate || !scene) return;
    GameObject& missile = scene->Instantiate(*missileTemplate, &transform());
    missile.SetActive(true);
    m_missiles.push_back(&missile);
    m_flights.push_back(StartRoutine(Fly(&missile)));
}

platform::Routine FriendshipPowerUpEffect::Fly(GameObject* missile) {
    const Vector3 from = transform().position() + origin;
    const Vector3 to = transform().position() + target;
    float t = 0.0f;
    while (true) {
        t += platform::Time::deltaTime() * missileSpeed;
        // The straight part stops at t = 1, while the curves receive t unclamped. The exit test
        // follows the wait, so the last position gets its frame before the burst.
        const Vector3 straight = platform::Lerp(from, to, std::min(t, 1.0f));
        missile->transform().SetPosition(straight + Vector3(curveX.Evaluate(t), curveY.Evaluate(t), 0.0f));
        co_await platform::WaitForEndOfFrame();
        if (t >= 1.0f) break;
    }
    if (psPowerUp) {
        psPowerUp->Clear();
        psPowerUp->Play();
    }
    m_missiles.erase(std::remove(m_missiles.begin(), m_missiles.end(), missile), m_missiles.end());
    if (platform::Scene* scene = gameObject().scene()) scene->DestroyImmediate(*missile);
    particleFinished.Raise();
}

void FriendshipPowerUpEffect::StopPowerUpEffect() {
    // Flights stop before their missiles are destroyed, since Fly moves its missile again after
    // each wait.
    for (platform::RoutineHandle flight : m_flights) StopRoutine(flight);
    m_flights.clear();
    if (psPowerUp) psPowerUp->Clear();
    platform::Scene* scene = gameObject().scene();
    for (GameObject* missile : m_missiles)
        if (scene && missile) scene->DestroyImmediate(*missile);
    m_missiles.clear();
}

void FriendshipPowerUpEffect::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(missileTemplate);
    map.RemapInPlace(psPowerUp);
}

}  // namespace pimo
