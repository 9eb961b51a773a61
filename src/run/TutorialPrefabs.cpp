/*
 * Registers two prefab builders by path: the tutorial's prompt screen, and a root that gets one
 * box trigger per entry of kTriggerDistances. Register has to run before either path is asked for.
 */
#include "run/TutorialPrefabs.hpp"

#include <string>

#include "core/Paths.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "run/TutorialStepTrigger.hpp"
#include "run/TutorialUI.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector3;

namespace {

// Each volume spans the three lanes and a jump's height, and is thin along the road.
constexpr Vector3 kTriggerSize(12.0f, 8.0f, 1.0f);

void BuildTriggers(GameObject& root) {
    for (std::size_t i = 0; i < TutorialPrefabs::kTriggerDistances.size(); ++i) {
        GameObject& trigger = root.AddChild("TutorialStepTrigger" + std::to_string(i + 1));
        // The box centre lies at 8 * 0.5 - 1 = 3, so the 8-high volume spans y -1 to 7 in the
        // root's space.
        trigger.transform().SetLocalPosition(Vector3(0.0f, kTriggerSize.y * 0.5f - 1.0f, TutorialPrefabs::kTriggerDistances[i]));
        trigger.AddComponent<platform::BoxCollider>(kTriggerSize).SetIsTrigger(true);
        trigger.AddComponent<TutorialStepTrigger>();
    }
}

}  // namespace

void TutorialPrefabs::Register() {
    platform::Prefabs::Register(std::string(Paths::UIPrefab) + std::string(Paths::UI_TUTORIAL), TutorialUI::BuildTemplate);
    platform::Prefabs::Register(std::string(Paths::TUTORIAL_TRIGGER), BuildTriggers);
}

}  // namespace pimo
