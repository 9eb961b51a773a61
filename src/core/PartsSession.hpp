#pragma once
// Owned quantity of one kind of part; the session's list is indexed by PartsType.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PartsSession {
    int item_id = 0;
    std::string name;
    std::string description;
    std::string path;
    int qty = 0;

    PIMO_JSON_FIELDS(PartsSession, item_id, name, description, path, qty)
};

}  // namespace pimo
