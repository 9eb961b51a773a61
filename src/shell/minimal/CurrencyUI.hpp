#pragma once
// The currency bar ("CurrencyUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CurrencyUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CurrencyUI)
};

}  // namespace pimo
