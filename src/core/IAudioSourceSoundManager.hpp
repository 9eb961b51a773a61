#pragma once
// The sound service as the rest of the game plays through it: music, interface
// and gameplay sounds, character voices and the player's volumes.
// AudioSourceSoundManager implements it.
#include <string_view>

#include "platform/audio/AudioClip.hpp"

namespace pimo {

class IAudioSourceSoundManager {
public:
    virtual ~IAudioSourceSoundManager() = default;

    // Volumes 0..1.
    virtual float bgmVolume() const = 0;
    virtual void SetBgmVolume(float value) = 0;
    virtual float sfxVolume() const = 0;
    virtual void SetSfxVolume(float value) = 0;
    // Length in seconds of a music clip; 0 for a key outside the table.
    virtual float CheckSoundDuration(std::string_view name) const = 0;
    virtual void SwitchBGM(std::string_view name, float fadeDuration, bool forceRestartDuplicate,
                           bool startFromBeginning) = 0;
    // The channel index, or -1.
    virtual int PlayUISound(std::string_view name) = 0;
    virtual int PlayUISound(const platform::AudioClipPtr& clip) = 0;
    virtual void PlayCharacterVoice(int index) = 0;
    virtual int PlayGameplaySoundSingle(std::string_view name, bool overrideable) = 0;
    virtual int PlayGameplaySoundSingle(const platform::AudioClipPtr& clip, bool overrideable) = 0;
    virtual int PlayGameplaySoundLooped(std::string_view name) = 0;
    virtual void StopGameplaySound(int index) = 0;
    virtual void PauseAllGameplaySounds() = 0;
    virtual void ResumeAllGameplaySounds() = 0;
    virtual void StopAllGameplaySounds() = 0;
};

}  // namespace pimo
