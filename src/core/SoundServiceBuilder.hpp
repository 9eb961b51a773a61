#pragma once
// The scene data of the sound service: its object with the three template
// players and their counts, the voice players, the mixer and the curves.
// The main scene builds it on a child of the main object; tests build it alone.
#include <memory>

#include "platform/audio/AudioMixer.hpp"
#include "platform/math/AnimationCurve.hpp"

namespace pimo {

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class AudioSourceSoundManager;

class SoundServiceBuilder {
public:
    static constexpr int kBgmSourceCount = 3;
    static constexpr int kSfxSourceCount = 8;
    static constexpr int kUiSourceCount = 4;
    static constexpr const char* kObjectName = "SoundManager";
    // Voice clips, one per character, in character order.
    static constexpr const char* kVoiceClips[] = {"Sound/Voice/pimo", "Sound/Voice/nessa", "Sound/Voice/brumo",
                                                  "Sound/Voice/zeph", "Sound/Voice/tansy", "Sound/Voice/lulo"};

    // Volume setting 0..1 -> mixer level: -80 dB at 0, rising to 0 dB at 1.
    static platform::AnimationCurve VolumeCurve();
    static platform::AnimationCurve FadeInCurve();   // 0 -> 1, linear
    static platform::AnimationCurve FadeOutCurve();  // 1 -> 0, linear

    // The service object under `parent` (a scene root when nullptr), with its
    // own mixer (the engine's default "bgm_volume"/"sfx_volume" mixer).
    static AudioSourceSoundManager& Build(platform::Scene& scene, platform::GameObject* parent = nullptr,
                                          std::shared_ptr<platform::AudioMixer> mixer = nullptr);
};

}  // namespace pimo
