/*
 * Shows one power-up as a row and raises its stored level when the button is clicked. The level
 * lives in the player session and is read again for each redraw, so the row keeps no copy of it.
 * SetUIManager must come before SetUpgradeModel, which draws at once and would take level 0
 * without a session.
 */
#include "economy/UpgradeItemUI.hpp"

#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

void UpgradeItemUI::BuildTemplate(platform::GameObject& root) {
    ScreenTemplates::Place(root, Vector2(0.0f), Vector2(900.0f, 220.0f));
    platform::Image& card = root.AddComponent<platform::Image>();
    card.SetColor(Theme::kCardTop);
    card.SetGradientBottom(Theme::kCardBottom);
    card.SetCornerRadius(Theme::kCorner);
    UpgradeItemUI& row = root.AddComponent<UpgradeItemUI>();
    auto label = [&root](const char* name, Vector2 at, Vector2 size, Theme::TextRole role) {
        return &ScreenTemplates::AddLabel(root, name, at, size, role);
    };
    row.powerUpName = label("powerUpName", Vector2(-150.0f, 60.0f), Vector2(560.0f, 70.0f), Theme::TextRole::Heading);
    row.powerUpDesc = label("powerUpDesc", Vector2(-150.0f, -30.0f), Vector2(560.0f, 90.0f), Theme::TextRole::Caption);
    row.powerUpCost = label("powerUpCost", Vector2(300.0f, 50.0f), Vector2(260.0f, 90.0f), Theme::TextRole::Caption);
    // AddButton points this at the button's label, so the text can be set only after that call.
    platform::Text* caption = nullptr;
    row.upgradeButton = &ScreenTemplates::AddButton(root, "upgradeButton", Vector2(300.0f, -50.0f), Vector2(240.0f, 90.0f),
                                                    caption, Theme::ButtonKind::Accent);
    Theme::StyleButton(*row.upgradeButton, Theme::ButtonKind::Accent);
    caption->SetText("+");
}

// Without this, a cloned row would write its texts into the template's labels.
void UpgradeItemUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(powerUpName);
    map.RemapInPlace(powerUpDesc);
    map.RemapInPlace(powerUpCost);
    map.RemapInPlace(upgradeButton);
}

void UpgradeItemUI::Start() {
    // The flag keeps a second Start from adding a second listener, with which one click would
    // raise two levels.
    if (m_bound || !upgradeButton) return;
    m_bound = true;
    // The listener holds the row weakly, so a click that comes after the row is gone does nothing.
    platform::Weak<UpgradeItemUI> self(this);
    upgradeButton->onClick().AddListener([self] {
        if (UpgradeItemUI* row = self.get()) row->OnUpgradeClicked();
    });
}

void UpgradeItemUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_session = game ? &game->playerSession() : nullptr;
}

void UpgradeItemUI::SetUpgradeModel(std::string name, std::string desc, int id, std::vector<PowerUpLevelModel> levels) {
    model_name = std::move(name);
    model_desc = std::move(desc);
    model_id = id;
    model_levels = std::move(levels);
    UpdateStatus();
}

// The stored level is the index into the list. With three records, levels 0 to 2 each find one,
// while level 3 or a negative level gives nullptr.
const PowerUpLevelModel* UpgradeItemUI::CurrentLevel() const {
    const int level = m_session ? m_session->GetPowerUpLevel(model_id) : 0;
    if (level >= 0 && static_cast<std::size_t>(level) < model_levels.size()) return &model_levels[static_cast<std::size_t>(level)];
    platform::Log::Warning("Upgrade: power-up " + std::to_string(model_id) + " is stored at level " +
                           std::to_string(level) + ", past its level list; it shows as the last level");
    return nullptr;
}

std::string UpgradeItemUI::ShowCost(const PowerUpLevelModel* level) const {
    // A record without cost ids marks the top level, so it shows the same text as a level past the
    // list. Without a manager there is no language to ask and the text stays empty.
    if (!HasNextLevel(level)) return m_uiManager ? m_uiManager->GetLanguage().GetText(LangID::MAX_LEVEL) : std::string();
    std::string lines;
    // Quantities are matched to cost ids by position, and a missing one counts as 0: two ids with
    // the single quantity 50 give " : 50" and " : 0" on two lines.
    for (std::size_t i = 0; i < level->costId.size(); ++i)
        lines += " : " + (i < level->costQty.size() ? std::to_string(level->costQty[i]) : std::string("0")) + "\n";
    return lines;
}

void UpgradeItemUI::UpdateStatus() {
    if (powerUpName) powerUpName->SetText(model_name);
    if (powerUpDesc) powerUpDesc->SetText(model_desc);
    const PowerUpLevelModel* level = CurrentLevel();
    if (powerUpCost) powerUpCost->SetText(ShowCost(level));
    // HasCost is true for every row, so the button depends on the next level alone.
    if (upgradeButton) upgradeButton->SetInteractable(HasNextLevel(level) && HasCost());
}

void UpgradeItemUI::OnUpgradeClicked() {
    if (!m_session) return;
    // Past the last level there is nothing to raise.
    if (!HasNextLevel(CurrentLevel())) return;
    // The new level goes into the session first, because the redraw reads it from there. Saving
    // comes last and is skipped when there is no manager or game.
    m_session->UpdatePowerUpLevel(model_id, m_session->GetPowerUpLevel(model_id) + 1);
    UpdateStatus();
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr) game->SaveSession();
}

}  // namespace pimo
