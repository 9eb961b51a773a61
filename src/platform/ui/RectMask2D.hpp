#pragma once
// Clips everything below an object to its rectangle: parts outside are not
// drawn and take no touches (the viewport of a scroll view).
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class RectMask2D final : public Component {
public:
    PIMO_COMPONENT(RectMask2D)
};

}  // namespace pimo::platform
