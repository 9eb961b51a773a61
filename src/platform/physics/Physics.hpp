#pragma once
// The game's entry to physics queries and settings, on the running engine's
// physics world. Queries read the transforms as they are at the call.
#include <limits>
#include <vector>

#include "platform/math/Ray.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/RaycastHit.hpp"

namespace pimo::platform {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest enabled collider on an active object, on a layer in `mask`,
    // within `maxDistance` (kInfinity for no limit) along `direction` (need
    // not be unit). Triggers are hit; a ray that starts inside a collider
    // misses that collider. False for a zero direction or a negative length.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                        RaycastHit& hit);
    static bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit);
    // Whether anything is hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything());
    // Every collider met, nearest first (ties by registration order).
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());

    // Acceleration of dynamic bodies that use gravity; default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The layer-collision matrix: all pairs meet until told otherwise.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace pimo::platform
