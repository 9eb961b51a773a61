/*
 * Finds the hero through the game and the current run, then sets the kinematic flag on its physics
 * bodies.
 */
#include "shell/minimal/DebugUI.hpp"

#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void DebugUI::ToggleKinematic(bool value) {
    IMainGameManager* game = IMainGameManager::Instance();
    IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    // Outside a run there is no hero, and the call changes nothing; the value is not kept for
    // later.
    if (!hero) return;
    for (platform::Rigidbody* body : hero->transform().gameObject().GetComponentsInChildren<platform::Rigidbody>(true))
        body->SetIsKinematic(value);
}

}  // namespace pimo
