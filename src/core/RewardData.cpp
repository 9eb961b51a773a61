/*
 * Converts a reward's stored name to its enum value on first use, and writes both together when
 * the kind is set.
 */
#include "core/RewardData.hpp"

#include "platform/log/Log.hpp"

namespace pimo {

RewardType RewardData::Type() const {
    if (!m_parsed) {
        // Set even when parsing fails, so an unknown name is logged once.
        m_parsed = true;
        if (auto parsed = ParseRewardType(type))
            m_type = *parsed;
        else
            platform::Log::Warning("RewardData: unknown reward type \"" + type + "\"");
    }
    return m_type;
}

void RewardData::SetType(RewardType value) {
    m_type = value;
    m_parsed = true;
    type = std::string(RewardTypeName(value));
}

}  // namespace pimo
