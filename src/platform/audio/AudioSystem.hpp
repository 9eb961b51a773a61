#pragma once
// Moves the enabled audio players on in the systems phase, on unscaled time,
// and keeps a bounded record of what was played for tests and diagnostics.
// One process-wide instance; it joins the running engine when the first
// player is enabled and forgets it when the engine shuts down.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class AudioClip;
class AudioSource;
class Engine;

enum class AudioPlayKind { Play, PlayOneShot, Stop, Pause, UnPause, Finished };

struct AudioPlayRecord {
    std::int64_t frame;
    std::string source;  // the player's object name
    std::string clip;    // clip name, "" for none
    AudioPlayKind kind;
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
    const std::deque<AudioPlayRecord>& history() const { return m_history; }
    // Records of one kind, oldest first (handy in tests).
    std::vector<AudioPlayRecord> HistoryOf(AudioPlayKind kind) const;
    void ClearHistory() { m_history.clear(); }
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
    std::deque<AudioPlayRecord> m_history;
    std::size_t m_historyLimit = kDefaultHistoryLimit;
};

}  // namespace pimo::platform
