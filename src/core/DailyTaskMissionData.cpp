/*
 * Parses the group and type names on first use; separate flags mark the work done, because nullopt
 * is itself a result worth keeping.
 */
#include "core/DailyTaskMissionData.hpp"

namespace pimo {

std::optional<DailyTaskGroup> DailyTaskMissionData::Group() const {
    if (!m_groupParsed) {
        m_group = ParseDailyTaskGroup(group);
        m_groupParsed = true;
    }
    return m_group;
}

std::optional<DailyTaskType> DailyTaskMissionData::Type() const {
    if (!m_typeParsed) {
        m_type = ParseDailyTaskType(type);
        m_typeParsed = true;
    }
    return m_type;
}

}  // namespace pimo
