#pragma once
// The redeem and inbox reward part of "PopUp/PopupRedeem", beside the
// template's popup; for now it has no behaviour.
#include "platform/scene/Component.hpp"

namespace pimo {

class PopupRedeem final : public platform::Component {
public:
    PIMO_COMPONENT(PopupRedeem)
};

}  // namespace pimo
