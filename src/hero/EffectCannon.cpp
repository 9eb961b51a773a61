/*
 * Flies each projectile from its local origin to the target in a routine of its own.
 * MoveProjectiles resets and shows it; MoveToTarget moves it once per frame, then hides it and
 * brings it back.
 */
#include "hero/EffectCannon.hpp"

#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Vector3;

void EffectCannon::RemapReferences(const platform::CloneMap& map) {
    for (platform::GameObject*& p : projectiles) p = map.Remap(p);
}

void EffectCannon::ShootProjectiles(const Vector3& target) {
    for (platform::GameObject* particle : projectiles)
        if (particle) MoveProjectiles(*particle, target);
}

void EffectCannon::MoveProjectiles(platform::GameObject& particle, const Vector3& target) {
    particle.transform().SetLocalPosition(Vector3(0.0f));
    particle.SetActive(true);
    StartRoutine(MoveToTarget(particle, target));
}

// The target is taken by value because the routine outlives the caller's reference; the projectile
// is held by reference and must exist until the flight ends.
platform::Routine EffectCannon::MoveToTarget(platform::GameObject& particle, Vector3 target) {
    const Vector3 start = particle.transform().position();
    float progress = 0.0f;
    while (progress <= 1.0f) {
        particle.transform().SetPosition(platform::Lerp(start, target, progress));
        // At speed 5 and 0.02 s a frame this adds 0.1, so a flight takes about 0.2 s.
        progress += platform::Time::deltaTime() * speed;
        co_await platform::NextFrame();
    }
    particle.SetActive(false);
    particle.transform().SetLocalPosition(Vector3(0.0f));
}

}  // namespace pimo
