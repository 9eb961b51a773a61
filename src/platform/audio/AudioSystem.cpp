#include "platform/audio/AudioSystem.hpp"

#include <algorithm>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

namespace pimo::platform {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

void AudioSystem::Attach() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine == m_engine) return;
    engine->AddSystem(*this);
    m_engine = engine;
}

void AudioSystem::Register(AudioSource& source) {
    Attach();
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    auto it = std::find(m_sources.begin(), m_sources.end(), &source);
    if (it == m_sources.end()) return;
    if (m_inPass)
        *it = nullptr;
    else
        m_sources.erase(it);
}

std::size_t AudioSystem::sourceCount() const {
    return static_cast<std::size_t>(std::count_if(m_sources.begin(), m_sources.end(), [](auto* s) { return s; }));
}

void AudioSystem::Record(const AudioSource& source, const AudioClip* clip, AudioPlayKind kind) {
    if (m_historyLimit == 0) return;
    while (m_history.size() >= m_historyLimit) m_history.pop_front();
    m_history.push_back({Time::frameCount(), source.gameObject().name(), clip ? clip->name() : std::string(), kind});
}

std::vector<AudioPlayRecord> AudioSystem::HistoryOf(AudioPlayKind kind) const {
    std::vector<AudioPlayRecord> out;
    for (const AudioPlayRecord& r : m_history)
        if (r.kind == kind) out.push_back(r);
    return out;
}

void AudioSystem::SetHistoryLimit(std::size_t limit) {
    m_historyLimit = limit;
    while (m_history.size() > m_historyLimit) m_history.pop_front();
}

void AudioSystem::OnSystems() {
    const float dt = Time::unscaledDeltaTime();
    m_inPass = true;
    // Players enabled during the pass start next frame.
    const std::size_t count = m_sources.size();
    for (std::size_t i = 0; i < count; ++i)
        if (AudioSource* source = m_sources[i]) source->Advance(dt);
    m_inPass = false;
    std::erase(m_sources, nullptr);
}

void AudioSystem::OnEngineShutdown() {
    m_engine = nullptr;
    m_sources.clear();
    m_history.clear();
}

}  // namespace pimo::platform
