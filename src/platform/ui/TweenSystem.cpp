/*
 * Holds the live sequences, advances them once per systems phase and drops the finished ones
 * afterwards, attaching to the current engine on each access through Instance.
 */
#include "platform/ui/TweenSystem.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/TweenSequence.hpp"

namespace pimo::platform {

TweenSystem& TweenSystem::Instance() {
    static TweenSystem instance;
    instance.EnsureAttached();
    return instance;
}

void TweenSystem::EnsureAttached() {
    Engine* engine = Engine::TryCurrent();
    // Without an engine the list is kept as it is; attaching to a different one empties it.
    if (engine == m_engine || !engine) return;
    m_sequences.clear();
    m_engine = engine;
    engine->AddSystem(*this);
}

void TweenSystem::Add(std::shared_ptr<detail::TweenSequenceState> sequence) {
    m_sequences.push_back(std::move(sequence));
}

void TweenSystem::OnSystems() {
    // Sequences made by a callback during this pass start in the next frame.
    const std::size_t count = m_sequences.size();
    const double dt = Time::deltaTime();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenSequenceState> sequence = m_sequences[i];  // the list may grow
        sequence->Advance(dt);
    }
    // Erased only after the loop, which goes by index.
    std::erase_if(m_sequences, [](const auto& s) { return s->killed || s->complete; });
}

void TweenSystem::OnEngineShutdown() {
    // Handles outside still share these states, so the mark makes their IsActive false.
    for (auto& sequence : m_sequences) sequence->killed = true;
    m_sequences.clear();
    m_engine = nullptr;
}

}  // namespace pimo::platform
