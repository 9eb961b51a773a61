#pragma once
// The screen tutorials' dialogue ("TutorialDialogueScreen"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class TutorialDialogueScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TutorialDialogueScreen)
};

}  // namespace pimo
