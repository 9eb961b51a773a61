#pragma once
// One achievement of the catalogue, kept whole in the session's trackers.
#include <optional>
#include <string>
#include <vector>

#include "core/AchievementActionType.hpp"
#include "core/AchievementTier.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct AchievementData {
    int achievement_id = 0;   // id on the server and in analytics
    std::string type;         // the name of its AchievementActionType
    std::string name;         // label key of the title
    std::string description;  // label key; {0} is the shown tier's requirement
    std::vector<AchievementTier> tiers;  // in the order they are reached

    // `type` parsed on first use and kept (in memory only); nullopt for a name
    // that names no kind.
    std::optional<AchievementActionType> achievementType() const;

    PIMO_JSON_FIELDS(AchievementData, achievement_id, type, name, description, tiers)

private:
    mutable bool m_typeParsed = false;
    mutable std::optional<AchievementActionType> m_type;
};

}  // namespace pimo
