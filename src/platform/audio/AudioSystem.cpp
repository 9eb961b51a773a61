/*
 * Drives the enabled players once per systems pass and logs their actions in a ring of reused
 * records. Players register themselves, and registering also joins the current engine if there is
 * one. The list borrows its pointers, so a player must unregister before it is destroyed. Shutdown
 * empties the list and the history and forgets the engine, so a later Register can join a new one.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

namespace pimo::platform {

AudioPlayRecord& AudioHistory::Push(std::size_t limit) {
    if (m_slots.empty()) {
        // Every slot at once, with room for the usual names: later plays allocate nothing.
        m_slots.resize(std::max<std::size_t>(limit, 1));
        for (AudioPlayRecord& slot : m_slots) {
            slot.source.reserve(kNameRoom);
            slot.clip.reserve(kNameRoom);
        }
    }
    // Drops down to limit - 1 to make room for the new record. A limit of 0 would mean no bound
    // here, but Record returns before it gets this far.
    if (limit > 0 && m_count >= limit) DropOldest(limit - 1);
    // Reached when the limit was raised after the slots were made. Slots holding records 4, 1, 2,
    // 3 with m_first = 1 are rotated to 1, 2, 3, 4, so the added slot follows the newest.
    if (m_count == m_slots.size()) {
        std::rotate(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_first), m_slots.end());
        m_first = 0;
        m_slots.emplace_back();
    }
    AudioPlayRecord& slot = m_slots[(m_first + m_count) % m_slots.size()];
    ++m_count;
    return slot;
}

void AudioHistory::DropOldest(std::size_t keep) {
    while (m_count > keep) {
        // Only the indexes move; the strings keep their memory for the next Push.
        m_first = (m_first + 1) % m_slots.size();
        --m_count;
    }
}

void AudioHistory::Clear() {
    m_first = 0;
    m_count = 0;
}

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
    // Erasing during the pass would shift later players under the running index, and one would
    // miss its step. The null entry is removed after the loop.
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
    AudioPlayRecord& record = m_history.Push(m_historyLimit);
    record.frame = Time::frameCount();
    // assign writes into the slot's existing buffer, so it allocates only when a name outgrows it.
    record.source.assign(source.gameObject().name());
    if (clip)
        record.clip.assign(clip->name());
    else
        record.clip.clear();
    record.kind = kind;
}

std::vector<AudioPlayRecord> AudioSystem::HistoryOf(AudioPlayKind kind) const {
    std::vector<AudioPlayRecord> out;
    for (std::size_t i = 0; i < m_history.size(); ++i)
        if (m_history[i].kind == kind) out.push_back(m_history[i]);
    return out;
}

void AudioSystem::SetHistoryLimit(std::size_t limit) {
    m_historyLimit = limit;
    m_history.DropOldest(limit);
}

void AudioSystem::OnSystems() {
    const float dt = Time::unscaledDeltaTime();
    m_inPass = true;
    // Players enabled during the pass start next frame.
    const std::size_t count = m_sources.size();
    // Goes by index because a player registered during the pass may make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i)
        if (AudioSource* source = m_sources[i]) source->Advance(dt);
    m_inPass = false;
    std::erase(m_sources, nullptr);
}

void AudioSystem::OnEngineShutdown() {
    m_engine = nullptr;
    m_sources.clear();
    m_history.Clear();
}

}  // namespace pimo::platform
