#pragma once
// The terms screen ("Intro/TosScreenUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class TncUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TncUI)
};

}  // namespace pimo
