/*
 * Forwards static calls to the one physics world, which holds the colliders, the gravity and the
 * layer table, so this class keeps no state of its own.
 */
#include "platform/physics/Physics.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace pimo::platform {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                      RaycastHit& hit) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, mask, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
    return PhysicsWorld::Instance().Raycast(ray.origin, ray.direction, maxDistance, mask, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask) {
    // The null only drops the result: the world still searches for the nearest hit, at the cost of
    // the full query.
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, mask, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask mask) {
    return PhysicsWorld::Instance().RaycastAll(origin, direction, maxDistance, mask);
}

Vector3 Physics::gravity() { return PhysicsWorld::Instance().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Instance().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores which layers meet, so the flag is inverted here and again in the getter.
    PhysicsWorld::Instance().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An out-of-range layer meets nothing in the table and so reads as ignored.
    return !PhysicsWorld::Instance().layerCollisions().Collides(layerA, layerB);
}

}  // namespace pimo::platform
