#pragma once
// The tutorial's title banner ("TutorialUITitle"); for now it shows, hides
// and holds its banner object, which the screen manager switches off.
#include "platform/scene/CloneMap.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class TutorialUITitle final : public BasicScreenUI {
public:
    PIMO_COMPONENT(TutorialUITitle)

    // The banner object, in this screen's tree.
    platform::GameObject* group = nullptr;

    void RemapReferences(const platform::CloneMap& map) override { map.RemapInPlace(group); }
};

}  // namespace pimo
