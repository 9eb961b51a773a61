/*
 * Turns the state of the scene's audio players into voices and mixes those voices for SDL's audio
 * device. Three threads meet here: the caller of Sync decides what sounds, SDL's callback mixes,
 * and one worker decodes Ogg files. The voices and mix figures are shared with the callback under
 * m_mutex; jobs and results pass to and from the worker under m_jobsMutex. The table of loaded
 * clips has no lock, because neither the callback nor the worker touches it. Sync takes in decoded
 * tracks first, matches voices to players next, and drops unheard tracks last.
 */
#include "platform/presenter/SoundOutput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/SdlRuntime.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

namespace {
// A voice further than this from its player's position is moved to it.
constexpr double kMaxDriftSeconds = 0.2;
// The limiter lets go of a loud moment over about a tenth of a second.
const float kLimiterRelease = 1.0f - std::exp(-1.0f / (0.1f * SoundFiles::kRate));
}  // namespace

// The reserve for kMaxVoices, together with the limit in AddVoice, keeps m_voices from ever
// reallocating. Without a device no worker is started and Sync returns at once.
SoundOutput::SoundOutput() : m_sdl(std::make_unique<SdlRuntime>(SDL_INIT_AUDIO)) {
    m_voices.reserve(kMaxVoices);
    m_sources.reserve(64);
    m_seen.reserve(64);
    m_seenNow.reserve(64);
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
    // The 0 for allowed changes makes SDL convert to the requested format itself, so Callback can
    // rely on float samples at kRate. The device starts paused and is released once the worker
    // runs.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        Log::Info(std::string("Sound: no audio device (") + SDL_GetError() + "), sounds are silent");
        return;
    }
    m_decoder = std::thread([this] { Decoder(); });
    SDL_PauseAudioDevice(m_device, 0);
}

// Closing the device comes first, because the callback uses this object's members. The flag is set
// under the mutex so that the worker cannot miss it between testing its condition and going to
// sleep. A decode already running is finished before the join returns; jobs still queued are
// dropped.
SoundOutput::~SoundOutput() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    {
        std::lock_guard lock(m_jobsMutex);
        m_stopping = true;
    }
    m_jobsReady.notify_all();
    if (m_decoder.joinable()) m_decoder.join();
}

std::size_t SoundOutput::voiceCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

// An entry stays pending until a Sync collects its result, even if the worker has already finished
// it.
bool SoundOutput::decoding() const {
    return std::any_of(m_loaded.begin(), m_loaded.end(), [](const auto& e) { return e.second.pending; });
}

SoundOutput::MixStats SoundOutput::TakeMixStats() {
    std::lock_guard lock(m_mutex);
    MixStats stats = m_stats;
    // The energy sums both channels, hence the 2 in the divisor. With both channels steady at 0.5
    // a frame adds 0.5, so the mean is 0.25 and the result 0.5.
    stats.rms = stats.frames ? static_cast<float>(std::sqrt(m_statsEnergy / (2.0 * static_cast<double>(stats.frames))))
                             : 0.0f;
    m_stats = {};
    m_statsEnergy = 0.0;
    return stats;
}

void SoundOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    // Mix adds voices onto what is in the buffer, so it has to start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<SoundOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(sizeof(float) * kChannels));
}

