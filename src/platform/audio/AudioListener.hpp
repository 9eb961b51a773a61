#pragma once
// Where the game hears from; headless it only marks the object (the run
// parents it under the hero body).
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class AudioListener final : public Component {
public:
    PIMO_COMPONENT(AudioListener)
};

}  // namespace pimo::platform
