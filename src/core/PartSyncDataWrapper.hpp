#pragma once
// Reply records of the account sync: the "part" array wrapped for the record reader.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PartSyncData {
    int item_id = 0;
    int qty = 0;

    PIMO_JSON_FIELDS(PartSyncData, item_id, qty)
};

struct PartSyncDataWrapper {
    static constexpr std::string_view kKey = "part";

    std::vector<PartSyncData> part;

    PIMO_JSON_FIELDS(PartSyncDataWrapper, part)
};

}  // namespace pimo
