#pragma once
// Tells whoever listens that the particle system on its object has stopped.
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class CheckParticleAlive final : public platform::Component {
public:
    PIMO_COMPONENT(CheckParticleAlive)

    // Class-wide; the sender is the notifier whose system stopped.
    static inline platform::Event<CheckParticleAlive*> particleFinished;

    void OnParticleSystemStopped() override { particleFinished.Raise(this); }
};

}  // namespace pimo
