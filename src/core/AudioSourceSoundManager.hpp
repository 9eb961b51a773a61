#pragma once
// The game's sound service: pools of music, gameplay-effect and interface
// players plus one voice player per character; every clip of three fixed
// tables loaded at start-up in time slices; music switched with fades, each
// track resuming where it was left; effect players handed out by a fixed
// rule; the player's 0..1 volumes mapped onto the mixer's decibel levels.
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/IAudioSourceSoundManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class AudioSource;
}

class AudioSourceSoundManager final : public platform::Component, public IAudioSourceSoundManager {
public:
    PIMO_COMPONENT(AudioSourceSoundManager)

    static constexpr const char* kBgmGroupName = "BGM_AudioSources";
    static constexpr const char* kUiGroupName = "UI_AudioSources";
    static constexpr const char* kGameplayGroupName = "Gameplay_AudioSources";
    static constexpr const char* kBgmVolumeParameter = "bgm_volume";
    static constexpr const char* kSfxVolumeParameter = "sfx_volume";

    // The fixed clip tables, in loading order.
    struct BgmEntry {
        std::string_view key;  // full resource path
        bool loop;
    };
    static const std::vector<BgmEntry>& PoolBGMTable();
    static const std::vector<std::string_view>& PoolSfxGameplayTable();  // keys below "Sound/SFX/"
    static const std::vector<std::string_view>& PoolSfxUITable();

    AudioSourceSoundManager() = default;
    // A copy keeps the scene data and none of the live players or tables.
    AudioSourceSoundManager(const AudioSourceSoundManager& other);

    // --- scene data ---
    // Parent of the three player groups; nullptr: the service's own object.
    void SetContainer(platform::GameObject* container) { m_container = container; }
    void SetAudioMixer(std::shared_ptr<platform::AudioMixer> mixer) { m_audioMixer = std::move(mixer); }
    // Volume setting 0..1 -> mixer level in dB (must rise with the setting).
    void SetVolumeCurve(platform::AnimationCurve curve) { m_volumeCurve = std::move(curve); }
    // Fade progress 0..1 -> volume of the incoming track / ceiling of the outgoing one.
    void SetFadeCurves(platform::AnimationCurve fadeIn, platform::AnimationCurve fadeOut);
    // Template players, each copied `count` times at start-up and then destroyed.
    void SetBgmTemplate(platform::AudioSource* player, int count);
    void SetSfxTemplate(platform::AudioSource* player, int count);
    void SetUiTemplate(platform::AudioSource* player, int count);
    // One voice player per character, each holding its clip.
    void SetVoiceSources(std::vector<platform::AudioSource*> players) { m_voiceSources = std::move(players); }

    // --- volumes (0..1) through the mixer ---
    // Exactly -80 dB reads as 0, any other level through the inverse of the volume curve.
    float bgmVolume() const override;
    // 0 writes -80 dB, anything else the volume curve at the value.
    void SetBgmVolume(float value) override;
    float sfxVolume() const override;
    void SetSfxVolume(float value) override;

    // Length in seconds of a music clip; 0 (logged) for a key outside the table.
    float CheckSoundDuration(std::string_view name) const override;

    // Switches the music to the track `name`: the current track is left alone
    // unless `forceRestartDuplicate`; a switch in progress stops where it stands.
    void SwitchBGM(std::string_view name, float fadeDuration, bool forceRestartDuplicate, bool startFromBeginning) override;

    // An interface sound on the first free interface player; its index, or -1.
    int PlayUISound(std::string_view name) override;
    int PlayUISound(const platform::AudioClipPtr& clip) override;
    // Plays that character's voice from the start unless it still plays.
    void PlayCharacterVoice(int index) override;
    // A gameplay sound once; the channel index or -1. An overrideable sound
    // may be cut by a later request when every player is busy.
    int PlayGameplaySoundSingle(std::string_view name, bool overrideable) override;
    int PlayGameplaySoundSingle(const platform::AudioClipPtr& clip, bool overrideable) override;
    // A gameplay sound looped, never overrideable; the channel index or -1.
    int PlayGameplaySoundLooped(std::string_view name) override;
    // Stops a channel, rewinds it and clears its clip; an index no play gave is refused.
    void StopGameplaySound(int index) override;
    void PauseAllGameplaySounds() override;
    void ResumeAllGameplaySounds() override;
    void StopAllGameplaySounds() override;

