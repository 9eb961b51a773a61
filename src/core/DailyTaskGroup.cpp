/*
 * Turns a group name into its enum value by exact comparison, so "distance" in lower case or an
 * empty text gives nullopt.
 */
#include "core/DailyTaskGroup.hpp"

namespace pimo {

std::optional<DailyTaskGroup> ParseDailyTaskGroup(std::string_view text) {
    if (text == "Distance") return DailyTaskGroup::Distance;
    if (text == "Collect") return DailyTaskGroup::Collect;
    if (text == "Obstacle") return DailyTaskGroup::Obstacle;
    if (text == "Object") return DailyTaskGroup::Object;
    return std::nullopt;
}

}  // namespace pimo
