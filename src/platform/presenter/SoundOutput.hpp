#pragma once
// Plays through SDL's audio what the scene's audio players play, for clips
// that have a sound file (`SoundFiles`: "Sound/BGM/Title.ogg" for the clip
// "Title"). Clips without a file stay silent, as headless. The players stay
// the clock: a voice follows its player's play position, volume and pause.
//
// Effects (WAV) are read on first use and kept; music (Ogg Vorbis) is decoded
// on a worker thread and starts sounding once read, at its player's place,
// and the least recently heard tracks beyond a few are let go. The audio
// thread only mixes: it allocates and frees nothing, and a limiter keeps
// several loud sounds at once below full scale.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SoundFiles.hpp"
#include "platform/scene/LiveList.hpp"

namespace pimo::platform {

class AudioSource;
class Scene;
class SdlRuntime;

class SoundOutput {
public:
    static constexpr int kRate = SoundFiles::kRate;
    static constexpr int kChannels = SoundFiles::kChannels;
    static constexpr std::size_t kMaxVoices = 64;
    // Decoded tracks kept while nothing plays them.
    static constexpr std::size_t kKeptTracks = 3;
    // The limiter's ceiling for the mixed output.
    static constexpr float kCeiling = 0.89f;

    // Opens the default output device; without one it stays silent after one log line.
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool open() const { return m_device != 0; }
    // Brings the voices in line with the players (once a frame).
    void Sync(const Scene& scene);
    std::size_t voiceCount() const;
    // True while a file asked for is still being decoded.
    bool decoding() const;

    // What the device was given since the last call.
    struct MixStats {
        std::uint64_t frames = 0;
        float peak = 0.0f;  // largest absolute sample
        float rms = 0.0f;
    };
    MixStats TakeMixStats();

private:
    using Samples = SoundFiles::Pcm;
    struct Voice {
        const AudioSource* source = nullptr;  // borrowed; the key of a clip voice
        bool oneShot = false;
        std::shared_ptr<const Samples> samples;
        double position = 0.0;  // frames
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool done = false;
    };
    struct Seen {
        const AudioSource* source = nullptr;
        float time = 0.0f;
        std::size_t oneShots = 0;
    };
    struct Entry {
        std::shared_ptr<const Samples> samples;  // nullptr: unreadable or still decoding
        bool pending = false;
        bool track = false;  // decoded in the background, let go when unheard
        std::int64_t lastUse = 0;
    };
    struct Job {
        std::string name;
        std::filesystem::path file;
    };
    struct Done {
        std::string name;
        std::shared_ptr<const Samples> samples;
        std::string problem;
    };

    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Mix(float* out, int frames);
    // The samples of a clip; nullptr while a track decodes or when it has no good file.
    std::shared_ptr<const Samples> SamplesFor(const std::string& clipName);
    void Decoder();
    void CollectDecoded();
    void LetGoOfUnheardTracks();
    const Seen* SeenBefore(const AudioSource* source) const;
    Voice* AddVoice();

    std::unique_ptr<SdlRuntime> m_sdl;
    std::uint32_t m_device = 0;
    mutable std::mutex m_mutex;  // guards m_voices and the mix figures against the audio thread
    std::vector<Voice> m_voices;
    float m_limiterGain = 1.0f;  // audio thread
    MixStats m_stats;
    double m_statsEnergy = 0.0;

    std::map<std::string, Entry, std::less<>> m_loaded;
    std::int64_t m_syncs = 0;
    // Buffers of Sync, kept from frame to frame.
    LiveList<AudioSource> m_liveSources;  // found again only when the scene's live set changes
    std::vector<const AudioSource*> m_sources;
    std::vector<Seen> m_seen;
    std::vector<Seen> m_seenNow;
    std::int64_t m_historyFrame = -1;  // last frame whose one-shot records were handled
    std::size_t m_historyAtFrame = 0;  // records of that frame already handled

    // The decoding worker.
    mutable std::mutex m_jobsMutex;
    std::condition_variable m_jobsReady;
    std::deque<Job> m_jobs;
    std::vector<Done> m_done;
    bool m_stopping = false;
    std::thread m_decoder;
};

}  // namespace pimo::platform
