#pragma once
// A reward as data files and the session store it: a kind by name and an amount.
#include <string>

#include "core/RewardType.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct RewardData {
    // Read for a `type` text that names no kind: matches no reward, so it pays nothing.
    static constexpr RewardType kUnknownType = static_cast<RewardType>(-1);

    std::string type;  // the name of a RewardType value
    int amount = 0;

    // Parsed from `type` on first use and kept. An unknown name is logged
    // and gives kUnknownType.
    RewardType Type() const;
    void SetType(RewardType value);
    int Amount() const { return amount; }

    PIMO_JSON_FIELDS(RewardData, type, amount)

private:
    mutable bool m_parsed = false;
    mutable RewardType m_type = kUnknownType;
};

}  // namespace pimo
