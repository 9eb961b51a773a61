#pragma once
// A player of one clip at a time (plus overlapping one-shots), with a play
// position that the audio system moves on with the unscaled frame time while
// it plays, so music goes on through a pause of the game.
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class AudioSource : public Component {
public:
    PIMO_COMPONENT(AudioSource)

    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, bool loop = false);
    // A copy keeps the settings and starts stopped at position 0.
    AudioSource(const AudioSource& other);

    const AudioClipPtr& clip() const { return m_clip; }
    // Another clip (or none) stops the player and rewinds it.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // 0..1; values outside are clamped.
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    // Speed of the play position; clamped to 0..3.
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    // Plays the clip each time the component is enabled (off by default).
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    // The mixer output; its group level scales effectiveVolume().
    const AudioMixerGroup& outputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group) { m_group = std::move(group); }

    // Play position in seconds within the clip; written values are clamped to
    // 0..length (0 without a clip).
    float time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);

    // The clip or a one-shot sounds; a paused player is not playing.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }

    // Starts (or resumes) the clip from the current position; rewind with
    // SetTime(0) or Stop() first to play from the start. Without a clip it
    // logs a warning and stays silent.
    void Play();
    // Plays `clip` once over whatever sounds, leaving clip and position alone.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot and rewinds to 0.
    void Stop();
    void Pause();
    void UnPause();

    // volume x group level, 0 when muted.
    float effectiveVolume() const;
    std::size_t oneShotCount() const { return m_oneShots.size(); }

    // Moves the position on by `seconds` of real time (the audio system calls
    // it once per frame with the unscaled frame time). A looping clip wraps;
    // a clip that is not looping stops at its end and rewinds.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioClipPtr clip;
        double remaining;  // seconds
        float volumeScale;
    };

    AudioClipPtr m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = false;
    AudioMixerGroup m_group;

    bool m_playing = false;
    bool m_paused = false;
    double m_time = 0.0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace pimo::platform
