#include "economy/CharacterSelectIcon.hpp"

#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace pimo {

void CharacterSelectIcon::Bind() {
    if (!button) return;
    platform::Weak<CharacterSelectIcon> self(this);
    button->onClick().AddListener([self] {
        if (CharacterSelectIcon* icon = self.get()) icon->SelectCharIcon();
    });
}

void CharacterSelectIcon::RemapReferences(const platform::CloneMap& map) {
    _mainChar = map.Remap(_mainChar);
    _yellowSelected = map.Remap(_yellowSelected);
    _iconLock = map.Remap(_iconLock);
    _iconCheck = map.Remap(_iconCheck);
    button = map.Remap(button);
}

void CharacterSelectIcon::SelectCharIcon() {
    if (charId == 0) return;
    if (CharacterSelectUI* screen = CharacterSelectUI::instance()) screen->ViewCostume(charNumber, charId);
}

int CharacterSelectIcon::GetMultiplierRequirment() const {
    CharacterSelectUI* screen = CharacterSelectUI::instance();
    if (!screen || charNumber < 0 || static_cast<std::size_t>(charNumber) >= screen->characterPriceList().size())
        return 0;
    return screen->characterPriceList()[static_cast<std::size_t>(charNumber)].unlock_multiplier;
}

std::string_view CharacterSelectIcon::playanimation(int idcostume) { return CharacterSelectUI3D::playanimation(idcostume); }

void CharacterSelectIcon::SetLocked(bool locked) {
    if (_iconLock) _iconLock->gameObject().SetActive(locked);
}
void CharacterSelectIcon::SetFramed(bool framed) {
    if (_yellowSelected) _yellowSelected->gameObject().SetActive(framed);
}
void CharacterSelectIcon::SetChecked(bool checked) {
    if (_iconCheck) _iconCheck->gameObject().SetActive(checked);
}
bool CharacterSelectIcon::locked() const { return _iconLock && _iconLock->gameObject().activeSelf(); }
bool CharacterSelectIcon::framed() const { return _yellowSelected && _yellowSelected->gameObject().activeSelf(); }
bool CharacterSelectIcon::checked() const { return _iconCheck && _iconCheck->gameObject().activeSelf(); }

void CharacterSelectDotPage::SetCurrent(bool current) {
    if (_dotActive) _dotActive->SetActive(current);
    if (dotUnactive) dotUnactive->SetActive(!current);
}
bool CharacterSelectDotPage::current() const { return _dotActive && _dotActive->activeSelf(); }
void CharacterSelectDotPage::RemapReferences(const platform::CloneMap& map) {
    _dotActive = map.Remap(_dotActive);
    dotUnactive = map.Remap(dotUnactive);
}

}  // namespace pimo
