#pragma once
// Relay on a clone's model: its punch animation calls PlayPunchSFX, which
// announces the punch; the run controller plays the sound.
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class PowerUpZephClone final : public platform::Component {
public:
    PIMO_COMPONENT(PowerUpZephClone)

    static inline platform::Event<PowerUpZephClone*> PlayPunchSound;

    void Awake() override {
        RegisterMethod("PlayPunchSFX", [this] { PlayPunchSFX(); });
    }
    void PlayPunchSFX() { PlayPunchSound.Raise(this); }
};

}  // namespace pimo
