#pragma once
// A pooled door that fades the screen to white as the hero closes in on it,
// then hands over to the god-ray fade once he is within 3 units and no longer
// getting closer.
#include <functional>

#include "track/ATrackObject.hpp"

namespace pimo {

class IFadeScreen;

namespace platform {
class Collider;
}

class DoorWhiteObject final : public ATrackObject {
public:
    PIMO_COMPONENT(DoorWhiteObject)

    // How a door reaches the screen "FadeScreenUI"; the screen framework sets it.
    static inline std::function<IFadeScreen*()> FindFadeScreen;
    static constexpr float GodrayFadeSeconds = 0.7f;
    static constexpr float NearSqrDistance = 9.0f;  // within 3 units

    // 1 - d / startDistance, kept in 0..1; a start at the door itself gives 1.
    static float FadeValue(float sqrDistance, float startSqrDistance);

    void Awake() override;
    // Collider on, not fading, then in play.
    void Spawn() override;
    // Collider off, not fading, then out of play.
    void Despawn() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void Update() override;

    platform::Collider* col = nullptr;  // its own trigger
    float fadeInDuration = 5.0f;        // not read
    float fadeOutDuration = 0.7f;       // not read
    float closestDistance = 0.0f;       // squared, world units
    float startDistance = 0.0f;         // squared, world units
    bool fading = false;
    IFadeScreen* fadeScreen = nullptr;  // borrowed

private:
    // The hero body's squared distance to the door; false when there is no hero.
    bool HeroSqrDistance(float& out) const;
    bool RunIsRunning() const;
};

}  // namespace pimo
