#pragma once
// Plays through SDL's audio what the scene's audio players play, for clips
// that have a sound file: a WAV file named after the clip anywhere under the
// resource root ("Sound/BGM/Title.wav" for the clip "Title"). Clips without
// a file stay silent, as headless. The players stay the clock: a voice
// follows its player's play position, volume and pause.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pimo::platform {

class AudioSource;
class Scene;
class SdlRuntime;

class SoundOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Opens the default output device; without one it stays silent after one log line.
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool open() const { return m_device != 0; }
    // Brings the voices in line with the players (once a frame).
    void Sync(const Scene& scene);
    std::size_t voiceCount() const;

private:
    struct Samples {
        std::vector<float> frames;  // interleaved stereo at kRate
        std::size_t count() const { return frames.size() / kChannels; }
    };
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
        float time = 0.0f;
        std::size_t oneShots = 0;
    };

    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Mix(float* out, int frames);
    std::shared_ptr<const Samples> SamplesFor(const std::string& clipName);
    std::shared_ptr<const Samples> LoadWav(const std::filesystem::path& file) const;
    void IndexFiles();

    std::unique_ptr<SdlRuntime> m_sdl;
    std::uint32_t m_device = 0;
    mutable std::mutex m_mutex;  // guards m_voices against the audio thread
    std::vector<Voice> m_voices;
    std::optional<std::map<std::string, std::filesystem::path>> m_files;  // clip name -> file
    std::map<std::string, std::shared_ptr<const Samples>> m_loaded;      // nullptr: unreadable
    std::map<const AudioSource*, Seen> m_seen;
    std::int64_t m_historyFrame = -1;  // last frame whose one-shot records were handled
    std::size_t m_historyAtFrame = 0;  // records of that frame already handled
};

}  // namespace pimo::platform
