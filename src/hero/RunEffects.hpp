#pragma once
// The run's own effects around the hero, each a pooled particle system of
// the controller's template that bursts where it is asked to: sparkles where
// a coin or an item is picked up, a glow when a power starts and a puff of
// smoke when it ends, dust where the hero crashes, and a rising glow with
// sparkles as he runs on after a revive. The systems simulate in world
// space, so what a burst left stays behind as the hero runs on.
#include <array>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class GameObject;
class ParticleSystem;
}  // namespace pimo::platform

namespace pimo {

class RunEffects final : public platform::Component {
public:
    PIMO_COMPONENT(RunEffects)

    enum class Burst { CoinPickup, ItemPickup, PowerStart, PowerEnd, Crash, Revive };
    static constexpr int kBursts = 6;

    // The run's effects, while a controller with them is enabled; nullptr otherwise.
    static RunEffects* Current() { return s_current; }
    // Bursts at a world point; does nothing without a current instance.
    static void At(Burst burst, const platform::Vector3& where);

    // Builds the systems under `root` (the controller's template).
    static void Build(platform::GameObject& root);

    void Play(Burst burst, const platform::Vector3& where);
    platform::ParticleSystem* system(Burst burst) const { return m_systems[static_cast<std::size_t>(burst)]; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static inline RunEffects* s_current = nullptr;
    // Two systems a burst: the main one and, for some, a second look beside it.
    std::array<platform::ParticleSystem*, kBursts> m_systems{};
    std::array<platform::ParticleSystem*, kBursts> m_extras{};
};

}  // namespace pimo
