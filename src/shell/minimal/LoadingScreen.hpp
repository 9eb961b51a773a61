#pragma once
// The start-up loading screen ("Intro/LoadingScreenUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class LoadingScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(LoadingScreen)
};

}  // namespace pimo
