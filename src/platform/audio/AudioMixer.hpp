#pragma once
// A mixer with exposed float parameters in decibels and named output groups.
// Each group takes its level from one parameter: the game's volume settings
// reach the players only through "bgm_volume" (music) and "sfx_volume"
// (effects).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::platform {

class AudioMixer;

// An output of a mixer that players feed; empty means straight to the output.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> mixer;
    std::string name;
    std::string volumeParameter;  // exposed parameter giving the group level; may be empty

    explicit operator bool() const { return mixer != nullptr; }
    // Linear gain 0..1 of the group's level (1 without a parameter).
    float Gain() const;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kSilenceDecibels = -80.0f;

    explicit AudioMixer(std::string name = "Mixer");
    static std::shared_ptr<AudioMixer> Create(std::string name = "Mixer");
    // The game's mixer: "bgm_volume" and "sfx_volume" at 0 dB, groups "Music"
    // (level "bgm_volume") and "SFX" (level "sfx_volume").
    static std::shared_ptr<AudioMixer> CreateDefault();

    const std::string& name() const { return m_name; }

    // Exposes (or resets) a parameter with a start level in dB.
    void ExposeParameter(std::string name, float decibels = 0.0f);
    bool HasParameter(std::string_view name) const;
    // Stores the value exactly; false (and a warning) for an unexposed name.
    bool SetFloat(std::string_view name, float decibels);
    // The stored value; nullopt for an unexposed name.
    std::optional<float> GetFloat(std::string_view name) const;

    // Groups point back at this mixer, so it must be owned by a shared_ptr.
    AudioMixerGroup AddGroup(std::string name, std::string volumeParameter);
    AudioMixerGroup FindGroup(std::string_view name);

    // 20 * log10(v) for a linear volume, -80 dB at 0 and below (and as the floor).
    static float LinearToDecibels(float linear);
    // Inverse of the above: -80 dB and below is 0.
    static float DecibelsToLinear(float decibels);

private:
    struct Parameter {
        std::string name;
        float value;
    };
    struct Group {
        std::string name;
        std::string volumeParameter;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::vector<Group> m_groups;
};

}  // namespace pimo::platform
