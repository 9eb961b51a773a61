/*
 * Looks for obstacles ahead of the hero with rays and turns the ones it hits into explosions and
 * coins. SetTrackManager and OnPowerWarmup fetch the pool, the hash and the hero's body that the
 * later steps read, so both belong before the first update. OnUpdateWhileActivated calls Scan,
 * which starts a TryShootAt routine for the obstacle it hits; those routines share
 * targetedObstacles, so an obstacle under fire gets no second shot. The launcher moves from the
 * item to the camera at the start, and back when the power ends or the character stops.
 */
#include "hero/FriendshipPowerUpLulo.hpp"

#include <algorithm>

#include "core/ICharacterControl.hpp"
#include "core/IEffectPoolManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoDebugger.hpp"
#include "hero/EffectCannon.hpp"
#include "hero/GameCamera.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/StableHash.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"
#include "track/ObstacleObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

void FriendshipPowerUpLulo::RemapReferences(const platform::CloneMap& map) {
    FriendshipPowerUp::RemapReferences(map);
    // The copy constructor takes both pointers over as they are, so without this step a cloned
    // item would go on using the launcher and the cannon of its template.
    launcher = map.Remap(launcher);
    particlesEffect = map.Remap(particlesEffect);
}

void FriendshipPowerUpLulo::SetTrackManager(ITrackManager* manager) {
    FriendshipPowerUp::SetTrackManager(manager);
    if (launcher && !launcher->activeSelf()) {
        // The launcher goes on first and off last, so that the projectiles are switched while
        // their launcher is active. A launcher that is already active skips the whole step.
        launcher->SetActive(true);
        if (particlesEffect)
            for (platform::GameObject* projectile : particlesEffect->projectiles)
                if (projectile && !projectile->activeSelf()) {
                    projectile->SetActive(true);
                    projectile->SetActive(false);
                }
        launcher->SetActive(false);
    }
    IGameplayManager* gm = gameplay();
    m_particlePool = gm ? gm->particlePool() : nullptr;
    m_explosionPoolIdentifierHash = platform::StableHash(explosionPoolIdentifier);
    targetedObstacles.reserve(8);
}

Routine FriendshipPowerUpLulo::OnPowerWarmup() {
    m_heroBody = heroBody();
    co_return;
}

void FriendshipPowerUpLulo::ActivateLauncher() {
    if (!launcher) return;
    launcher->SetActive(true);
    IGameplayManager* gm = gameplay();
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    // Without a camera the launcher keeps its present parent but still gets the local pose below,
    // half a unit back on its own Z axis, from where SlideLauncher brings it forward.
    if (GameCamera* camera = control ? control->gameCamera() : nullptr)
        launcher->transform().SetParent(&camera->transform(), false);
    launcher->transform().SetLocalPosition(Vector3(0.0f, 0.0f, -0.5f));
    launcher->transform().SetLocalRotation(platform::kIdentity);
}

void FriendshipPowerUpLulo::DeactivateLauncher() {
    if (!launcher) return;
    launcher->transform().SetParent(&transform(), false);
    launcher->transform().SetLocalPosition(Vector3(0.0f));
    launcher->transform().SetLocalRotation(platform::kIdentity);
    launcher->SetActive(false);
}

Routine FriendshipPowerUpLulo::OnPowerBegin() {
    ActivateLauncher();
    if (IGameplayManager* gm = gameplay()) gm->isLu = true;
    GreyOutPowButtons();
    // The slide runs as a routine of its own, so the power begins without waiting for it;
    // OnPowerEnded, in contrast, awaits its slide before it hides the launcher.
    StartRoutine(SlideLauncher(Vector3(0.0f)));
    co_return;
}

Routine FriendshipPowerUpLulo::SlideLauncher(Vector3 target) {
    if (!launcher) co_return;
    platform::Transform& t = launcher->transform();
    // Each frame covers a share of the remaining way, so the launcher slows down as it nears the
    // target and the loop stops within 0.1 units of it. From z = -0.5 to 0 with frames of 0.02 s
    // the share is 0.04: -0.5, -0.48, -0.461 and so on, about 0.8 s in all.
    while (platform::SqrDistance(t.localPosition(), target) >= 0.01f) {
        t.SetLocalPosition(platform::Lerp(t.localPosition(), target, 2.0f * platform::Time::deltaTime()));
        co_await platform::NextFrame();
    }
}

