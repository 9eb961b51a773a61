#pragma once
// A screen that can open on a given entry (the friendship screen on a friend).
#include "shell/IChangeUI.hpp"

namespace pimo {

class ITargettableUI : public IChangeUI {
public:
    using IChangeUI::Show;
    virtual void Show(int index) = 0;
};

}  // namespace pimo