void SoundOutput::Mix(float* out, int frames) {
    std::lock_guard lock(m_mutex);
    for (Voice& voice : m_voices) {
        // A paused voice keeps its position and resumes from there. Clips of no frames are skipped
        // because the wrap below would divide by a length of zero.
        if (voice.paused || voice.done || !voice.samples || voice.samples->frames() == 0) continue;
        const std::int16_t* data = voice.samples->samples.data();
        const double count = static_cast<double>(voice.samples->frames());
        const float scale = voice.volume / 32768.0f;
        for (int i = 0; i < frames; ++i) {
            if (voice.position >= count) {
                if (!voice.loop) {
                    // The voice is just marked here; Sync erases it, which keeps the release of
                    // samples off the audio thread.
                    voice.done = true;
                    break;
                }
                // The fraction past the end is carried over: at position 1000.5 in a clip of 1000
                // frames, playback goes on at 0.5.
                voice.position = std::fmod(voice.position, count);
            }
            // The position is cut to a whole frame without interpolation, so 10.7 plays frame 10.
            // A pitch of 2 skips every other frame.
            const std::size_t at = static_cast<std::size_t>(voice.position) * kChannels;
            out[i * 2] += data[at] * scale;
            out[i * 2 + 1] += data[at + 1] * scale;
            voice.position += voice.pitch;
        }
    }
    // The limiter: the gain falls at once to keep a loud moment below the
    // ceiling and comes back smoothly.
    double energy = 0.0;
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float& left = out[i * 2];
        float& right = out[i * 2 + 1];
        const float level = std::max(std::abs(left), std::abs(right));
        // A level of 1.78 gives a target of 0.89 / 1.78 = 0.5. While recovering, the gain
        // approaches the target from below and so does not lift the level over the ceiling. Both
        // channels share one gain, which keeps the stereo balance.
        const float target = level > kCeiling ? kCeiling / level : 1.0f;
        if (target < m_limiterGain)
            m_limiterGain = target;
        else
            m_limiterGain += (target - m_limiterGain) * kLimiterRelease;
        left = std::clamp(left * m_limiterGain, -1.0f, 1.0f);
        right = std::clamp(right * m_limiterGain, -1.0f, 1.0f);
        peak = std::max({peak, std::abs(left), std::abs(right)});
        energy += static_cast<double>(left) * left + static_cast<double>(right) * right;
    }
    m_stats.frames += static_cast<std::uint64_t>(frames);
    m_stats.peak = std::max(m_stats.peak, peak);
    m_statsEnergy += energy;
}

void SoundOutput::Decoder() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_jobsMutex);
            m_jobsReady.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Done done{std::move(job.name), nullptr, {}};
        // Decoding runs without the lock, so Sync can queue jobs and collect results meanwhile.
        done.samples = SoundFiles::Decode(job.file, &done.problem);
        std::lock_guard lock(m_jobsMutex);
        m_done.push_back(std::move(done));
    }
}

void SoundOutput::CollectDecoded() {
    std::vector<Done> done;
    {
        std::lock_guard lock(m_jobsMutex);
        if (m_done.empty()) return;
        // The swap keeps the lock short; logging and table updates follow without it.
        done.swap(m_done);
    }
    for (Done& d : done) {
        if (!d.problem.empty()) Log::Warning(d.problem);
        if (auto it = m_loaded.find(d.name); it != m_loaded.end()) {
            it->second.samples = std::move(d.samples);
            it->second.pending = false;
        }
    }
}

// Effects are decoded on the spot, while a track is queued and yields nullptr until a later Sync
// has collected it.
std::shared_ptr<const SoundOutput::Samples> SoundOutput::SamplesFor(const std::string& clipName) {
    auto it = m_loaded.find(clipName);
    if (it != m_loaded.end()) {
        Entry& entry = it->second;
        entry.lastUse = m_syncs;
        // Returns what is known: ready samples, nothing yet for a pending track, or nothing for a
        // clip that is no track and has no samples, which is not looked up again.
        if (entry.samples || entry.pending || !entry.track) return entry.samples;
        // A track let go earlier is read again.
    } else {
        it = m_loaded.emplace(clipName, Entry{}).first;
        it->second.lastUse = m_syncs;
    }
    Entry& entry = it->second;
    const std::optional<std::filesystem::path> file = SoundFiles::Find(clipName);
    if (!file) return nullptr;
    std::string ext = file->extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".ogg") {
        entry.samples = SoundFiles::Decode(*file);
        return entry.samples;
    }
    entry.track = true;
    // Set before the job is queued, so further requests for this clip return early instead of
    // queueing it twice.
    entry.pending = true;
    {
        std::lock_guard lock(m_jobsMutex);
        m_jobs.push_back({clipName, *file});
    }
    m_jobsReady.notify_one();
    return nullptr;
}

