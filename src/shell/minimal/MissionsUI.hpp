#pragma once
// The daily tasks and achievements ("Missions/MissionsUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class MissionsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(MissionsUI)
};

}  // namespace pimo
