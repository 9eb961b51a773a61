/*
 * Finds the sound file for a clip name and decodes it to stereo 16-bit samples at one fixed rate.
 * Find searches an index of the "Sound" folders, built on first use and again when the list of
 * roots changes, all under one mutex. Decode picks the reader by extension, and both readers end
 * in Convert. Decode does not touch the index, and its messages go through Report, either to the
 * log or to the caller's string.
 */
#include "platform/audio/SoundFiles.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// A sound file larger than this is not a game sound; it is refused.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Where a decode on another thread puts its complaint (the log is the main thread's).
thread_local std::string* tProblem = nullptr;

// Holds one message only: a later report in the same decode replaces the earlier one.
void Report(const std::string& message) {
    if (tProblem)
        *tProblem = message;
    else
        Log::Warning(message);
}

// The mutex guards the other fields; Find holds it while it compares, rebuilds and searches.
struct Index {
    std::mutex mutex;
    std::vector<fs::path> roots;
    std::map<std::string, fs::path, std::less<>> files;  // clip name -> file
    bool built = false;
};

Index& TheIndex() {
    static Index index;
    return index;
}

void Build(Index& index, std::vector<fs::path> roots) {
    index.files.clear();
    for (const fs::path& root : roots) {
        std::error_code error;
        const fs::path sound = root / "Sound";
        // The error_code overloads keep a missing or unreadable folder from throwing; such a root
        // is skipped.
        if (!fs::is_directory(sound, error)) continue;
        for (fs::recursive_directory_iterator it(sound, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            std::string ext = it->path().extension().string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // emplace keeps the first entry for a name, so an earlier root wins over a later one.
            // The key is the file name alone: "Sound/BGM/x.OGG" is found as "x", whatever its
            // subfolder.
            if ((ext == ".wav" || ext == ".ogg") && it->is_regular_file(error))
                index.files.emplace(it->path().stem().string(), it->path());
        }
    }
    index.roots = std::move(roots);
    index.built = true;
}

// Converts decoded samples of any layout to stereo 16-bit at kRate.
std::shared_ptr<const SoundFiles::Pcm> Convert(const fs::path& file, const std::uint8_t* data, std::size_t bytes,
                                               SDL_AudioFormat format, int channels, int rate) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, SoundFiles::kChannels,
                          SoundFiles::kRate) < 0) {
        Report("Sound: cannot convert " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
    // times the input.
    std::vector<std::uint8_t> work(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), data, bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Report("Sound: cannot convert " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // When no conversion is needed SDL_ConvertAudio is not called, so the size is that of the
    // input and len_cvt is not used.
    const std::size_t out = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    auto pcm = std::make_shared<SoundFiles::Pcm>();
    // Rounds down to whole stereo frames: 10 bytes are 5 samples, of which 4 are kept.
    pcm->samples.resize(out / sizeof(std::int16_t) / SoundFiles::kChannels * SoundFiles::kChannels);
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(std::int16_t));
    return pcm;
}

std::shared_ptr<const SoundFiles::Pcm> DecodeWav(const fs::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        Report("Sound: " + file.string() + " is not a readable WAV file (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto pcm = Convert(file, buffer, length, spec.format, spec.channels, spec.freq);
    // Convert has copied the samples, so SDL's buffer can go whether or not it succeeded.
    SDL_FreeWAV(buffer);
    return pcm;
}

std::shared_ptr<const SoundFiles::Pcm> DecodeOgg(const fs::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        Report("Sound: " + file.string() + " is not a readable Ogg Vorbis file");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
    // ov_pcm_total gives a negative value when the length cannot be told; it must not reach the
    // size calculation below.
    if (!info || info->channels < 1 || info->channels > 8 || total < 0) {
        Report("Sound: " + file.string() + " has no readable stream");
        ov_clear(&vorbis);
        return nullptr;
    }
    // Two bytes per sample and channel: 44100 stereo frames need 44100 * 2 * 2 = 176400 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(total) * static_cast<std::size_t>(info->channels) * 2);
    std::size_t at = 0;
    int section = 0;
    while (at < bytes.size()) {
        // One call may return less than was asked for, hence the loop. The last arguments ask for
        // the machine's byte order and signed 16-bit samples.
        const long got = ov_read(&vorbis, reinterpret_cast<char*>(bytes.data() + at),
                                 static_cast<int>(std::min<std::size_t>(bytes.size() - at, 1 << 16)),
                                 SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        // A hole is a gap in the data after which decoding can go on; 0 is the end of the stream
        // and other negative values are errors, which end the loop.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        at += static_cast<std::size_t>(got);
    }
    // info points into the decoder's own data, so both values are copied before ov_clear frees it.
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    ov_clear(&vorbis);
    // The buffer was sized from the declared length, so a stream that stops early still gives a
    // clip of full length.
    if (at < bytes.size()) {
        Report("Sound: " + file.string() + " ends early; the missing part is silent");
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), 0);
    }
    return Convert(file, bytes.data(), bytes.size(), AUDIO_S16SYS, channels, rate);
}

}  // namespace

// The order sets the priority in the index: the resource root comes first, then "assets" beside
// the executable, then the folder given at build time.
std::vector<fs::path> SoundFiles::Roots() {
    // The rendered roots are found once; the resource root may change (tests).
    static const std::vector<fs::path> rendered = [] {
        std::vector<fs::path> found;
        std::error_code error;
        const fs::path exe = fs::read_symlink("/proc/self/exe", error);
        for (const fs::path& root : {error ? fs::path() : exe.parent_path() / "assets", fs::path(PIMO_RENDERED_ASSETS)})
            if (!root.empty() && fs::is_directory(root / "Sound", error)) {
                const fs::path normal = fs::weakly_canonical(root, error);
                // Both candidates may lead to the same folder; the canonical form makes them
                // compare equal, so it is listed once.
                if (std::find(found.begin(), found.end(), normal) == found.end()) found.push_back(normal);
            }
        return found;
    }();
    std::vector<fs::path> roots{Resources::Root().lexically_normal()};
    for (const fs::path& root : rendered)
        if (root != roots.front()) roots.push_back(root);
    return roots;
}

std::optional<fs::path> SoundFiles::Find(std::string_view clipName) {
    Index& index = TheIndex();
    std::vector<fs::path> roots = Roots();
    std::lock_guard lock(index.mutex);
    // Files added under unchanged roots are not noticed, since only a different list of roots
    // triggers a rebuild.
    if (!index.built || roots != index.roots) Build(index, std::move(roots));
    const auto it = index.files.find(clipName);
    if (it == index.files.end()) return std::nullopt;
    // Returns a copy of the path, so the caller holds nothing that a later rebuild could free.
    return it->second;
}

std::shared_ptr<const SoundFiles::Pcm> SoundFiles::Decode(const fs::path& file, std::string* problem) {
    tProblem = problem;
    // Clears the thread's pointer on every way out, exceptions included; otherwise a later Report
    // on this thread could write to a string that no longer exists.
    struct Reset {
        ~Reset() { tProblem = nullptr; }
    } reset;
    std::error_code error;
    // On failure file_size returns the largest value and sets error, so an unreadable file is
    // refused as well.
    if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) {
        Report("Sound: " + file.string() + " is too large or unreadable; the clip stays silent");
        return nullptr;
    }
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Whatever does not end in ".ogg" is tried as WAV, and the WAV reader reports it if it is not.
    return ext == ".ogg" ? DecodeOgg(file) : DecodeWav(file);
}

}  // namespace pimo::platform
