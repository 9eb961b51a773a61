/*
 * Flies a trail effect from a screen point to a world position along a bent path, then sets off an
 * explosion and an optional fanfare there. The public call turns the screen point into a world
 * start and launches the routine, which moves the trail frame by frame. The spawned objects are
 * kept in members, through which ClearParticles() finally disposes of them.
 */
#include "shell/CameraToWorldParticle.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo {

using platform::Vector3;

void CameraToWorldParticle::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(m_cam); }

void CameraToWorldParticle::ShowTrailingParticle(const platform::GameObject* trailParticle,
                                                 const platform::Vector2& screenPos, const Vector3& targetWorldPos,
                                                 const platform::GameObject* explosionParticle, float duration,
                                                 float maxDeviation, float delay) {
    // The assigned camera comes first, then one on this object; with neither, no effect starts.
    platform::Camera* camera = m_cam ? m_cam : gameObject().GetComponent<platform::Camera>();
    if (!camera) return;
    const platform::Ray ray = camera->ScreenPointToRay(screenPos);
    platform::RaycastHit hit;
    // Without a "UI" collider in reach the trail starts 5 units along the ray.
    Vector3 start = ray.origin + ray.direction * kStartRayLength;
    if (platform::Physics::Raycast(ray, kStartRayLength, platform::LayerMask::FromLayers({platform::Layers::UI}), hit))
        start = hit.point;
    m_lastStart = start;
    StartRoutine(
        ShowTrailingParticle(trailParticle, start, targetWorldPos, explosionParticle, duration, maxDeviation, delay));
}

platform::Routine CameraToWorldParticle::ShowTrailingParticle(const platform::GameObject* trailParticle,
                                                              const Vector3& startWorldPos,
                                                              const Vector3& targetWorldPos,
                                                              const platform::GameObject* explosionParticle,
                                                              float duration, float maxDeviation, float delay) {
    // A coroutine keeps reference parameters as references, so the positions are copied into
    // locals that last across its waits. `explosionParticle` is used only after the flight and the
    // delay, so it has to stay valid until then.
    const Vector3 start = startWorldPos;
    const Vector3 target = targetWorldPos;
    // The bend is drawn once per flight, which keeps the path smooth. With maxDeviation 2 it goes
    // -2 to 2 along x and 1 to 2 along y, so it bulges upwards.
    const float rightDeviation = platform::Random::Range(-maxDeviation, maxDeviation);
    const float upDeviation = platform::Random::Range(0.5f, 1.0f) * maxDeviation;
    platform::Scene& scene = *gameObject().scene();
    if (trailParticle) m_trail = &scene.Instantiate(*trailParticle, start, platform::kIdentity);

    float t = 0.0f;
    while (t < duration) {
        // The loop runs only while t < duration, so progress stays below 1 and a duration of 0
        // skips the flight without dividing. At t 0.5 of 2 seconds the trail is a quarter of the
        // way, plus the bend scaled by the curve at 0.25.
        const float progress = t / duration;
        if (platform::GameObject* trail = m_trail.get())
            trail->transform().SetPosition(start + (target - start) * progress +
                                           Vector3(rightDeviation, upDeviation, 0.0f) * m_curve.Evaluate(progress));
        t += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    co_await platform::WaitForSeconds(delay);

    if (explosionParticle) m_explosion = &scene.Instantiate(*explosionParticle, target, platform::kIdentity);
    if (platform::GameObject* trail = m_trail.get())
        m_particle = trail->GetComponentInChildren<platform::ParticleSystem>(true);
    // The fanfare takes the target's x and z but stands at height 0.
    if (m_fanfareText)
        m_fanfare = &scene.Instantiate(*m_fanfareText, Vector3(target.x, 0.0f, target.z), platform::kIdentity);
    ClearParticles(5.0f);
}

// The trail's particle system is cleared and destroyed at once, while the explosion, trail and
// fanfare objects stay for `time` more seconds. Those that were not created or are already gone
// are skipped.
void CameraToWorldParticle::ClearParticles(float time) {
    if (platform::ParticleSystem* particle = m_particle.get()) {
        particle->Clear();
        gameObject().scene()->DestroyImmediate(*particle);
    }
    m_particle.Reset();
    platform::Scene& scene = *gameObject().scene();
    if (platform::GameObject* explosion = m_explosion.get()) scene.Destroy(*explosion, time);
    if (platform::GameObject* trail = m_trail.get()) scene.Destroy(*trail, time);
    if (platform::GameObject* fanfare = m_fanfare.get()) scene.Destroy(*fanfare, time);
}

}  // namespace pimo
