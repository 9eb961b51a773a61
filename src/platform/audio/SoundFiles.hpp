#pragma once
// The sound files of clips: a WAV or Ogg Vorbis file named after the clip
// ("action_crash.wav" for the clip "action_crash") under the resource root or
// the rendered assets (the build renders the game's sounds into assets/ of
// its folder; a copy of the game carries them in its assets).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::platform {

class SoundFiles {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Decoded samples: interleaved stereo 16-bit at kRate.
    struct Pcm {
        std::vector<std::int16_t> samples;
        std::size_t frames() const { return samples.size() / kChannels; }
        double seconds() const { return static_cast<double>(frames()) / kRate; }
    };

    // Where sound files are looked for, first match winning: the resource
    // root, the assets beside the executable, the build folder's assets.
    static std::vector<std::filesystem::path> Roots();
    // The file of a clip; nullopt when there is none. The roots are walked
    // once, again only when they change.
    static std::optional<std::filesystem::path> Find(std::string_view clipName);
    // Decodes a WAV or Ogg Vorbis file (any rate and channel count); nullptr
    // and a warning for a file that does not read, or the warning's text in
    // `problem` when given (a decode on another thread).
    static std::shared_ptr<const Pcm> Decode(const std::filesystem::path& file, std::string* problem = nullptr);
};

}  // namespace pimo::platform
