#pragma once
// The profile form ("Intro/AnalyticalUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class AnalyticalUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(AnalyticalUI)
};

}  // namespace pimo
