/*
 * Caches the parse of type, a nullopt included; later changes to type go unnoticed.
 */
#include "core/AchievementData.hpp"

namespace pimo {

std::optional<AchievementActionType> AchievementData::achievementType() const {
    if (!m_typeParsed) {
        m_type = ParseAchievementActionType(type);
        m_typeParsed = true;
    }
    return m_type;
}

}  // namespace pimo
