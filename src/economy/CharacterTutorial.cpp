#include "economy/CharacterTutorial.hpp"

#include "shell/minimal/CharacterSelectUI.hpp"

namespace pimo {

void CharacterTutorial::RectButtonListener() {
    if (CharacterSelectUI* screen = CharacterSelectUI::instance) screen->targetPosition.x = kRowEnd;
    OneTapTutorial::RectButtonListener();
}

}  // namespace pimo
