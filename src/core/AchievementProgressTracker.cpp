/*
 * Reads tier state from the tracker's own copy of the achievement; without tiers, index 0 already
 * counts as completed.
 */
#include "core/AchievementProgressTracker.hpp"

#include <algorithm>

namespace pimo {

bool AchievementProgressTracker::IsCompleted() const {
    return lastUnrewardedTierIndex >= static_cast<int>(achievement.tiers.size());
}

const AchievementTier* AchievementProgressTracker::GetTier(int index) const {
    const auto& tiers = achievement.tiers;
    if (tiers.empty()) return nullptr;
    const int last = static_cast<int>(tiers.size()) - 1;
    // With three tiers, -1 gives the first and 5 the third.
    return &tiers[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace pimo
