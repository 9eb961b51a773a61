#pragma once
// Advances every enabled particle system in the systems phase, in the order
// in which they were enabled. One process-wide instance; it joins the
// running engine when the first system is enabled and forgets it when the
// engine shuts down.
#include <cstddef>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class Engine;
class ParticleSystem;

class ParticleSystemManager final : public EngineSystem {
public:
    static ParticleSystemManager& Instance();

    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    std::size_t systemCount() const;
    // The enabled systems in enabling order (outside the systems phase none is nullptr).
    const std::vector<ParticleSystem*>& systems() const { return m_systems; }

    void OnSystems() override;
    void OnEngineShutdown() override;

private:
    ParticleSystemManager() = default;
    void Attach();

    Engine* m_engine = nullptr;
    std::vector<ParticleSystem*> m_systems;  // borrowed; nullptr marks a removal during the pass
    bool m_inPass = false;
};

}  // namespace pimo::platform
