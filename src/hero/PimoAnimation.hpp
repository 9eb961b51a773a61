#pragma once
// The hero's animation driver, on the animated model inside the body: it
// hangs the hero on a boss and takes him off again, plays his electric and
// jump-power particles, and holds the body and head renderers that the
// costume dresses.
#include <vector>

#include "platform/scene/Component.hpp"

namespace pimo::platform {
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class ICharacterControl;
class IGameplayManager;

class PimoAnimation final : public platform::Component {
public:
    PIMO_COMPONENT(PimoAnimation)

    void Awake() override;
    // Remembers the body's parent, so a detach without an attach restores it.
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Keeps the run controller and its hero controller.
    void SetGameplayManager(IGameplayManager* gm);
    // Called by the animation data when the hero lands on the boss.
    void OnStickingToBoss();
    void RemoveFromBoss();
    void SetElectrified();
    void StopElectricParticle();
    void SetNessaEffect();

    IGameplayManager* gameplayManager = nullptr;      // borrowed
    ICharacterControl* iCharacterControl = nullptr;   // borrowed
    platform::Transform* originalParent = nullptr;    // the body's parent before a boss took it
    platform::SkinnedMeshRenderer* pimoBody = nullptr;  // setting; dressed by the costume
    platform::SkinnedMeshRenderer* pimoHead = nullptr;  // setting; dressed by the costume
    std::vector<platform::ParticleSystem*> electricParticle;  // setting
    std::vector<platform::ParticleSystem*> nessaParticles;    // setting

private:
    // The body's node: the controller's body when bound, else this object's parent.
    platform::Transform* BodyNode() const;
};

}  // namespace pimo
