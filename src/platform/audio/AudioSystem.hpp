#pragma once
// Moves the enabled audio players on in the systems phase, on unscaled time,
// and keeps a bounded record of what was played for tests and diagnostics.
// One process-wide instance; it joins the running engine when the first
// player is enabled and forgets it when the engine shuts down.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class AudioClip;
class AudioSource;
class Engine;

enum class AudioPlayKind { Play, PlayOneShot, Stop, Pause, UnPause, Finished };

struct AudioPlayRecord {
    std::int64_t frame = 0;
    std::string source;  // the player's object name
    std::string clip;    // clip name, "" for none
    AudioPlayKind kind = AudioPlayKind::Play;
};

// The play records, oldest first, in slots that are reused: once the history
// is full, recording a play allocates nothing.
class AudioHistory {
public:
    static constexpr std::size_t kNameRoom = 40;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const AudioPlayRecord& operator[](std::size_t i) const { return m_slots[(m_first + i) % m_slots.size()]; }
    const AudioPlayRecord& back() const { return (*this)[m_count - 1]; }

    // The slot for a new record (its old text kept for reuse); the oldest goes
    // first when `limit` records are held.
    AudioPlayRecord& Push(std::size_t limit);
    void DropOldest(std::size_t keep);
    void Clear();

private:
    std::vector<AudioPlayRecord> m_slots;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
};

class AudioSystem final : public EngineSystem {
public:
    static constexpr std::size_t kDefaultHistoryLimit = 4096;

    static AudioSystem& Instance();

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    std::size_t sourceCount() const;

    void Record(const AudioSource& source, const AudioClip* clip, AudioPlayKind kind);
    // Oldest first; at most historyLimit() entries.
    const AudioHistory& history() const { return m_history; }
    // Records of one kind, oldest first (handy in tests).
    std::vector<AudioPlayRecord> HistoryOf(AudioPlayKind kind) const;
    void ClearHistory() { m_history.Clear(); }
    std::size_t historyLimit() const { return m_historyLimit; }
    void SetHistoryLimit(std::size_t limit);

    void OnSystems() override;
    void OnEngineShutdown() override;

private:
    AudioSystem() = default;
    void Attach();

    Engine* m_engine = nullptr;
    std::vector<AudioSource*> m_sources;  // borrowed; nullptr marks a removal during the pass
    bool m_inPass = false;
    AudioHistory m_history;
    std::size_t m_historyLimit = kDefaultHistoryLimit;
};

}  // namespace pimo::platform
