#pragma once
// The home screen "MainMenu", over the 3D home scene: the play button and a
// button for every meta screen. Each time it shows it pushes what is still
// pending to the server (wallet deltas, profile fields, a beaten best score,
// achievement progress) and, once per UTC date, asks for the seasonal events.
// A celebration trail flies from the missions button to the hero when new
// achievement tiers or a completed daily task wait to be collected.
#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IMainMenu.hpp"

namespace pimo {

namespace platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform

class CameraToWorldParticle;
class IGameplayManager;
class ILeaderboardManager;
class IMainGameManager;
class IMainMenuServer;

class MainMenuUI final : public platform::Component, public IChangeUI, public IMainMenu {
public:
    PIMO_COMPONENT(MainMenuUI)

    static constexpr const char* kEventPath = "event/get";
    static constexpr const char* kStartStage = "AmbrelTown";
    // Prefab paths of the celebration's particles.
    static constexpr const char* kTrailPrefab = "Prefab/Particle/CelebrationTrail";
    static constexpr const char* kExplosionPrefab = "Prefab/Particle/CelebrationExplosion";
    static constexpr const char* kFanfarePrefab = "Prefab/Particle/CelebrationFanfare";

    // Builds the menu template: buttons, texts, the high-score panel.
    static void BuildTemplate(platform::GameObject& root);
    // Registers the celebration's particle templates.
    static void RegisterCelebrationPrefabs();
    // The server side every menu uses (borrowed; it outlives them); nullptr: none.
    static void SetServer(IMainMenuServer* server) { s_server = server; }
    static IMainMenuServer* server() { return s_server; }

    // Template references; any may be absent.
    struct Layout {
        platform::Button* startButton = nullptr;
        platform::Button* newsButton = nullptr;
        platform::Button* leaderboardButton = nullptr;
        platform::Button* achievementButton = nullptr;
        platform::Button* characterselectButton = nullptr;
        platform::Button* powerupButton = nullptr;
        platform::Button* dioramaButton = nullptr;
        platform::Button* shopButton = nullptr;
        platform::Button* lootBoxButton = nullptr;
        platform::Button* superCarButton = nullptr;
        platform::Button* settingsButton = nullptr;
        platform::Button* inventoryButton = nullptr;
        platform::Button* eventMissionButton = nullptr;
        platform::Button* velta_Button = nullptr;
        std::vector<platform::Button*> buttonList;  // switched off while an overlay screen is open
        std::vector<platform::GameObject*> subscriptionPackIndicators;
        platform::GameObject* highScorePanel = nullptr;
        platform::Text* highScoreText = nullptr;
        platform::Text* highScoreCaption = nullptr;  // says what the number is
        platform::Text* multiplierText = nullptr;
        platform::Text* playerLevelText = nullptr;
        platform::Text* playText = nullptr;
        const platform::GameObject* trailParticle = nullptr;      // template
        const platform::GameObject* explosionParticle = nullptr;  // template
        float trailDuration = 1.0f;                               // seconds
        float trailDeviation = 1.5f;                              // world units
        float trailDelay = 0.2f;                                  // seconds
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // --- IChangeUI ---
    void Show() override;
    void Hide() override;
    void SetUIManager(IUIManager* uiManager) override;

    // The menu is on screen and usable.
    bool isActive() const { return m_isActive; }
    bool animationOpeningDone() const { return m_animationOpeningDone; }
    // The home scene's opening has ended (the run controller calls it).
    void ActivateMenuUI();
    // Pushes what is pending; once per UTC date, with a network, asks for the seasonal events.
    void TrySyncWithServer();
    void UpdateHighScoreText();
    void UpdateMultiplierText();
    void SetLangText();
    // Recounts the missions and celebrates what became collectable since the last count.
    void EvaluateNudgeableIcons();
    void EnableButton();
    void DisableButton();
    void ShowNews();
    void ShowLootBox();

    // Operations that only a control of a template may call.
    void ShowUpgrade();
    void ShowEventMission();
    void StartBrackelCave();
    void StartAmbrelTown();
    // Stores the high score (whole part) and shows both numbers; saves.
    void UpdateHighScoreMultiplierText(float highScore, float multiplier);
    // Shows the indicator of a subscription package type.
    void SubscriptionCheckedListener(int packageType);

    // The counts of the last missions count.
    int collectableAchievements() const { return m_collectableAchievements; }
    bool dailyTaskCompleted() const { return m_dailyTaskCompleted; }
    // "event/get" requests sent by this menu.
    int eventRequestsSent() const { return m_eventRequestsSent; }

    // The reply of "event/get": the event list is replaced only by a readable "event" array.
    void OnEventReply(const platform::json::JsonValue& payload);
    void OnEventError();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static inline IMainMenuServer* s_server = nullptr;

    void StartGame();
    void ShowLeaderboard();
    void ShowMissions();
    void ShowFriendship();
    void ShowCharacterSelect();
    void ShowShop();
    void ShowSettings();
    void ShowDiorama();
    void ShowInventory();
    void ShowSuperCar();
    void VeltaButtonHandler();
    void Replace(std::string_view screen);
    void Overlay(std::string_view screen);
    void WireButtons();
    void CheckEventToServer();
    void CalculateMissionsStatus();
    platform::Routine FadeOut();
    platform::Routine Celebrate(int previousAchievements, bool previousDailyTask);
    // Where the trail flies to: 2.5 units above the hero.
    platform::Vector3 CelebrationTarget() const;

    Layout m_layout;
    platform::CanvasGroup* m_mainMenuCanvasGroup = nullptr;  // on this object
    platform::Weak<platform::CanvasGroup> m_currencyCanvasGroup;
    platform::Weak<CameraToWorldParticle> m_camParticle;
    bool m_isActive = false;
    bool m_animationOpeningDone = false;
    bool m_dailyTaskCompleted = false;
    int m_collectableAchievements = 0;
    int m_eventRequestsSent = 0;
    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    ILeaderboardManager* m_leaderboardManager = nullptr;
    std::vector<platform::Subscription> m_backButtonListeners;
};

}  // namespace pimo
