/*
 * Keeps a list of borrowed particle systems and advances it once per OnSystems call. Register
 * first joins the current engine, then appends the system unless it is already listed. While a
 * pass runs, Unregister only blanks the entry, so the loop's indices stay valid, and the pass
 * drops the blanks at its end.
 */
#include "platform/particles/ParticleSystemManager.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace pimo::platform {

ParticleSystemManager& ParticleSystemManager::Instance() {
    static ParticleSystemManager instance;
    return instance;
}

void ParticleSystemManager::Attach() {
    Engine* engine = Engine::TryCurrent();
    // With no engine running m_engine stays as it is, and the next Register tries again.
    if (!engine || engine == m_engine) return;
    engine->AddSystem(*this);
    m_engine = engine;
}

void ParticleSystemManager::Register(ParticleSystem& system) {
    Attach();
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end()) m_systems.push_back(&system);
}

void ParticleSystemManager::Unregister(ParticleSystem& system) {
    auto it = std::find(m_systems.begin(), m_systems.end(), &system);
    if (it == m_systems.end()) return;
    if (m_inPass)
        *it = nullptr;
    else
        m_systems.erase(it);
}

std::size_t ParticleSystemManager::systemCount() const {
    return static_cast<std::size_t>(std::count_if(m_systems.begin(), m_systems.end(), [](auto* s) { return s; }));
}

void ParticleSystemManager::OnSystems() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    m_inPass = true;
    // Systems enabled during the pass start next frame.
    const std::size_t count = m_systems.size();
    // Walks by index, since a Register during AdvanceFrame may reallocate the list and would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (ParticleSystem* system = m_systems[i]) system->AdvanceFrame(scaled, unscaled);
    m_inPass = false;
    std::erase(m_systems, nullptr);
}

void ParticleSystemManager::OnEngineShutdown() {
    m_engine = nullptr;
    m_systems.clear();
}

}  // namespace pimo::platform
