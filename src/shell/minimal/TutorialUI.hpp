#pragma once
// The first-run swipe tutorial ("TutorialUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class TutorialUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TutorialUI)
};

}  // namespace pimo
