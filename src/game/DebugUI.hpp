#pragma once
// The development overlay ("[DEBUG]/DebugUI"), compiled into development
// builds only: frame rate, version, the session's wallet, lights for the
// connection and account states, request counters, the run's speed, chunk
// and mode counters, and testers' cheats (stages, bosses, pickups, daily
// tasks, a day change, currencies and parts, the hero body's kinematic
// switch). It stays up over every screen and takes touches only on its
// own small button and the panels it opens.
#if PIMO_DEV_BUILD

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IDebugOverlay.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/UiRect.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace platform

class ForceWorldLevel;
class IMainGameManager;
class PlayerSession;

class DebugUI final : public platform::Component, public IChangeUI, public IDebugOverlay {
public:
    PIMO_COMPONENT(DebugUI)

    static constexpr float kDebugTextLifetime = 5.0f;  // seconds a log line stays
    static constexpr float kUpdateInterval = 0.5f;     // seconds between frame-rate updates
    static constexpr const char* kFriendshipLevels[13] = {"1a", "1b", "1c", "1d", "2", "3", "4",
                                                          "5",  "6",  "7",  "8",  "9", "10"};
    static constexpr platform::Color kGreen = platform::Color::FromBytes(60, 200, 90);
    static constexpr platform::Color kRed = platform::Color::FromBytes(220, 60, 60);
    static constexpr platform::Color kYellow = platform::Color::FromBytes(250, 210, 40);
    static constexpr platform::Color kBlack = platform::Color::FromBytes(20, 20, 20);

    // The overlay in use, or nullptr.
    static DebugUI* Current() { return s_current; }

    struct Layout {
        platform::Text* fpsText = nullptr;
        platform::Text* version = nullptr;
        platform::Text* cName = nullptr;
        platform::Text* speedText = nullptr;
        platform::Text* animState = nullptr;  // the hero's animator state
        platform::Text* modeStatus = nullptr;
        platform::Text* waitingRequest = nullptr;
        platform::Text* activeRequest = nullptr;
        platform::Image* imgWaitingRequest = nullptr;
        platform::Image* imgActiveRequest = nullptr;
        platform::Image* imgInternet = nullptr;
        platform::Image* imgServer = nullptr;
        platform::Image* imgLogin = nullptr;
        platform::Image* imgData = nullptr;
        platform::Image* imgAuth = nullptr;
        platform::GameObject* debugTextParent = nullptr;
        platform::GameObject* debugPanel = nullptr;
        platform::GameObject* infoPanel = nullptr;
        platform::GameObject* cheatPanel = nullptr;
        platform::Button* incLevel = nullptr;
        platform::Button* decLevel = nullptr;
        platform::Text* levelText = nullptr;
        platform::Dropdown* powerDropdown = nullptr;
        platform::Dropdown* dailyTaskDropdown = nullptr;
        platform::Dropdown* cheatItemDropdown = nullptr;
        platform::InputField* cheatValueInput = nullptr;
        platform::Text* coinValue = nullptr;
        platform::Text* diamondValue = nullptr;
        platform::Text* gachaCoinValue = nullptr;
        platform::Text* deltaCoinValue = nullptr;
        platform::Text* deltaGachaCoinValue = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }
    static void BuildTemplate(platform::GameObject& root);
    // Registers the template at "[DEBUG]/DebugUI" (development builds only).
    static void RegisterTemplate();

    // --- IChangeUI: the overlay is always up ---
    void SetUIManager(IUIManager* uiManager) override;
    // The game manager, its session and track director (what SetUIManager takes from the screen manager).
    void SetMainGameManager(IMainGameManager* game);
    void Show() override {}
    void Hide() override {}

    // --- reports (IDebugOverlay) ---
    void ShowSpeed(float speed) override;
    // Names the hero's base-layer animator state when it changes.
    void ShowHeroState();
    void SetCName(std::string_view chunkName) override;
    void UpdateModeStatus(int m2c, float m2s, int m3c, int m4c, float m3s, float m4s) override;
    void ToggleKinematic(bool value) override;
    // A line under the log lines' parent that goes after kDebugTextLifetime seconds.
    static void Log(std::string_view text);

    // --- cheats ---
    void ToggleDebugPanel();
    void ToggleInfo();
    void ToggleCheats();
    void ChangeArea(std::string_view area);
    void SpawnPowerup();
    void SpawnPowerupspace(std::string_view power);
    void ForceType(int index);
    void SkipDay();
    // Opens the in-game privacy-policy reader.
    void ShowPrivacyReader();
    // The first-start profile form, which the start-up no longer shows.
    void ShowProfileForm();
    void AddFriendshipLevel();
    void DecreaseFriendshipLevel();
    int friendshipLevelForce() const { return m_friendshipLevelForce; }
    void GetCheatItem();

    int activeConnection() const { return m_activeConnection; }
    int waitingConnection() const { return m_waitingConnection; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static inline DebugUI* s_current = nullptr;

    void Register();
    ForceWorldLevel* World();
    void ShowCounters();
    void SetLights();
    void GrantParts(int index, int value);
    // Moves the frame-rate badge and its toggle to the first corner or edge where they cover no
    // button or text of the screens below.
    void KeepClearOfButtons();
    void CollectButtons(const platform::Transform& under, const platform::UiRect& clip);

    static constexpr int kPlaceEveryFrames = 10;
    int m_placeCountdown = 0;
    int m_corner = 0;  // the place in use, an index into the places in DebugUI.cpp
    struct Covered {
        platform::UiRect rect;
        bool button = false;  // else a text
    };
    std::vector<Covered> m_buttonRects;  // reused: a frame allocates nothing

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    ForceWorldLevel* m_fw = nullptr;                // borrowed
    const void* m_shownAnimState = nullptr;         // the state the overlay names (compared only)
    float m_accum = 0.0f;
    int m_frames = 0;
    float m_timeleft = 0.0f;
    int m_activeConnection = 0;
    int m_waitingConnection = 0;
    int m_friendshipLevelForce = 0;
    std::optional<int> m_shownFigures[5];  // the wallet lines as shown
    bool m_walletShown = false;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo

#endif  // PIMO_DEV_BUILD
