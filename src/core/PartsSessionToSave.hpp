#pragma once
// Part quantities in a shape the game declares and never uses.
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PartsSessionToSave {
    int id = 0;
    int qty = 0;

    PIMO_JSON_FIELDS(PartsSessionToSave, id, qty)
};

struct PartsSessionToSaveList {
    std::vector<PartsSessionToSave> partSessionList;

    PIMO_JSON_FIELDS(PartsSessionToSaveList, partSessionList)
};

}  // namespace pimo
