#pragma once
// The first-run tutorial performs the swipe it asks for through this, even
// while the player's own input is locked.
#include "hero/SwipeInput.hpp"

namespace pimo {

class ITutorialForceInput {
public:
    virtual ~ITutorialForceInput() = default;
    virtual void CommitInput(SwipeInput swipeDirection) = 0;
};

}  // namespace pimo
