#pragma once
// The friendship screen's tutorial: scroll the friend list to its end (step
// 0, only Lulo's entry can be pressed), pick Lulo (1), press the level-up
// button (2) and confirm (3) until Lulo's stored level is above 1; the two
// buttons are lifted above the dimmer while they are asked for. Skipped for
// a player whose score multiplier is above 1 (some friend is past level 1).
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/ui/UiEvent.hpp"
#include "shell/Tutorial.hpp"

namespace pimo {

namespace platform {
class Button;
class ScrollRect;
class Transform;
}  // namespace platform

class FriendshipTutorial final : public Tutorial {
public:
    PIMO_COMPONENT(FriendshipTutorial)

    static constexpr int kLuloIndex = 5;      // the `index` of Lulo's friendship level entry
    static constexpr float kScrollRate = 0.3f;  // normalised list position per game second

    FriendshipTutorial() = default;
    FriendshipTutorial(const FriendshipTutorial& other);

    void ExecutePreChecks() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeTutorialActions() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::ScrollRect* friendshipScrollRect = nullptr;
    platform::Button* friendshipCraftButton = nullptr;
    platform::Button* friendshipConfirmCraftButton = nullptr;
    platform::Button* friendshipLuloButton = nullptr;

private:
    void SetListInteractable(bool onlyLulo);
    void KeepListClear();
    void FriendshipScrollRectListener();
    void LuloButtonListener();
    void CraftButtonListener() { stepCompleted = true; }
    void CraftConfirmButtonListener();
    platform::Routine ScrollToEnd();
    platform::Routine WaitForLuloLevelUp();
    // Lifts `button` above the overlay's dimmer, or puts it back.
    void Lift(platform::Button* button);
    void PutBack(platform::Button* button, platform::Transform* parent, int sibling);
    void DetachAll();

    platform::Transform* m_craftParent = nullptr;
    platform::Transform* m_confirmParent = nullptr;
    int m_craftSibling = 0;
    int m_confirmSibling = 0;
    bool m_scrolling = false;
    bool m_listRestricted = false;  // only Lulo's entry can be pressed
    platform::UiEvent<platform::Vector2>::ListenerId m_scrollListener = 0;
    platform::UiEvent<>::ListenerId m_luloListener = 0;
    platform::UiEvent<>::ListenerId m_craftListener = 0;
    platform::UiEvent<>::ListenerId m_confirmListener = 0;
};

}  // namespace pimo
