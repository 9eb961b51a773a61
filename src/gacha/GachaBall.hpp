#pragma once
// One ball of a 3D gacha machine: its kind and colour (set in its template).
#include <string>

#include "core/GachaTables.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class GachaBall final : public platform::Component {
public:
    PIMO_COMPONENT(GachaBall)

    GachaType gachaType = GachaType::CoinRed;
    std::string color = "red";
};

// The drawn ball's model: animation events of its clips play its open
// particles and raise its two sound events.
class GachaBallAnim final : public platform::Component {
public:
    PIMO_COMPONENT(GachaBallAnim)

    static inline platform::Event<GachaBallAnim&> PlayOpenSound;
    static inline platform::Event<GachaBallAnim&> PlayGachaBallOutSound;

    void Awake() override {
        RegisterMethod("PlayOpenSFX", [this] { PlayOpenSound.Raise(*this); });
        RegisterMethod("PlayGachaBallOutSFX", [this] { PlayGachaBallOutSound.Raise(*this); });
    }
};

}  // namespace pimo
