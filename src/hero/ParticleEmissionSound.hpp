#pragma once
// Plays a clip once in every frame in which its particle system gained particles.
#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class AudioSource;
class ParticleSystem;
}  // namespace pimo::platform

namespace pimo {

class ParticleEmissionSound final : public platform::Component {
public:
    PIMO_COMPONENT(ParticleEmissionSound)

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::ParticleSystem* _particleSystem = nullptr;  // setting
    platform::AudioSource* _audioSource = nullptr;        // setting
    platform::AudioClipPtr _clip;                         // setting
    int _count = 0;                                       // the live count seen last
};

}  // namespace pimo
