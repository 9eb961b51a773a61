#pragma once
// The older sound manager: one music output mixing a weight per music clip,
// and single gameplay, voice and interface effect players. No code of the
// game creates or calls it; it is kept for scene data that still names it.
// Music weights stand in for the mixer inputs: the music player sounds the
// current clip at its stored position, at its weight times the music volume.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISoundManager.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class AudioSource;
}

class IMainGameManager;

class SoundManager final : public platform::Component, public ISoundManager {
public:
    PIMO_COMPONENT(SoundManager)

    // The effect keys it loads: the sound service's gameplay keys and the first ten interface keys.
    static const std::vector<std::string_view>& PoolSfxTable();

    SoundManager() = default;
    SoundManager(const SoundManager& other);

    // Scene data: the four players and the fade curves.
    void SetPlayers(platform::AudioSource* bgm, platform::AudioSource* gameplay, platform::AudioSource* voice,
                    platform::AudioSource* ui);
    void SetFadeCurves(platform::AnimationCurve fadeIn, platform::AnimationCurve fadeOut);

    platform::Routine Initialize() override;
    void PlayAudio(std::string_view clipName, SFXType type) override;
    void PlayAudio(const platform::AudioClipPtr& clip, SFXType type) override;
    void PlayAudioWithVariation(const std::vector<std::string>& clipNames) override;
    void PoolSFXClip(std::string_view resPath) override;
    void PoolBGMClip(std::string_view resPath, bool loop) override;
    void PauseAudio() override;
    void UnpauseAudio() override;
    void StopAudio() override;
    void SwitchBGM(std::string_view name, float fadeDuration, bool forceRestart, bool startFromBeginning) override;

    // Refuses a key already present.
    bool AddBGM(std::string key, platform::AudioClipPtr clip, bool loop);
    float SFXVolume() const;
    void SetSFXVolume(float volume);
    float BGMVolume() const;
    void SetBGMVolume(float volume);
    platform::AudioSource* UISFXSource() const { return m_uiSFXSource; }

    const std::string& currentBGM() const { return m_current; }
    float Weight(std::string_view key) const;
    double Position(std::string_view key) const;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    struct MusicNode {
        platform::AudioClipPtr clip;
        bool loop = false;
        float weight = 0.0f;
        double position = 0.0;  // seconds
    };
    platform::Routine PerformSwitch(std::string key, float fadeDuration);
    platform::AudioSource* PlayerOf(SFXType type) const;
    void ApplyOutput();

    platform::AudioSource* m_bgmSource = nullptr;  // borrowed, scene data
    platform::AudioSource* m_gameplaySFXSource = nullptr;
    platform::AudioSource* m_voiceSFXSource = nullptr;
    platform::AudioSource* m_uiSFXSource = nullptr;
    platform::AnimationCurve m_fadeInCurve;
    platform::AnimationCurve m_fadeOutCurve;

    IMainGameManager* m_mainGameManager = nullptr;
    std::unordered_map<std::string, platform::AudioClipPtr> m_effects;
    std::unordered_map<std::string, MusicNode> m_music;
    std::string m_current;
    float m_outputWeight = 1.0f;  // the music volume
    bool m_focused = true;
    platform::RoutineHandle m_switch;
};

}  // namespace pimo
