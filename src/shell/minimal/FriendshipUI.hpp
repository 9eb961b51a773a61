#pragma once
// The friendship screen ("Friendship/FriendshipUI"), the screen that opens
// on a given entry; for now it shows, hides back to the main menu and
// remembers that entry.
#include "core/Paths.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/ITargettableUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

class FriendshipUI final : public platform::Component, public ITargettableUI {
public:
    PIMO_COMPONENT(FriendshipUI)

    // Hides the screen and brings the main menu back (the menu hides when it opens).
    void Hide() override {
        gameObject().SetActive(false);
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    }
    void Show() override { gameObject().SetActive(true); }
    // Opens on the entry `index`.
    void Show(int index) override {
        m_index = index;
        Show();
    }
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }

    // The entry it last opened on; -1 before the first.
    int index() const { return m_index; }

    // The craft confirmation and the not-enough-parts popup are still to
    // come; their objects stay absent until then.
    platform::GameObject* craftConfirmation = nullptr;
    platform::GameObject* PopUpNotEnoughParts = nullptr;
    bool IsCraftConfirmPopUpActive() const { return craftConfirmation && craftConfirmation->activeSelf(); }
    void CloseCraftConfirmationPopUp() {
        if (craftConfirmation) craftConfirmation->SetActive(false);
    }
    void ClosePopupNeedMoreParts() {
        if (PopUpNotEnoughParts) PopUpNotEnoughParts->SetActive(false);
    }
    IUIManager* uiManager() const { return m_uiManager; }

private:
    IUIManager* m_uiManager = nullptr;
    int m_index = -1;
};

}  // namespace pimo
