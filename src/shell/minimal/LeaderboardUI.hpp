#pragma once
// The leaderboards ("Leaderboard/LeaderboardUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class LeaderboardUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(LeaderboardUI)
};

}  // namespace pimo
