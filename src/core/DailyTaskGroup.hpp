#pragma once
// The group of a daily task; one day's tasks come from different groups.
#include <optional>
#include <string_view>

namespace pimo {

enum class DailyTaskGroup : int { Distance = 1, Collect = 2, Obstacle = 3, Object = 4 };

// By exact name; nullopt for anything else.
std::optional<DailyTaskGroup> ParseDailyTaskGroup(std::string_view text);

}  // namespace pimo
