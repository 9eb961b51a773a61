#pragma once
// The friendship level-up effect: a missile copied from its template flies
// from `origin` to `target` (offsets from the effect) along two curves, ends in
// a burst and raises `particleFinished`.
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

class FriendshipPowerUpEffect final : public platform::Component {
public:
    PIMO_COMPONENT(FriendshipPowerUpEffect)

    // A missile arrived and burst.
    static inline platform::Event<> particleFinished;

    // Starts one more missile.
    void PlayPowerUpEffect();
    // Ends every flight without a burst or an event.
    void StopPowerUpEffect();

    platform::GameObject* missileTemplate = nullptr;
    platform::ParticleSystem* psPowerUp = nullptr;
    platform::AnimationCurve curveX;
    platform::AnimationCurve curveY;
    float missileSpeed = 1.0f;  // progress per second of scaled time
    platform::Vector3 origin;
    platform::Vector3 target;

    const std::vector<platform::GameObject*>& missiles() const { return m_missiles; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine Fly(platform::GameObject* missile);

    std::vector<platform::GameObject*> m_missiles;
    std::vector<platform::RoutineHandle> m_flights;
};

}  // namespace pimo
