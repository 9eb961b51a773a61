#pragma once
// Shared gameplay values: lane positions, the parking point of pooled
// objects, the grid unit and a few screen colours.
#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo {

class GameConfigs {
public:
    static constexpr float MinimumSwipeDistance = 32;  // pixels, the shortest swipe
    static constexpr float LEFT_POS = -2.8f;           // x of the left lane; the middle lane is 0
    static constexpr float RIGHT_POS = 2.8f;           // x of the right lane
    // Where pooled objects wait out of sight.
    static inline const platform::Vector3 HIDDEN{0.0f, -10000.0f, 0.0f};
    static constexpr float GridLength = 4;  // world units per grid unit
    static constexpr int MaxAchievementTierCount = 3;
    static constexpr float SideRampHitCheckRayLength = 1;  // world units
    // The missions screen's tabs.
    static constexpr platform::Color TabGroupButtonDimmedColor = platform::Color::FromBytes(200, 63, 63, 255);
    static constexpr platform::Color TabGroupTextActiveColor = platform::Color::FromBytes(30, 65, 93, 255);
};

}  // namespace pimo
