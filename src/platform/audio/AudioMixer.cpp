/*
 * Keeps named decibel levels and maps output groups onto them. A group handle carries the mixer
 * and a parameter name, not a level, so Gain looks the value up at each call and a later SetFloat
 * reaches handles already given out. The mixer stores its groups as names only, so it holds no
 * reference to itself.
 */
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"

namespace pimo::platform {

// An empty handle, an empty parameter name and a name the mixer does not expose all give 1, so the
// player is heard unscaled.
float AudioMixerGroup::Gain() const {
    if (!mixer || volumeParameter.empty()) return 1.0f;
    const std::optional<float> level = mixer->GetFloat(volumeParameter);
    return level ? AudioMixer::DecibelsToLinear(*level) : 1.0f;
}

AudioMixer::AudioMixer(std::string name) : m_name(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::make_shared<AudioMixer>(std::move(name));
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    auto mixer = Create("Master");
    mixer->ExposeParameter("bgm_volume", 0.0f);
    mixer->ExposeParameter("sfx_volume", 0.0f);
    mixer->AddGroup("Music", "bgm_volume");
    mixer->AddGroup("SFX", "sfx_volume");
    return mixer;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    for (Parameter& p : m_parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    // The cast is harmless because the other overload only searches and changes nothing.
    return const_cast<AudioMixer*>(this)->Find(name);
}

void AudioMixer::ExposeParameter(std::string name, float decibels) {
    // Names stay unique: exposing one again overwrites its value in place.
    if (Parameter* p = Find(name)) {
        p->value = decibels;
        return;
    }
    m_parameters.push_back({std::move(name), decibels});
}

bool AudioMixer::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    Parameter* p = Find(name);
    if (!p) {
        Log::Warning("AudioMixer \"" + m_name + "\": no exposed parameter \"" + std::string(name) + "\"");
        return false;
    }
    p->value = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    if (const Parameter* p = Find(name)) return p->value;
    return std::nullopt;
}

AudioMixerGroup AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return g.name == name; });
    if (it == m_groups.end())
        m_groups.push_back({name, volumeParameter});
    else
        it->volumeParameter = volumeParameter;
    // For a mixer that no shared_ptr owns, lock() gives null, so the handle tests false and its
    // gain is 1.
    return {weak_from_this().lock(), std::move(name), std::move(volumeParameter)};
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
    for (const Group& g : m_groups)
        if (g.name == name) return {weak_from_this().lock(), g.name, g.volumeParameter};
    return {};
}

float AudioMixer::LinearToDecibels(float linear) {
    // Written as a negated comparison so that NaN also counts as silence.
    if (!(linear > 0.0f)) return kSilenceDecibels;
    // 0.5 gives about -6.02 dB; 0.00001 would give -100 and is raised to -80.
    return std::max(kSilenceDecibels, 20.0f * std::log10(linear));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The floor maps to exactly 0, where the formula would leave 0.0001 at -80 dB; -20 dB gives
    // 0.1.
    if (!(decibels > kSilenceDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace pimo::platform
