/*
 * Runs the play state of one clip and its overlapping one-shots; no samples are handled here.
 * Play, Pause, UnPause and Stop change flags and report to AudioSystem's history, while Advance
 * moves the time and ends what has run out. Enabling registers the player with AudioSystem, which
 * then drives Advance; disabling stops it and takes it off the list. The pause flag covers the
 * clip and the one-shots together.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

AudioSource::AudioSource(AudioClipPtr clip, bool loop) : m_clip(std::move(clip)), m_loop(loop) {}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      m_clip(other.m_clip),
      m_loop(other.m_loop),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_mute(other.m_mute),
      m_playOnAwake(other.m_playOnAwake),
      m_group(other.m_group) {}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_clip) return;
    const bool sounding = m_playing || m_paused;
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
    // Recorded before m_clip is replaced, so the history names the clip that was stopped.
    // One-shots already started are left in the list.
    if (sounding) AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::Stop);
    m_clip = std::move(clip);
}

// NaN is caught first because clamp would let it through.
void AudioSource::SetVolume(float volume) { m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { m_pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 3.0f); }

void AudioSource::SetTime(float seconds) {
    const double length = m_clip ? m_clip->length() : 0.0;
    m_time = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
}

bool AudioSource::isPlaying() const { return !m_paused && (m_playing || !m_oneShots.empty()); }

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warning("AudioSource on \"" + gameObject().name() + "\": Play without a clip");
        return;
    }
    // Playing again while the clip runs keeps the position but adds another Play record.
    m_playing = true;
    m_paused = false;
    AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::Play);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource: PlayOneShot without a clip");
        return;
    }
    AudioSystem::Instance().Record(*this, clip.get(), AudioPlayKind::PlayOneShot);
    // The length is read before the clip is moved into the list, which leaves the pointer empty.
    const double length = clip->length();
    m_oneShots.push_back({std::move(clip), length, std::clamp(volumeScale, 0.0f, 1.0f)});
}

void AudioSource::Stop() {
    // Taken before the flags are cleared, so stopping an idle player, as OnDisable may do, leaves
    // no record.
    const bool sounding = m_playing || m_paused || !m_oneShots.empty();
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
    m_oneShots.clear();
    if (sounding) AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::Stop);
}

void AudioSource::Pause() {
    if (m_paused || (!m_playing && m_oneShots.empty())) return;
    m_paused = true;
    AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::Pause);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::UnPause);
}

float AudioSource::effectiveVolume() const { return m_mute ? 0.0f : m_volume * m_group.Gain(); }

void AudioSource::Advance(float seconds) {
    if (m_paused || !(seconds > 0.0f)) return;
    // Pitch scales one-shots as well as the clip; at pitch 0 the step is 0 and both hold their
    // place.
    const double step = static_cast<double>(seconds) * m_pitch;
    if (m_playing) {
        const double length = m_clip ? m_clip->length() : 0.0;
        m_time += step;
        if (m_time >= length) {
            // With length 10, time 9.5 and step 1, a looping clip goes on at 0.5, while another
            // ends at 0 with a Finished record. fmod also copes with a step longer than the clip.
            // A clip of length 0 ends here even when it loops.
            if (m_loop && length > 0.0) {
                m_time = std::fmod(m_time, length);
            } else {
                m_playing = false;
                m_time = 0.0;
                AudioSystem::Instance().Record(*this, m_clip.get(), AudioPlayKind::Finished);
            }
        }
    }
    for (OneShot& shot : m_oneShots) shot.remaining -= step;
    std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.remaining <= 0.0; });
}

void AudioSource::OnEnable() {
    AudioSystem::Instance().Register(*this);
    // The clip test keeps Play from warning when there is nothing to start.
    if (m_playOnAwake && m_clip) {
        m_time = 0.0;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Instance().Unregister(*this);
}

}  // namespace pimo::platform
