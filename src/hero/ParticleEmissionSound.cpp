/*
 * Compares the live particle count with that of the frame before, starting from the count at
 * Awake, so particles already there stay silent.
 */
#include "hero/ParticleEmissionSound.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo {

void ParticleEmissionSound::Awake() { _count = _particleSystem ? _particleSystem->particleCount() : 0; }

void ParticleEmissionSound::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(_particleSystem);
    map.RemapInPlace(_audioSource);
}

void ParticleEmissionSound::Update() {
    if (!_particleSystem) return;
    const int count = _particleSystem->particleCount();
    if (count > _count && _audioSource && _clip) _audioSource->PlayOneShot(_clip);
    // Stored on falls too: for 5, 2, 4 the last step sounds.
    _count = count;
}

}  // namespace pimo
