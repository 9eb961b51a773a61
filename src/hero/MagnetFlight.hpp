#pragma once
// The flight of a pickup to the hero: from where it lay to one unit above
// him, progress growing by `coinMagnetSpeed` per second; true once it arrived.
#include <algorithm>

#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

inline bool AdvanceMagnetFlight(platform::Transform& pickup, const platform::Vector3& from,
                                const platform::Vector3& hero, float speed, float& progress) {
    progress += platform::Time::deltaTime() * speed;
    pickup.SetPosition(platform::Lerp(from, hero + platform::Vector3(0.0f, 1.0f, 0.0f), std::min(progress, 1.0f)));
    return progress >= 1.0f;
}

}  // namespace pimo
