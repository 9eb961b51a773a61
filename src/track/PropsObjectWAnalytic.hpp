#pragma once
// A prop that reports each placement to analytics under its own name (an
// empty or blank name reports nothing).
#include <string>

#include "track/PropsObject.hpp"

namespace pimo {

class PropsObjectWAnalytic final : public PropsObject {
public:
    PIMO_COMPONENT(PropsObjectWAnalytic)

    static constexpr const char* ANALYTIC_PROPS = "game_props";

    std::string analyticName;  // per template

    void Spawn() override;
};

}  // namespace pimo
