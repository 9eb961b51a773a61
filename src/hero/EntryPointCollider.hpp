#pragma once
// The hero's lane trigger: on touching a chunk's entry trigger (layer 13) it
// tells the hero controller which chunk he entered, at most once per 0.2 s of
// physics time; on a lane-lock volume (layer 14) it sets the lane lock.
#include "platform/scene/Component.hpp"

namespace pimo {

class ICharacterCollision;

class EntryPointCollider final : public platform::Component {
public:
    PIMO_COMPONENT(EntryPointCollider)

    static constexpr int ENTRY = 13;
    static constexpr int CONTROL_SCHEME = 14;
    static constexpr double DELAY_DELTA = 0.2;  // seconds of physics time between entries

    // Binds the hero controller; entries in the next 0.2 s are ignored.
    void SetCharacterCollision(ICharacterCollision* icc);
    void OnTriggerEnter(platform::Collider& other) override;

private:
    ICharacterCollision* m_icc = nullptr;  // borrowed
    double m_lastEntry = 0.0;              // physics time of the last accepted entry
};

}  // namespace pimo
