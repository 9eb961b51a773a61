#pragma once
// The friendship screen ("Friendship/FriendshipUI"): the hero and the five
// friends in a sideways list, the chosen one's model (the 3D view's picture),
// power name and level, parts held against the next level's, the player's
// level (the score multiplier), and the level-up: a confirmation, the checks
// of parts, coins and the account sync, then "powerup/save" through the
// friendship service.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/ITargettableUI.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class RawImage;
class ScrollRect;
class Text;
}  // namespace platform

class FriendshipManager;
class FriendshipUI3D;
class IMainGameManager;

class FriendshipUI final : public platform::Component, public ITargettableUI {
public:
    PIMO_COMPONENT(FriendshipUI)

    static constexpr int kEntries = 6;
    static constexpr int kLuloIndex = 5;  // the friend of the tutorial
    static constexpr int kMaxLevel = 10;

    // The model was tapped: (entry, its level).
    static inline platform::Event<int, int> playCharacterAnimation;

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Show(int index) override;
    void Hide() override;

    void ShowCraftConfirmationPopUp();
    void CloseCraftConfirmationPopUp();
    bool IsCraftConfirmPopUpActive() const;
    void ClosePopupNeedMoreParts();
    // Refreshes every text, bar and button from the session.
    void SetAllUI();
    // The confirmation's confirm button.
    void ConfirmCraft();
    void ChangeCharacter(int index);

    // 1 + the levels above 1 of the first six entries.
    int Multiplier() const;
    int currentCharacterIndex() const { return m_currentCharacterIndex; }
    bool waitingForSync() const { return m_syncWait.IsRunning(); }

    platform::GameObject* PopUpNotEnoughParts = nullptr;
    platform::GameObject* craftConfirmationPopUp = nullptr;

    // What tests and scripted input read.
    std::string friendshipName() const;
    std::string progressText() const;
    std::string playerLevel() const;
    float progressValue() const;
    bool craftDimmed() const;
    std::string confirmText(std::string_view field) const;
    std::string notEnoughPartsMessage() const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Texts {
        platform::Text* title = nullptr;
        platform::Text* friendshipName = nullptr;
        platform::Text* playerLevel = nullptr;
        platform::Text* progressRequirement = nullptr;
        platform::Text* requirement = nullptr;
        platform::Text* noPartsRequirement = nullptr;
        platform::Text* craftButton = nullptr;
        platform::Text* modelName = nullptr;
    };
    struct Confirm {
        platform::Text* title = nullptr;
        platform::Image* iconBefore = nullptr;
        platform::Image* iconAfter = nullptr;
        platform::Text* powerUpName = nullptr;
        platform::Text* multiplierBefore = nullptr;
        platform::Text* multiplierAfter = nullptr;
        platform::Text* infoBefore = nullptr;
        platform::Text* infoAfter = nullptr;
        platform::Image* partRequired = nullptr;
        platform::Text* partRequiredText = nullptr;
        platform::Text* coinCost = nullptr;
        platform::Button* confirm = nullptr;
        platform::Button* close = nullptr;
    };
    struct NoParts {
        platform::Text* title = nullptr;
        platform::Image* part = nullptr;
        platform::Text* partText = nullptr;
        platform::Text* message = nullptr;
        platform::Button* yes = nullptr;
        platform::Button* no = nullptr;
    };

    void WireEntries();
    void OpenNotEnoughParts();
    // Confirm steps 5 and 6: the tutorial's free level, or the request.
    void LevelUpOrTutorial();
    void OnLevelUpDone(int index, int level);
    void OnResultFailedCraftFriendship();
    platform::Routine WaitForSync();
    bool InTutorialDialogue() const;
    FriendshipUI3D* View() const;
    int Level(int index) const;
    int PartsHeld(int index) const;
    std::string Text(std::string_view key) const;
    void ShowPip(int level, bool large);
    void ReportLevel(int index) const;

    IUIManager* m_uiManager = nullptr;               // borrowed
    IMainGameManager* m_mainGameManager = nullptr;   // borrowed
    FriendshipManager* m_friendshipManager = nullptr;  // borrowed
    int m_currentCharacterIndex = 0;
    bool m_tutorialFinished = false;
    bool m_firstShowDone = false;
    platform::RoutineHandle m_syncWait;

    platform::RawImage* friendshipRawImage = nullptr;
    platform::Image* modelPicture = nullptr;
    platform::ScrollRect* bottomCharacterScrollRect = nullptr;
    std::vector<platform::Button*> friendshipCharacterButtonList;
    std::vector<platform::Image*> friendshipCharacterShiningImageList;
    platform::Button* craftButton = nullptr;
    platform::GameObject* craftButtonDimmer = nullptr;
    platform::Button* backButton = nullptr;
    platform::Button* inventoryButton = nullptr;
    platform::Button* FriendshipModelButton = nullptr;
    std::vector<platform::Image*> levelImages;
    platform::Image* progressRequirementSlider = nullptr;
    platform::Image* partRequirementIcon = nullptr;
    Texts m_texts;
    Confirm m_confirm;
    NoParts m_noParts;
};

}  // namespace pimo
