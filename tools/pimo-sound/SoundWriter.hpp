#pragma once
// Rendered sounds to files: 16-bit PCM WAV, or Ogg Vorbis through libvorbisenc.
#include <filesystem>
#include <vector>

namespace pimo::sound {

// Interleaved samples in -1..1, `channels` 1 or 2, at 44100 Hz. Throws std::runtime_error.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);
// Quality -0.1..1 as libvorbis takes it.
void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality);

}  // namespace pimo::sound
