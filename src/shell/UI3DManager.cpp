/*
 * Creates three 3D previews and passes show and hide requests to them by path. InitializeAllUI
 * fills the table that the lookups read, so a request made earlier ends in a log line. The game
 * manager should be bound before that, since CreateUI takes the 2D manager from it and otherwise
 * hands each preview a null one.
 */
#include "shell/UI3DManager.hpp"

#include <string>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "shell/ScreenInstantiation.hpp"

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
    // Built once and kept, so the returned reference stays valid without a game manager.
    static const GameLanguage empty = GameLanguage::CreateDebug("EN");
    return m_mainGameManager ? m_mainGameManager->language() : empty;
}

IChangeUI3D* UI3DManager::CreateUI(std::string_view path) {
    auto [screen, isNew] = InstantiateScreen<IChangeUI3D>(transform(), m_showUI, path, "IChangeUI3D");
    if (!isNew) return screen;
    screen->SetUI3DManager(this);
    screen->SetUIManager(m_mainGameManager ? m_mainGameManager->uiManager() : nullptr);
    // Registered last, so a lookup finds only previews with their managers set.
    m_showUI.Add(path, *screen);
    return screen;
}

}  // namespace pimo
