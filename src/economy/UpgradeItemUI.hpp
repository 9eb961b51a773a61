#pragma once
// A row of the older upgrade screen: one power-up's name, description and
// next-level cost; its button raises the stored level by one and takes nothing.
#include <string>
#include <vector>

#include "core/PowerUpData.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
}  // namespace platform

class IUIManager;
class PlayerSession;

class UpgradeItemUI final : public platform::Component {
public:
    PIMO_COMPONENT(UpgradeItemUI)

    // The row template "[LEGACY]/UpgradeUpgradeItem".
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager);
    void SetUpgradeModel(std::string name, std::string desc, int id, std::vector<PowerUpLevelModel> levels);
    void UpdateStatus();
    void OnUpgradeClicked();

    platform::Text* powerUpName = nullptr;
    platform::Text* powerUpDesc = nullptr;
    platform::Text* powerUpCost = nullptr;
    platform::Button* upgradeButton = nullptr;

    std::string model_name;
    std::string model_desc;
    int model_id = 0;
    std::vector<PowerUpLevelModel> model_levels;

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // The level record of the stored level; nullptr past the end of the list (logged).
    const PowerUpLevelModel* CurrentLevel() const;
    static bool HasNextLevel(const PowerUpLevelModel* level) { return level && !level->costId.empty(); }
    bool HasCost() const { return true; }
    std::string ShowCost(const PowerUpLevelModel* level) const;

    IUIManager* m_uiManager = nullptr;
    PlayerSession* m_session = nullptr;
    bool m_bound = false;
};

}  // namespace pimo
