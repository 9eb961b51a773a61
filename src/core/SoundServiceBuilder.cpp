/*
 * Assembles the sound service as a small object tree: a host, three template players, one voice
 * player per clip, and the service component on the host. Build creates the players first, routes
 * each to a mixer group, and then hands them to the service with the mixer and the curves.
 */
#include "core/SoundServiceBuilder.hpp"

#include <string>
#include <vector>

#include "core/AudioSourceSoundManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

using platform::AnimationCurve;

AnimationCurve SoundServiceBuilder::VolumeCurve() {
    // Flat tangents keep each segment rising, so the curve can be searched backwards.
    AnimationCurve curve;
    // The keys follow amplitude closely: -12 dB is about 0.25 of full level and -6 dB about 0.5,
    // so a setting of 0.5 sounds at roughly half amplitude.
    curve.AddKey(0.0f, -80.0f);
    curve.AddKey(0.25f, -12.0f);
    curve.AddKey(0.5f, -6.0f);
    curve.AddKey(1.0f, 0.0f);
    return curve;
}

// Mirrors FadeOutCurve, so the two add up to 1 at each point: at 0.3 they give 0.3 and 0.7.
AnimationCurve SoundServiceBuilder::FadeInCurve() { return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }

AnimationCurve SoundServiceBuilder::FadeOutCurve() { return AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f); }

AudioSourceSoundManager& SoundServiceBuilder::Build(platform::Scene& scene, platform::GameObject* parent,
                                                    std::shared_ptr<platform::AudioMixer> mixer) {
    if (!mixer) mixer = platform::AudioMixer::CreateDefault();
    platform::GameObject& host = scene.CreateObject(kObjectName, parent ? &parent->transform() : nullptr);

    // Captures the mixer by reference, so it must be called before the mixer is moved into the
    // service below.
    auto makeTemplate = [&](const char* name, const char* group) {
        platform::GameObject& object = scene.CreateObject(name, &host.transform());
        auto& source = object.AddComponent<platform::AudioSource>();
        source.SetOutputAudioMixerGroup(mixer->FindGroup(group));
        return &source;
    };
    platform::AudioSource* bgm = makeTemplate("BGM_Source", "Music");
    platform::AudioSource* sfx = makeTemplate("Gameplay_Source", "SFX");
    platform::AudioSource* ui = makeTemplate("UI_Source", "SFX");

    platform::GameObject& voices = scene.CreateObject("Voice_AudioSources", &host.transform());
    std::vector<platform::AudioSource*> voicePlayers;
    for (const char* path : kVoiceClips) {
        // Drops the 12 characters of "Sound/Voice/", so "Sound/Voice/pimo" names its object
        // "pimo". A path shorter than that would make substr throw.
        platform::GameObject& object = scene.CreateObject(std::string(path).substr(12), &voices.transform());
        auto& source = object.AddComponent<platform::AudioSource>(platform::AudioClip::Load(path));
        source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
        voicePlayers.push_back(&source);
    }

    auto& sound = host.AddComponent<AudioSourceSoundManager>();
    sound.SetAudioMixer(std::move(mixer));
    sound.SetVolumeCurve(VolumeCurve());
    sound.SetFadeCurves(FadeInCurve(), FadeOutCurve());
    sound.SetBgmTemplate(bgm, kBgmSourceCount);
    sound.SetSfxTemplate(sfx, kSfxSourceCount);
    sound.SetUiTemplate(ui, kUiSourceCount);
    sound.SetVoiceSources(std::move(voicePlayers));
    return sound;
}

}  // namespace pimo
