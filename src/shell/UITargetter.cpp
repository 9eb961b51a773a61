/*
 * Turns a click on a button into opening a screen at a stored entry. Awake finds the screen
 * manager through a tagged object and attaches ShowTarget to the button, so the button has to be
 * set before Awake runs. The path is looked up at each click, so the target screen may be created
 * later than this component.
 */
#include "shell/UITargetter.hpp"

#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ITargettableUI.hpp"

namespace pimo {

void UITargetter::Reset() {
    if (auto* button = gameObject().GetComponentInChildren<platform::Button>(true)) _button = button;
}

void UITargetter::Awake() {
    platform::Scene* scene = gameObject().scene();
    platform::GameObject* main = scene ? scene->FindWithTag(Identifiers::MainGameManagerTag) : nullptr;
    IMainGameManager* gm = main ? main->GetComponent<IMainGameManager>() : nullptr;
    _uiManager = gm ? gm->uiManager() : nullptr;
    if (!_uiManager) PimoDebugger::PrintError("UITargetter: no screen manager in the scene");
    if (_button) _button->onClick().AddListener([this] { ShowTarget(); });
}

void UITargetter::ShowTarget() {
    if (!_uiManager) return;
    platform::GameObject* object = IChangeUI::ObjectOf(_uiManager->FindUI(_uiPath));
    if (auto* target = object ? object->GetComponent<ITargettableUI>() : nullptr) target->Show(_indexInPage);
}

void UITargetter::OnDestroy() {
    // The listener holds this component's pointer and must not outlive it. The call also drops
    // listeners that others added to the button.
    if (_button) _button->onClick().RemoveAllListeners();
}

void UITargetter::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(_button); }

}  // namespace pimo
