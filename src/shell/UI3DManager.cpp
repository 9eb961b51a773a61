#include "shell/UI3DManager.hpp"

#include <string>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

using platform::GameObject;

void UI3DManager::ShowUI(std::string_view name) {
    if (IChangeUI3D* screen = m_showUI.Find(name))
        screen->Show();
    else
        IUIManager::LogNotFound(name);
}

void UI3DManager::HideUI(std::string_view name) {
    if (IChangeUI3D* screen = m_showUI.Find(name))
        screen->Hide();
    else
        IUIManager::LogNotFound(name);
}

void UI3DManager::HideUI(IChangeUI3D* screen) {
    if (screen) screen->Hide();
}

platform::Routine UI3DManager::InitializeAllUI() {
    CreateUI(Paths::UI_GACHAPON_3D);
    CreateUI(Paths::UI_POPUP_REDEEM_3D);
    CreateUI(Paths::UI_SUPER_CAR_3D);
    co_return;
}

const GameLanguage& UI3DManager::GetLanguage() {
    static const GameLanguage empty = GameLanguage::CreateDebug("EN");
    return m_mainGameManager ? m_mainGameManager->language() : empty;
}

IChangeUI3D* UI3DManager::CreateUI(std::string_view path) {
    if (IChangeUI3D* existing = m_showUI.Find(path)) {
        PimoDebugger::PrintError(std::string(path) + " is already created");
        return existing;
    }
    platform::Scene* scene = gameObject().scene();
    const std::string resource = std::string(Paths::UIPrefab) + std::string(path);
    const GameObject* prefab = scene ? platform::Prefabs::Load(resource) : nullptr;
    if (!prefab) {
        PimoDebugger::PrintError(resource + " could not be loaded");
        return nullptr;
    }
    GameObject& object = scene->Instantiate(*prefab, &transform());
    IChangeUI3D* screen = object.GetComponent<IChangeUI3D>();
    if (!screen) {
        PimoDebugger::PrintError(std::string(path) + " does not implements IChangeUI3D");
        return nullptr;
    }
    object.SetActive(false);
    screen->SetUI3DManager(this);
    screen->SetUIManager(m_mainGameManager ? m_mainGameManager->uiManager() : nullptr);
    m_showUI.Add(path, *screen);
    return screen;
}

}  // namespace pimo
