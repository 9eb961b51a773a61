#pragma once
// The not-enough-diamonds popup ("PopUp/PopupNotEnoughDiamond"); for now the shared popup's behaviour,
// and BtnClicked for the screens it was opened over.
#include "core/Paths.hpp"
#include "platform/events/Event.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopupNeedMoreDiamond final : public Popup {
public:
    PIMO_COMPONENT(PopupNeedMoreDiamond)

    // Raised after any answer given over the gacha or costume screen.
    static inline platform::Event<const void*> BtnClicked;

    void ClickBtnPositive() override { Answer([this] { Popup::ClickBtnPositive(); }); }
    void ClickBtnNegative() override { Answer([this] { Popup::ClickBtnNegative(); }); }
    void ClickDimmer() override { Answer([this] { Popup::ClickDimmer(); }); }

private:
    template <class F>
    void Answer(F answer) {
        const bool over = Over(Paths::UI_GACHAPON) || Over(Paths::UI_CHARACTER_SELECT);
        answer();
        if (over) BtnClicked.Raise(this);
    }
    bool Over(std::string_view path) const {
        platform::GameObject* object = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(path)) : nullptr;
        return object && object->activeInHierarchy();
    }
};

}  // namespace pimo