// Tracks being played count towards the limit but cannot be dropped. With five held and two of
// them playing, the two least recently used of the other three go. Sync calls this after releasing
// m_mutex, so freeing a long track does not hold up the mixer.
void SoundOutput::LetGoOfUnheardTracks() {
    for (;;) {
        std::size_t held = 0;
        Entry* oldest = nullptr;
        for (auto& [name, entry] : m_loaded) {
            if (!entry.track || !entry.samples) continue;
            ++held;
            // Only the table holds it: no voice plays it.
            if (entry.samples.use_count() == 1 && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
        }
        if (held <= kKeptTracks || !oldest) return;
        oldest->samples.reset();
    }
}

const SoundOutput::Seen* SoundOutput::SeenBefore(const AudioSource* source) const {
    for (const Seen& seen : m_seen)
        if (seen.source == source) return &seen;
    return nullptr;
}

// The caller holds m_mutex. Returns nullptr when all slots are taken.
SoundOutput::Voice* SoundOutput::AddVoice() {
    if (m_voices.size() >= kMaxVoices) return nullptr;
    return &m_voices.emplace_back();
}

void SoundOutput::Sync(const Scene& scene) {
    if (!m_device) return;
    ++m_syncs;
    CollectDecoded();
    m_sources.clear();
    for (const AudioSource* source : m_liveSources.Of(scene))
        if (source->isActiveAndEnabled()) m_sources.push_back(source);
    // Play records carry a player's name, not a pointer; among active players of the same name the
    // first one found gets the sound.
    const auto owner = [this](const std::string& name) -> const AudioSource* {
        for (const AudioSource* source : m_sources)
            if (source->gameObject().name() == name) return source;
        return nullptr;
    };

    // Files are read before the audio thread is held up.
    for (const AudioSource* source : m_sources)
        if (source->isPlaying() && source->clip()) SamplesFor(source->clip()->name());
    const auto& history = AudioSystem::Instance().history();
    for (std::size_t i = history.size(); i > 0 && history[i - 1].frame >= m_historyFrame; --i)
        if (history[i - 1].kind == AudioPlayKind::PlayOneShot) SamplesFor(history[i - 1].clip);

    {
        std::lock_guard lock(m_mutex);
        // Voices of players that are gone, and finished one-shots.
        std::erase_if(m_voices, [&](const Voice& v) {
            // A voice's source may no longer exist, so its pointer is compared and not followed.
            // Purging first also frees slots for the voices added below.
            return v.done || std::find(m_sources.begin(), m_sources.end(), v.source) == m_sources.end();
        });
        m_seenNow.clear();
        for (const AudioSource* source : m_sources) {
            const Seen* seen = SeenBefore(source);
            // A player not seen before gets the time -1, so a clip starting at 0 counts as moving.
            const Seen before = seen ? *seen : Seen{source, -1.0f, 0};
            auto voice = std::find_if(m_voices.begin(), m_voices.end(),
                                      [&](const Voice& v) { return v.source == source && !v.oneShot; });
            // With one-shots sounding, isPlaying() alone does not say the clip
            // plays: its position must be moving too.
            const bool clipPlays = source->isPlaying() && source->clip() &&
                                   (source->oneShotCount() == 0 || source->time() != before.time);
            std::shared_ptr<const Samples> samples = clipPlays ? SamplesFor(source->clip()->name()) : nullptr;
            if (samples) {
                Voice* v = voice != m_voices.end() ? &*voice : AddVoice();
                if (v) {
                    // A changed clip, or a new voice, starts from a blank state; the drift check
                    // below then moves it to the player's place.
                    if (v->samples != samples) *v = Voice{};
                    v->source = source;
                    v->samples = std::move(samples);
                    v->volume = source->effectiveVolume();
                    v->pitch = source->pitch();
                    v->loop = source->loop();
                    v->paused = false;
                    const double want = static_cast<double>(source->time()) * kRate;
                    // Being 0.15 s off is tolerated, 0.5 s off is corrected. The mixer advances in
                    // blocks and the players by frames, so small differences are normal, and
                    // jumping for them would be audible.
                    if (std::abs(v->position - want) > kMaxDriftSeconds * kRate) v->position = want;
                }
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
                if (v.source == source && v.oneShot) {
                    v.paused = source->isPaused();
                    // Pitch is not refreshed here: a one-shot keeps the pitch it started with.
                    v.volume = source->effectiveVolume();
                }
            m_seenNow.push_back({source, source->time(), source->oneShotCount()});
        }
        m_seen.swap(m_seenNow);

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
            // A frame may gain records after a Sync has handled it. If two records of frame 12
            // were handled and there are now three, the first two are skipped and the third is
            // played. This test must precede the kind test, because the stored count covers
            // records of all kinds.
            if (record.frame == m_historyFrame && sameFrame++ < m_historyAtFrame) continue;
            if (record.kind != AudioPlayKind::PlayOneShot) continue;
            const AudioSource* source = owner(record.source);
            if (!source) continue;
            // A one-shot whose samples are not ready is passed over for good, since the mark set
            // below moves beyond it.
            if (auto samples = SamplesFor(record.clip)) {
                Voice* v = AddVoice();
                if (!v) break;
                v->source = source;
                v->oneShot = true;
                v->samples = std::move(samples);
                v->volume = source->effectiveVolume();
                v->pitch = source->pitch();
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
    LetGoOfUnheardTracks();
}

}  // namespace pimo::platform
