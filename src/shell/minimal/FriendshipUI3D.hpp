#pragma once
// The friendship screen's 3D view ("Friendship/FriendshipUI_3D"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class FriendshipUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(FriendshipUI3D)
};

}  // namespace pimo
