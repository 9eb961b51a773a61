/*
 * Builds the upgrade screen and fills it with one row per power-up. The template holds only an
 * empty list; the rows are created in it once SetUIManager can reach the power-up table. Each row
 * then handles its own clicks, and this screen handles just the way back to the main menu.
 */
#include "economy/UpgradeUI.hpp"

#include <string>

#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PowerUpData.hpp"
#include "economy/UpgradeItemUI.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

void UpgradeUI::BuildTemplate(platform::GameObject& root) {
    UpgradeUI& screen = ScreenTemplates::BuildScreen<UpgradeUI>(root);
    platform::GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    Theme::StylePanel(panel.AddComponent<platform::Image>());
    platform::Text& title = ScreenTemplates::AddLabel(panel, "Title", Vector2(0.0f, 760.0f), Vector2(640.0f, 130.0f),
                                                      Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(title, Theme::TextRole::Title);
    // The title gets its words from this component by language id, so no text is set here.
    title.gameObject().AddComponent<LangText>(LangID::LABEL_COIN_COLLECTOR_UPGRADE_UPGRADE);
    platform::Text* caption = nullptr;
    screen.backButton = &ScreenTemplates::AddButton(panel, "backButton", Vector2(-400.0f, 760.0f), Vector2(200.0f, 120.0f),
                                                    caption, Theme::ButtonKind::Danger);
    Theme::StyleButton(*screen.backButton, Theme::ButtonKind::Danger);
    caption->SetText("<");
    platform::GameObject& list = panel.AddChild("listContainer");
    ScreenTemplates::Place(list, Vector2(0.0f, -80.0f), Vector2(920.0f, 1500.0f));
    // The row template places each row at the same spot, so it is this group that stacks them.
    // Rows 900 wide fit the list's 920.
    list.AddComponent<platform::VerticalLayoutGroup>();
    screen.listContainer = &list.transform();
}

void UpgradeUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(backButton);
    map.RemapInPlace(listContainer);
}

void UpgradeUI::SetUIManager(IUIManager* uiManager) {
    // ReturnToMenu later relies on m_uiManager, which this class does not set itself, so the base
    // call must stay.
    BasicScreenUI::SetUIManager(uiManager);
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    PowerUpData* table = game ? game->powerUpData() : nullptr;
    if (!table || !listContainer) return;
    const std::string rowPath = std::string(Paths::UIPrefab) + std::string(Paths::UI_UPGRADE_UPGRADE_ITEM);
    for (const PowerUpModel& model : table->PowerUpModels()) {
        platform::GameObject* object = platform::Prefabs::Instantiate(rowPath, listContainer);
        // A missing prefab and a prefab without the row component are treated alike. The first
        // failure ends the loop: all rows use the same path, so going on would only repeat the
        // warning.
        UpgradeItemUI* row = object ? object->GetComponent<UpgradeItemUI>() : nullptr;
        if (!row) {
            platform::Log::Warning("Upgrade: no row template " + rowPath);
            return;
        }
        row->SetUIManager(uiManager);
        // The row takes these by value and so holds its own copies, independent of the table.
        row->SetUpgradeModel(model.name, model.desc, model.id, model.levels);
    }
}

void UpgradeUI::Start() {
    if (m_bound || !backButton) return;
    // Set once the listener is in place, so a repeated Start cannot make one click return to the
    // menu twice.
    m_bound = true;
    platform::Weak<UpgradeUI> self(this);
    backButton->onClick().AddListener([self] {
        if (UpgradeUI* screen = self.get()) screen->ReturnToMenu();
    });
}

void UpgradeUI::ReturnToMenu() {
    // The screen hides itself first, so without a manager it still closes, but no menu opens.
    gameObject().SetActive(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
}

}  // namespace pimo
