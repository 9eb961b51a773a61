#pragma once
// The leaderboard reward preview ("Leaderboard/LeaderboardRewardUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class LeaderboardRewardUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(LeaderboardRewardUI)
};

}  // namespace pimo
