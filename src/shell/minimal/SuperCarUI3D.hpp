#pragma once
// The 3D super car ("SuperCarUI3D"); for now it only shows and hides.
#include "shell/BasicScreenUI3D.hpp"

namespace pimo {

class SuperCarUI3D final : public BasicScreenUI3D {
public:
    PIMO_COMPONENT(SuperCarUI3D)
};

}  // namespace pimo
