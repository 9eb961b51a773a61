#pragma once
// A part of the engine that the frame loop drives in its phases: input,
// physics contacts, animators, audio, web polling, the presenter. Every hook
// is optional.
namespace pimo::platform {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnMailbox() {}      // phase 2, after posted work is delivered
    virtual void OnInput() {}        // phase 3: take the input snapshot
    virtual void OnPhysicsStep() {}  // phase 5, after the step's routines: contacts
    virtual void OnSystems() {}      // phase 8: animators, particles, tweens, audio
    virtual void OnRender() {}       // phase 10
    virtual void OnSceneReload() {}  // after the old objects are gone, before the builder
    virtual void OnEngineShutdown() {}  // the engine is going; drop everything tied to it
};

}  // namespace pimo::platform
