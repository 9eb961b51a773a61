#pragma once
// One daily task of the catalogue, kept whole in the session's trackers.
#include <optional>
#include <string>
#include <vector>

#include "core/DailyTaskGroup.hpp"
#include "core/DailyTaskType.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

class DailyTaskMissionData {
public:
    // `group` and `type` parsed on first use and kept (in memory only); nullopt
    // for a name that names no value.
    std::optional<DailyTaskGroup> Group() const;
    std::optional<DailyTaskType> Type() const;
    const std::string& Description() const { return description; }  // label key; {0} is the requirement
    const std::string& AnalyticName() const { return analyticName; }
    const std::string& SpritePath() const { return spritePath; }    // icon name, compared without case
    const std::vector<float>& Requirements() const { return requirements; }  // by difficulty index

    PIMO_JSON_FIELDS(DailyTaskMissionData, group, type, description, analyticName, spritePath, requirements)

private:
    std::string group;
    std::string type;
    std::string description;
    std::string analyticName;
    std::string spritePath;
    std::vector<float> requirements;

    mutable bool m_groupParsed = false;
    mutable std::optional<DailyTaskGroup> m_group;
    mutable bool m_typeParsed = false;
    mutable std::optional<DailyTaskType> m_type;
};

}  // namespace pimo
