/*
 * Declares an abstract sound service that plays, pools, pauses and switches clips. Only the
 * destructor has a body, so an implementation has to supply the other operations before it can be
 * created.
 */
#pragma once
// The older sound manager's operations. Nothing in the game calls them; every
// sound goes through AudioSourceSoundManager.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

// The values are written out, so reordering the names leaves their numbers alone.
enum class SFXType { UI = 0, Voice = 1, Gameplay = 2 };

class ISoundManager {
public:
    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~ISoundManager() = default;
    virtual platform::Routine Initialize() = 0;
    virtual void PlayAudio(std::string_view clipName, SFXType type) = 0;
    virtual void PlayAudio(const platform::AudioClipPtr& clip, SFXType type) = 0;
    virtual void PlayAudioWithVariation(const std::vector<std::string>& clipNames) = 0;
    virtual void PoolSFXClip(std::string_view resPath) = 0;
    virtual void PoolBGMClip(std::string_view resPath, bool loop) = 0;
    virtual void PauseAudio() = 0;
    virtual void UnpauseAudio() = 0;
    virtual void StopAudio() = 0;
    virtual void SwitchBGM(std::string_view name, float fadeDuration, bool forceRestart, bool startFromBeginning) = 0;
};

}  // namespace pimo
