/*
 * Both lookups climb from the hit object through its parents, so a tag on an obstacle's body also
 * covers pieces hung below it.
 */
#include "track/ObstacleTag.hpp"

#include "platform/scene/GameObject.hpp"

namespace pimo {

DeathAnim ObstacleTag::DeathAnimOf(const platform::GameObject& hit) {
    const ObstacleTag* tag = hit.GetComponentInParent<ObstacleTag>();
    return tag ? tag->deathAnim : DeathAnim::WALL_CRASH;
}

pimo::DeathSound ObstacleTag::DeathSoundOf(const platform::GameObject& hit) {
    const ObstacleTag* tag = hit.GetComponentInParent<ObstacleTag>();
    return tag ? tag->deathSound : pimo::DeathSound::NONE;
}

}  // namespace pimo
