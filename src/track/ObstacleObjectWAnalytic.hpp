#pragma once
// An animated obstacle that reports each placement to analytics under its
// own name (an empty or blank name reports nothing).
#include <string>

#include "track/ObstacleAnimatedObject.hpp"

namespace pimo {

class ObstacleObjectWAnalytic : public ObstacleAnimatedObject {
public:
    PIMO_COMPONENT(ObstacleObjectWAnalytic)

    static constexpr const char* ANALYTIC_OBSTACLE = "game_obstacle";

    std::string analyticName;  // per template

    void Spawn() override;
};

}  // namespace pimo