    void AddBGM(std::string key, platform::AudioClipPtr clip, bool loop);
    void AddSfxGameplay(std::string key, platform::AudioClipPtr clip);
    void AddSfxUI(std::string key, platform::AudioClipPtr clip);

    // Start-up: volumes from the session, the players, then every clip.
    platform::Routine Initialize();

    // --- state, read by tests and callers ---
    const std::vector<platform::AudioSource*>& bgmSources() const { return m_bgmSources; }
    const std::vector<platform::AudioSource*>& sfxSources() const { return m_sfxSources; }
    const std::vector<platform::AudioSource*>& uiSources() const { return m_uiSources; }
    const std::vector<platform::AudioSource*>& overrideableSfxSources() const { return m_overrideableSfxSources; }
    // Sounding music players, newest first: element 0 is the current track.
    const std::vector<platform::AudioSource*>& activeBGMSources() const { return m_activeBGMSources; }
    // Where the clip was last left, in seconds; 0 for a clip never played.
    float PlaybackTime(const platform::AudioClipPtr& clip) const;
    platform::AudioClipPtr BgmClip(std::string_view key) const;
    platform::AudioClipPtr SfxClip(std::string_view key) const;
    platform::AudioClipPtr UiClip(std::string_view key) const;
    std::size_t bgmClipCount() const { return m_bgmClips.size(); }
    std::size_t sfxClipCount() const { return m_sfxClips.size(); }
    std::size_t uiClipCount() const { return m_uiClips.size(); }
    bool isSwitching() const { return m_switch.IsRunning(); }

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // Looked up by view: playing a sound during a run allocates nothing.
    using ClipTable = std::map<std::string, platform::AudioClipPtr, std::less<>>;

    platform::Routine CreateAudioSources();
    platform::Routine PoolBGM();
    platform::Routine PoolSfxGameplay();
    platform::Routine PoolSfxUI();
    // Copies `tmpl` `count` times under a new first child `groupName` of the container.
    void CreateGroup(const char* groupName, platform::AudioSource* tmpl, int count,
                     std::vector<platform::AudioSource*>& into);
    platform::Routine PerformSwitchBGM(platform::AudioClipPtr clip, bool loop, float fadeDuration,
                                       bool startFromBeginning);
    int PlayGameplaySound(const platform::AudioClipPtr& clip, bool overrideable, bool loop);
    float ReadVolume(const char* parameter) const;
    void WriteVolume(const char* parameter, float value);
    // Checked lookup: nullptr and a log line for a key outside the table.
    static platform::AudioClipPtr Lookup(const ClipTable& table, std::string_view key, std::string_view tableName);

    // --- scene data ---
    platform::GameObject* m_container = nullptr;  // borrowed
    std::shared_ptr<platform::AudioMixer> m_audioMixer;
    platform::AnimationCurve m_volumeCurve;
    platform::AnimationCurve m_bgmFadeInCurve;
    platform::AnimationCurve m_bgmFadeOutCurve;
    platform::AudioSource* m_bgmTemplate = nullptr;  // borrowed, destroyed after copying
    int m_bgmSourceCount = 0;
    platform::AudioSource* m_sfxTemplate = nullptr;
    int m_sfxSourceCount = 0;
    platform::AudioSource* m_uiTemplate = nullptr;
    int m_uiSourceCount = 0;
    std::vector<platform::AudioSource*> m_voiceSources;  // borrowed

    // --- live state; players are children of the groups, owned by the scene ---
    platform::RoutineHandle m_switch;
    std::vector<platform::AudioSource*> m_bgmSources;
    std::vector<platform::AudioSource*> m_sfxSources;
    std::vector<platform::AudioSource*> m_overrideableSfxSources;  // oldest first, may repeat
    std::vector<platform::AudioSource*> m_uiSources;
    ClipTable m_bgmClips;
    std::unordered_map<std::string, bool> m_bgmLoops;
    ClipTable m_sfxClips;
    ClipTable m_uiClips;
    std::unordered_map<const platform::AudioClip*, float> m_bgmPlaybackTimes;  // seconds
    std::vector<platform::AudioSource*> m_activeBGMSources;
};

}  // namespace pimo
