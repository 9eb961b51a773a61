#pragma once
// The hero controller. For now only what the track relies on: while the hero
// runs, entering a chunk records it, queues its path curve and tells the
// track director. Movement, lanes, jumps and crashes come with the hero.
#include <vector>

#include "core/ICharacterControl.hpp"
#include "hero/ICharacterCollision.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class BezierCurve;
class ITreadmillManager;

class CharacterControl final : public platform::Component, public ICharacterControl, public ICharacterCollision {
public:
    PIMO_COMPONENT(CharacterControl)

    CharacterControl() { pathCurves.reserve(16); }
    CharacterControl(const CharacterControl& other)
        : Component(other), baseSpeed(other.baseSpeed), m_controlScheme(other.m_controlScheme) {
        pathCurves.reserve(16);
    }

    platform::Transform& transform() const override { return Component::transform(); }
    float totalSpeed() const override { return baseSpeed; }

    bool IsRunning() const override { return isRunning; }
    void SetIsRunning(bool running) override { isRunning = running; }
    IChunkObject* CurrentChunk() const override { return currentChunk; }

    void EnterChunk(IChunkObject* chunk) override;
    ControlScheme controlScheme() const override { return m_controlScheme; }
    void SetControlScheme(ControlScheme scheme) override { m_controlScheme = scheme; }

    void SetTreadmillManager(ITreadmillManager* tm) { treadmillManager = tm; }
    // The oldest queued path curve, taken off the queue; nullptr when none.
    BezierCurve* PopPathCurve();

    float baseSpeed = 0.0f;  // world units per second
    bool isRunning = false;  // the hero runs; entries count only then
    ITreadmillManager* treadmillManager = nullptr;  // borrowed
    IChunkObject* currentChunk = nullptr;           // the chunk the hero is on
    std::vector<BezierCurve*> pathCurves;           // first in, first out

private:
    ControlScheme m_controlScheme = ControlScheme::Normal;
};

}  // namespace pimo
