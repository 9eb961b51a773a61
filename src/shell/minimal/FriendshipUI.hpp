#pragma once
// The friendship screen ("Friendship/FriendshipUI"), the screen that opens
// on a given entry; for now it shows, hides and remembers that entry.
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/ITargettableUI.hpp"

namespace pimo {

class FriendshipUI final : public platform::Component, public ITargettableUI {
public:
    PIMO_COMPONENT(FriendshipUI)

    void Hide() override { gameObject().SetActive(false); }
    void Show() override { gameObject().SetActive(true); }
    // Opens on the entry `index`.
    void Show(int index) override {
        m_index = index;
        Show();
    }
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }

    // The entry it last opened on; -1 before the first.
    int index() const { return m_index; }
    IUIManager* uiManager() const { return m_uiManager; }

private:
    IUIManager* m_uiManager = nullptr;
    int m_index = -1;
};

}  // namespace pimo
