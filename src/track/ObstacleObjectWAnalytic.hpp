#pragma once
// An animated obstacle that reports each placement to analytics under its
// own name (an empty or blank name reports nothing).
#include <string>

#include "track/ObstacleAnimatedObject.hpp"
#include "track/PlacementReport.hpp"

namespace pimo {

class ObstacleObjectWAnalytic : public ObstacleAnimatedObject {
public:
    PIMO_COMPONENT(ObstacleObjectWAnalytic)

    static constexpr const char* ANALYTIC_OBSTACLE = "game_obstacle";

    std::string analyticName;  // per template

    ObstacleObjectWAnalytic() = default;
    // A copy (one of a pool) has its event built as it is made.
    ObstacleObjectWAnalytic(const ObstacleObjectWAnalytic& other);

    void Spawn() override;

private:
    PlacementReport m_report;
};

}  // namespace pimo
