#pragma once
// A boss as the hero and the pickups see it: where he clings to it during the
// reward phase, where a kicked power ball flies to and the hit it takes, and
// the count-down that starts once he clings.
#include "platform/events/Event.hpp"

namespace pimo::platform {
class Transform;
}

namespace pimo {

class IBossCharacter {
public:
    virtual ~IBossCharacter() = default;

    // Raised by the boss when its battle starts and whenever 10 s pass
    // without damage to it (the power balls show their kick instruction).
    static inline platform::Event<IBossCharacter*> IntervalElapsedWithoutDamage;

    // The node the hero hangs from; nullptr when the boss has none.
    virtual platform::Transform* StickPoint() = 0;
    virtual void StartRewardCountdown() = 0;
    // The node a kicked power ball aims at; nullptr when the boss has none.
    virtual platform::Transform* BallTargetTransform() { return nullptr; }
    // The boss takes one hit.
    virtual void PlayDamageAnimation() {}
};

}  // namespace pimo