bool FriendshipPowerUpLulo::Scan(const Vector3& from, const Vector3& direction) {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from, direction, attackRange, attackTargetLayers, hit)) return false;
    platform::GameObject* object = hit.gameObject();
    ObstacleObject* obstacle = object ? object->GetComponentInParent<ObstacleObject>() : nullptr;
    if (!obstacle) {
        PimoDebugger::PrintWarning("The coin blaster hit a collider that belongs to no obstacle");
        // Counts as a hit although nothing is shot, so the caller casts no more rays this frame.
        // The same holds for an obstacle that is already targeted.
        return true;
    }
    StartRoutine(TryShootAt(obstacle));
    return true;
}

void FriendshipPowerUpLulo::OnUpdateWhileActivated() {
    transform().SetPosition(transform().position() + Vector3(0.0f, 1.0f, 0.0f) * platform::Time::deltaTime());
    if (!m_heroBody) return;
    const Vector3 body = m_heroBody->position();
    const Vector3 forward = m_heroBody->forward();
    // The first rays climb from height 0 to just below the body, so that low obstacles are found
    // while the hero is in the air; ten more start at the body and reach 1.8 above it. With the
    // body at height 0.5 they start at 0, 0.2 and 0.4, then at 0.5 to 2.3.
    for (Vector3 point(body.x, 0.0f, body.z); point.y < body.y; point.y += 0.2f)
        if (Scan(point, forward)) return;
    for (int k = 0; k < 10; ++k)
        if (Scan(body + Vector3(0.0f, 0.2f * k, 0.0f), forward)) return;
}

Routine FriendshipPowerUpLulo::TryShootAt(ObstacleObject* obstacle) {
    if (std::find(targetedObstacles.begin(), targetedObstacles.end(), obstacle) != targetedObstacles.end()) co_return;
    targetedObstacles.push_back(obstacle);
    if (launcher)
        if (auto* animator = launcher->GetComponentInChildren<platform::Animator>(true)) animator->SetTrigger("Shoot");
    PlaySound("powerup_lulo");
    const platform::Transform& t = obstacle->transform();
    if (particlesEffect) particlesEffect->ShootProjectiles(t.position() + t.forward() + Vector3(0.0f, 2.0f, 0.0f));
    co_await platform::WaitForSeconds(kCoinSpawnDelay);
    // An obstacle recycled meanwhile stands at the parking point: nothing to replace.
    if (obstacle->Spawned()) {
        // Both replacements read the obstacle's position, so they come before it is taken off the
        // track.
        ReplaceWithExplosion(*obstacle);
        ReplaceWithCoin(*obstacle);
        if (ITrackManager* tm = TrackManager()) tm->DeactivateTrackObjectWithPowerUp(*obstacle);
    }
    co_await platform::NextFrame();
    // The entry outlives the removal by a frame. If CharacterStoppedListener has emptied the list
    // meanwhile, there is nothing to erase.
    std::erase(targetedObstacles, obstacle);
}

void FriendshipPowerUpLulo::ReplaceWithExplosion(ObstacleObject& obstacle) {
    if (!m_particlePool) return;
    const platform::Transform& t = obstacle.transform();
    for (const Vector3& p : obstacle.ExplosionPositions())
        m_particlePool->GetObjectDelayed(m_explosionPoolIdentifierHash,
                                         t.position() + t.rotation() * (p + Vector3(0.0f, 1.0f, 0.0f)),
                                         platform::kIdentity, true, 5.0f);
}

void FriendshipPowerUpLulo::ReplaceWithCoin(ObstacleObject& obstacle) {
    PlaySound("powerup_lulo_coin");
    ITrackManager* tm = TrackManager();
    if (!tm) return;
    const platform::Transform& t = obstacle.transform();
    for (const Vector3& p : obstacle.CoinPositions())
        tm->SpawnObjectInstantly(Identifiers::COIN, t.position() + t.rotation() * (p + Vector3(0.0f, 1.0f, 0.0f)),
                                 obstacle.SpawnIndex());
}

Routine FriendshipPowerUpLulo::OnPowerEnded() {
    co_await FriendshipPowerUp::OnPowerEnded();
    co_await SlideLauncher(Vector3(0.0f, 0.0f, -0.5f));
    DeactivateLauncher();
    if (IGameplayManager* gm = gameplay()) gm->isLu = false;
    ApplyPowButtonRule();
}

void FriendshipPowerUpLulo::CharacterStoppedListener() {
    FriendshipPowerUp::CharacterStoppedListener();
    DeactivateLauncher();
    // An entry left here would keep its obstacle from being shot at later.
    targetedObstacles.clear();
}

}  // namespace pimo
