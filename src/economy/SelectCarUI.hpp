#pragma once
// The super car screen ("SuperCarUI"): pages through the areas of the super
// car data, shows whether each is open to the player, its coin price and its
// icon, and at the go button takes the price from the wallet and hands the
// area and a vehicle to the run controller, which opens the run with a car
// ride into that area. The turning vehicles come from the preview
// "SuperCarUI3D".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SuperCarData.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class RawImage;
class RenderTexture;
class Text;
class Transform;
struct Sprite;
}  // namespace platform

struct GameplaySetting;
class IGameplayManager;
class SuperCarUI3D;

class SelectCarUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(SelectCarUI)

    static constexpr int LOCK_UNDEFINED = 0;
    static constexpr int LOCK_UNLOCKED = 1;
    static constexpr int LOCK_LOCKED = 2;
    static constexpr int kMaxAreas = 8;             // page dots in the layout
    static constexpr float kButtonPause = 0.33f;    // seconds of game time after paging
    static constexpr std::string_view kIconSheet = "Images/Packed/ui_super_car";

    // Builds the screen template: the layout and the animation states.
    static void BuildTemplate(platform::GameObject& root);

    // --- set-up ---
    void SetUIManager(IUIManager* uiManager) override;
    void InitVariable();
    // Reads the super car data, the area icons and the lock states.
    void LoadData();
    // Replaces the data (a test's own areas); lock states are computed anew.
    void SetData(SuperCarDataList data);

    // --- open and close ---
    void Show() override;
    void Hide() override;
    // Closes the screen and shows the main menu (the back button and the back key).
    void OnBackButtonPress();

    // --- paging and go ---
    void ChangeScreen(bool goLeft);
    void OnBuyButtonClick();
    // Leaves through the back button and shows the friendship screen (not bound by the game).
    void OnGoToScreenClick();
    void SetButtonAvailable();
    void SetButtonUnavailable();
    void SetAllButton(bool interactable);

    // --- what the screen shows ---
    // The area row on show; nullptr without areas.
    const SuperCarData* GetSelectedStage() const;
    const SuperCarVehicle* GetSelectedVehicle(const SuperCarData& row) const;
    bool IsAreaAssetAvailable() const;
    // 1 plus the sum of (level - 1) over the first six friendship levels.
    int Multiplier() const;
    // "AmbrelTown" -> "Ambrel Town".
    static std::string AreaName(std::string_view areaId);
    int selectedIndex() const { return m_selectedIndex; }
    const SuperCarDataList& dataList() const { return m_dataList; }
    const std::vector<int>& lockState() const { return m_lockState; }

    // --- driven by the unlock animation ---
    void UpdateUnlockedLabel();
    void PlayUnlockingSound();
    void PlayUnlockStarSound();

    // The named widgets (for tests and scripted input).
    platform::Button* buyButton = nullptr;
    platform::Button* leftButton = nullptr;
    platform::Button* rightButton = nullptr;
    platform::Button* backButton = nullptr;
    std::shared_ptr<const platform::Sprite> buttonYellow, buttonBlue, bulletOn, bulletOff;
    platform::Text* lblButtonGo = nullptr;
    platform::Text* lblSuperCar = nullptr;
    platform::Text* lblSelectArea = nullptr;
    platform::Text* lblCost = nullptr;
    platform::Image* stageIconLeft = nullptr;
    platform::Image* stageIconRight = nullptr;
    platform::Image* lockIcon = nullptr;
    platform::Image* redAlert = nullptr;
    std::vector<platform::Image*> bullets;
    platform::RawImage* vehicle3D = nullptr;
    platform::RawImage* uiParticleRawImage = nullptr;
    platform::Camera* uiParticleCamera = nullptr;

    platform::Animator* animator() const { return m_animator; }
    SuperCarUI3D* preview() const { return m_superCarUI3D; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void BuildLayout();
    void SetLabels();
    void SetLockedLabels(const SuperCarData& row);
    void SetGoLabels(const SuperCarData& row);
    void SetIsButtonClickable();
    void SetSelectedAreaImage();
    void ShowSelectedStage(bool goLeft);
    platform::Routine ButtonPause(bool goLeft);
    bool IsOpen(const SuperCarData& row) const;
    void Pay(const SuperCarData& row);
    void StartRun(const SuperCarData& row);
    void PlayUISound(std::string_view name) const;
    std::shared_ptr<const platform::Sprite> IconOf(const SuperCarData& row) const;
    void ComputeLockStates();
    // The preview model of the row's vehicle kind: the one the preview shows.
    void ShowVehicleOf(const SuperCarData* row);

    GameplaySetting* m_gameplaySetting = nullptr;  // kept, not read
    IGameplayManager* m_gameplayManager = nullptr;
    SuperCarDataList m_dataList;
    std::vector<std::shared_ptr<const platform::Sprite>> m_areaIcons;
    std::vector<int> m_lockState;
    int m_selectedIndex = 0;
    SuperCarUI3D* m_superCarUI3D = nullptr;  // fetched on the first show
    platform::Animator* m_animator = nullptr;
    std::shared_ptr<platform::RenderTexture> m_tmpRT;
    platform::RoutineHandle m_pause;
    platform::Weak<platform::GameObject> m_shownModel;  // a child of the preview
    platform::Transform* m_iconWindow = nullptr;  // the masked window the icons slide in
    float m_slide = 1.0f;                         // 0..1 through the paging slide
    bool m_slideLeft = false;
    bool m_paying = false;  // a payment request waits for its reply
};

}  // namespace pimo
