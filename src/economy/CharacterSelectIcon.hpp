#pragma once
// One costume icon of the costume screen's strip: its picture, the viewed
// costume's yellow frame, the lock of a costume not owned and the check of
// the costume in use. Its button views the costume.
#include <string_view>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class Image;
}  // namespace platform

class CharacterSelectIcon final : public platform::Component {
public:
    PIMO_COMPONENT(CharacterSelectIcon)

    int charNumber = 0;  // the costume's catalogue row
    int charId = 0;      // 5001 + charNumber; 0 for an empty slot
    platform::Image* _mainChar = nullptr;
    platform::Image* _yellowSelected = nullptr;
    platform::Image* _iconLock = nullptr;
    platform::Image* _iconCheck = nullptr;
    platform::Button* button = nullptr;

    // The click: the costume screen views this costume.
    void SelectCharIcon();
    // The catalogue's level requirement of this costume.
    int GetMultiplierRequirment() const;
    static std::string_view playanimation(int idcostume);

    void SetLocked(bool locked);
    void SetFramed(bool framed);
    void SetChecked(bool checked);
    bool locked() const;
    bool framed() const;
    bool checked() const;

    // Connects the button to SelectCharIcon.
    void Bind();
    void RemapReferences(const platform::CloneMap& map) override;
};

// A page dot: the active mark shows while its page is the current one.
class CharacterSelectDotPage final : public platform::Component {
public:
    PIMO_COMPONENT(CharacterSelectDotPage)

    platform::GameObject* _dotActive = nullptr;
    platform::GameObject* dotUnactive = nullptr;
    void SetCurrent(bool current);
    bool current() const;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo
