#pragma once
// The "closed" events of the screens that open over the main menu and live in
// the higher folders; the menu gives its buttons back on them. Each screen
// keeps an alias under its own name (`LeaderboardUI::backButtonPressed`).
#include "platform/events/Event.hpp"

namespace pimo {

struct ScreenClosedEvents {
    static inline platform::Event<> leaderboard;
    static inline platform::Event<> missions;
};

}  // namespace pimo
