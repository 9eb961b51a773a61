#pragma once
// The event-mission screen ("[ONHOLD]/EventMissionUI"): one marker per mission
// done, the current mission with its count of event items and its rewards, or
// the completed text once the last one is done.
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class IEventMissionManager;
class IMainGameManager;

class EventMissionUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(EventMissionUI)

    static constexpr int kMarkers = 5;  // marker slots in the template

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    // Moves on past a finished mission, then shows the current one.
    void Refresh();

    bool isDone() const { return m_isDone; }
    std::string missionNameText() const;
    std::string requirementText() const;
    std::vector<std::string> rewardTexts() const;
    int markersShown() const;
    bool completedShown() const;

    void Awake() override;

private:
    IUIManager* m_uiManager = nullptr;                  // borrowed
    IMainGameManager* m_mainGameManager = nullptr;      // borrowed
    IEventMissionManager* m_eventMissionManager = nullptr;  // borrowed
    bool m_isDone = false;
    bool m_finishReported = false;

    platform::Button* closeButton = nullptr;
    std::vector<platform::GameObject*> objectList;
    platform::Text* missionName = nullptr;
    platform::Text* requirement = nullptr;
    platform::Text* rewardPart = nullptr;
    platform::Text* rewardCoin = nullptr;
    platform::Text* rewardDiamond = nullptr;
    platform::GameObject* detailPanel = nullptr;
    platform::GameObject* completedText = nullptr;
};

}  // namespace pimo
