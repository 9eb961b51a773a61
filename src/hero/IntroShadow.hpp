#pragma once
// The ground shadow and the costume of the hero model in the intro scene,
// outside the run: the shadow follows the ground under the model every frame.
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class SkinnedMeshRenderer;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class IntroShadow final : public platform::Component {
public:
    PIMO_COMPONENT(IntroShadow)

    static constexpr unsigned SHADOWABLE = 6144;  // lane ground and ramps

    // At creation and at every enabling.
    void OnEnable() override { SetCostumeSelected(); }
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Dresses head and body in the costume of the stored "CostumeSelected" (default 5001).
    void SetCostumeSelected();

    platform::Transform* pimoAnimTransform = nullptr;  // the animated model; may be absent (setting)
    platform::Transform* shadow = nullptr;             // the shadow object's node (setting)
    bool worldUp = true;                               // upright on slopes too (setting)
    platform::SkinnedMeshRenderer* pimoHead = nullptr;  // setting
    platform::SkinnedMeshRenderer* pimoBody = nullptr;  // setting
};

}  // namespace pimo
