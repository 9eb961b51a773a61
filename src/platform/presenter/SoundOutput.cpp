#include "platform/presenter/SoundOutput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <system_error>
#include <unordered_map>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/SdlRuntime.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

namespace {
// A sound file larger than this is not a game sound; it is refused.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// A voice further than this from its player's position is moved to it.
constexpr double kMaxDriftSeconds = 0.2;
}  // namespace

SoundOutput::SoundOutput() : m_sdl(std::make_unique<SdlRuntime>(SDL_INIT_AUDIO)) {
    if (!m_sdl->ok()) {
        Log::Info("Sound: no audio output, sounds are silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &SoundOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        Log::Info(std::string("Sound: no audio device (") + SDL_GetError() + "), sounds are silent");
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SoundOutput::~SoundOutput() {
    if (m_device) SDL_CloseAudioDevice(m_device);
}

std::size_t SoundOutput::voiceCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void SoundOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<SoundOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(sizeof(float) * kChannels));
}

void SoundOutput::Mix(float* out, int frames) {
    std::lock_guard lock(m_mutex);
    for (Voice& voice : m_voices) {
        if (voice.paused || voice.done || !voice.samples || voice.samples->count() == 0) continue;
        const float* data = voice.samples->frames.data();
        const double count = static_cast<double>(voice.samples->count());
        for (int i = 0; i < frames; ++i) {
            if (voice.position >= count) {
                if (!voice.loop) {
                    voice.done = true;
                    break;
                }
                voice.position = std::fmod(voice.position, count);
            }
            const std::size_t at = static_cast<std::size_t>(voice.position) * kChannels;
            out[i * 2] += data[at] * voice.volume;
            out[i * 2 + 1] += data[at + 1] * voice.volume;
            voice.position += voice.pitch;
        }
    }
    for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoundOutput::IndexFiles() {
    m_files.emplace();
    std::error_code error;
    const auto root = Resources::Root();
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                                     error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string ext = it->path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".wav" && it->is_regular_file(error)) m_files->emplace(it->path().stem().string(), it->path());
    }
}

std::shared_ptr<const SoundOutput::Samples> SoundOutput::SamplesFor(const std::string& clipName) {
    if (auto it = m_loaded.find(clipName); it != m_loaded.end()) return it->second;
    if (!m_files) IndexFiles();
    std::shared_ptr<const Samples> samples;
    if (auto file = m_files->find(clipName); file != m_files->end()) samples = LoadWav(file->second);
    m_loaded.emplace(clipName, samples);
    return samples;
}

std::shared_ptr<const SoundOutput::Samples> SoundOutput::LoadWav(const std::filesystem::path& file) const {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) {
        Log::Warning("Sound: " + file.string() + " is too large or unreadable; the clip stays silent");
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        Log::Warning("Sound: " + file.string() + " is not a readable WAV file (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kRate) < 0) {
        Log::Warning("Sound: cannot convert " + file.string() + " (" + SDL_GetError() + ")");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Sound: cannot convert " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    auto samples = std::make_shared<Samples>();
    samples->frames.resize(bytes / sizeof(float) / kChannels * kChannels);
    std::memcpy(samples->frames.data(), work.data(), samples->frames.size() * sizeof(float));
    return samples;
}

void SoundOutput::Sync(const Scene& scene) {
    if (!m_device) return;
    std::vector<const AudioSource*> sources;
    std::unordered_map<std::string, const AudioSource*> byName;
    for (Component* component : scene.liveComponents())
        if (const auto* source = dynamic_cast<const AudioSource*>(component); source && source->isActiveAndEnabled()) {
            sources.push_back(source);
            byName.emplace(source->gameObject().name(), source);
        }

    // Files are read before the audio thread is held up.
    for (const AudioSource* source : sources)
        if (source->isPlaying() && source->clip()) SamplesFor(source->clip()->name());
    const auto& history = AudioSystem::Instance().history();
    for (auto it = history.rbegin(); it != history.rend() && it->frame >= m_historyFrame; ++it)
        if (it->kind == AudioPlayKind::PlayOneShot) SamplesFor(it->clip);

    std::lock_guard lock(m_mutex);
    // Voices of players that are gone, and finished one-shots.
    std::erase_if(m_voices, [&](const Voice& v) {
        return v.done || std::find(sources.begin(), sources.end(), v.source) == sources.end();
    });
    std::map<const AudioSource*, Seen> seenNow;
    for (const AudioSource* source : sources) {
        const Seen before = m_seen.count(source) ? m_seen[source] : Seen{-1.0f, 0};
        const auto voice = std::find_if(m_voices.begin(), m_voices.end(),
                                        [&](const Voice& v) { return v.source == source && !v.oneShot; });
        // With one-shots sounding, isPlaying() alone does not say the clip
        // plays: its position must be moving too.
        const bool clipPlays = source->isPlaying() && source->clip() &&
                               (source->oneShotCount() == 0 || source->time() != before.time);
        std::shared_ptr<const Samples> samples = clipPlays ? SamplesFor(source->clip()->name()) : nullptr;
        if (samples) {
            Voice* v = voice != m_voices.end() ? &*voice : &m_voices.emplace_back();
            if (v->samples != samples) *v = Voice{};
            v->source = source;
            v->samples = samples;
            v->volume = source->effectiveVolume();
            v->pitch = source->pitch();
            v->loop = source->loop();
            v->paused = false;
            const double want = static_cast<double>(source->time()) * kRate;
            if (std::abs(v->position - want) > kMaxDriftSeconds * kRate) v->position = want;
        } else if (voice != m_voices.end()) {
            if (source->isPaused())
                voice->paused = true;
            else
                m_voices.erase(voice);
        }
        // Stopped players end their one-shots too.
        if (source->oneShotCount() == 0 && before.oneShots > 0)
            std::erase_if(m_voices, [&](const Voice& v) { return v.source == source && v.oneShot; });
        for (Voice& v : m_voices)
            if (v.source == source && v.oneShot) v.paused = source->isPaused();
        seenNow[source] = {source->time(), source->oneShotCount()};
    }
    m_seen = std::move(seenNow);

    // One-shots: the new play records since the last call.
    if (!history.empty() && history.back().frame < m_historyFrame) {
        m_historyFrame = -1;  // a new engine counts frames from 0 again
        m_historyAtFrame = 0;
    }
    std::size_t start = history.size();
    while (start > 0 && history[start - 1].frame >= m_historyFrame) --start;
    std::size_t sameFrame = 0;
    for (std::size_t i = start; i < history.size(); ++i) {
        const AudioPlayRecord& record = history[i];
        if (record.frame == m_historyFrame && sameFrame++ < m_historyAtFrame) continue;
        if (record.kind != AudioPlayKind::PlayOneShot) continue;
        const auto owner = byName.find(record.source);
        if (owner == byName.end()) continue;
        if (auto samples = SamplesFor(record.clip)) {
            Voice& v = m_voices.emplace_back();
            v.source = owner->second;
            v.oneShot = true;
            v.samples = std::move(samples);
            v.volume = owner->second->effectiveVolume();
            v.pitch = owner->second->pitch();
        }
    }
    if (!history.empty()) {
        const std::int64_t last = history.back().frame;
        std::size_t count = 0;
        for (std::size_t i = history.size(); i > 0 && history[i - 1].frame == last; --i) ++count;
        m_historyFrame = last;
        m_historyAtFrame = count;
    }
}

}  // namespace pimo::platform
