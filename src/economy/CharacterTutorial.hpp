#pragma once
// The costume screen's tutorial: its first step ends on a tap on the overlay,
// which also sends the costume row to its far end.
#include "shell/OneTapTutorial.hpp"

namespace pimo {

class CharacterTutorial final : public OneTapTutorial {
public:
    PIMO_COMPONENT(CharacterTutorial)

    static constexpr float kRowEnd = -1930.0f;  // x of the icon row's target

protected:
    void RectButtonListener() override;
};

}  // namespace pimo
