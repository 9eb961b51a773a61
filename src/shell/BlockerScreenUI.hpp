#pragma once
// The full-screen touch blocker "BlockerScreenUI": while it is shown,
// nothing below it takes a touch (its picture is a transparent touch target
// drawn above the other screens).
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class BlockerScreenUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(BlockerScreenUI)
};

}  // namespace pimo
