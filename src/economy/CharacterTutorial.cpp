/*
 * Sets the costume row's scroll target, when that screen exists, before passing the tap to
 * OneTapTutorial.
 */
#include "economy/CharacterTutorial.hpp"

#include "economy/CharacterSelectUI.hpp"

namespace pimo {

void CharacterTutorial::RectButtonListener() {
    if (CharacterSelectUI* screen = CharacterSelectUI::instance()) screen->_v3CharListParentTarget.x = kRowEnd;
    OneTapTutorial::RectButtonListener();
}

}  // namespace pimo
